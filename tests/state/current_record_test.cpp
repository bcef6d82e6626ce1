// The current section's constants and the rules on its record.
#include <gtest/gtest.h>

#include "state/current_format.h"
#include "state/current_record.h"

using namespace state;

namespace {

// A record with every position answered: position p answered p % 5 + 1 against a key of 1,
// reasoning except the reading positions given.
CurrentRecord answeredRecord() {
    CurrentRecord r;
    // kCurrentQuestions is 23, as the schedule and rightness tests below expect.
    for (int p = 1; p <= kCurrentQuestions; ++p) {
        CurrentPosition& at = r.at(p);
        at.poolId = 100 + p;
        at.key = 1;
        // With every key 1, only positions where p % 5 is 0 are right, e.g. 5 and 10; position 6
        // answers 2, that is B.
        at.firstAnswer = at.finalAnswer = p % 5 + 1;
        // Positions 2 to 4 are the three reading positions; the other 20 are reasoning.
        at.kind = (p >= 2 && p <= 4) ? QuestionKind::Reading : QuestionKind::Reasoning;
    }
    return r;
}

} // namespace

// Every schedule runs from 0 to 2700 seconds, and allotments never grow; lower levels are further
// along at each of the first 8 entries and so get less time for the last question.
TEST(CurrentSchedules, EndAtFortyFiveMinutesWithMoreTimeEarlyForLowerLevels) {
    for (SkillLevel level : {SkillLevel::High, SkillLevel::Medium, SkillLevel::Low}) {
        const CurrentSchedule& s = currentSchedule(level);
        EXPECT_EQ(s.front(), 0);
        EXPECT_EQ(s.back(), 2700);
        for (int q = 2; q <= kCurrentQuestions; ++q)
            EXPECT_LE(s[q] - s[q - 1], s[q - 1] - s[q - 2]) << "allotments never grow, at " << q;
    }
    const CurrentSchedule& high = currentSchedule(SkillLevel::High);
    const CurrentSchedule& medium = currentSchedule(SkillLevel::Medium);
    const CurrentSchedule& low = currentSchedule(SkillLevel::Low);
    for (int q = 1; q <= 8; ++q) {
        EXPECT_GT(low[q], medium[q]) << q;
        EXPECT_GT(medium[q], high[q]) << q;
    }
    // The last question's allotment, from entry 22 to entry 23.
    const auto last = [](const CurrentSchedule& s) { return s[23] - s[22]; };
    EXPECT_LT(last(low), last(medium));
    EXPECT_LT(last(medium), last(high));
}

TEST(CurrentSchedules, ALevelWritesTheSectionIntoTheRecord) {
    Module1 m;
    // Entries past 23 left by the 41-question section must be cleared, as the checks at 24 and 41
    // show.
    applySkillLevel(m, SkillLevel::High); // a level of the 41-question section chosen first leaves its schedule
    for (SkillLevel level : {SkillLevel::Low, SkillLevel::Medium, SkillLevel::High}) {
        applyCurrentSkillLevel(m, level);
        EXPECT_EQ(m.numquestions.num(), 23);
        EXPECT_EQ(m.timelimit.num(), 2699);
        EXPECT_EQ(m.questnum.num(), 1);
        EXPECT_EQ(m.pacequestion.num(), 1);
        // An unset offset also reads as 0, so isSet proves the offset was written as 0.
        EXPECT_EQ(m.blockoffset.num(), 0);
        EXPECT_TRUE(m.blockoffset.isSet());
        EXPECT_EQ(m.sectionlabel.text(), QStringLiteral("Current Verbal"));
        for (int i = 0; i <= 23; ++i) EXPECT_EQ(m.paceschedule[i].num(), currentSchedule(level)[i]);
        EXPECT_FALSE(m.paceschedule[24].isSet());
        EXPECT_FALSE(m.paceschedule[41].isSet());
    }
}

// Three edits are allowed across the whole record; repeating the current answer is Unchanged and
// costs nothing, and once none are left a different answer is Refused.
TEST(CurrentEdits, ThreeChangesInAllThenTheAnswerStays) {
    CurrentRecord r = answeredRecord(); // position 6 answered B, 9 E, 12 C
    EXPECT_EQ(editsLeft(r), 3);
    // Position 6 already holds 2, so this is no change.
    EXPECT_EQ(applyEdit(r, 6, 2), EditResult::Unchanged);
    EXPECT_EQ(editsLeft(r), 3) << "the same answer spends nothing";
    EXPECT_EQ(applyEdit(r, 6, 3), EditResult::Made);
    EXPECT_EQ(applyEdit(r, 6, 4), EditResult::Made) << "a position may change twice";
    EXPECT_EQ(applyEdit(r, 9, 3), EditResult::Made);
    EXPECT_EQ(editsLeft(r), 0);
    EXPECT_EQ(applyEdit(r, 12, 4), EditResult::Refused);
    EXPECT_EQ(r.at(12).finalAnswer, 3) << "a refused change leaves the answer";
    EXPECT_EQ(applyEdit(r, 9, 3), EditResult::Unchanged) << "nor does the same answer, at 0 left";
    EXPECT_EQ(r.editsUsed, 3);
    EXPECT_EQ(r.at(6).changes, 2);
    EXPECT_EQ(r.at(6).firstAnswer, 2) << "the first answer is kept";
    EXPECT_EQ(r.at(6).finalAnswer, 4);
    // Position 9 was changed once; position 12 was refused and stays unedited.
    EXPECT_TRUE(r.at(9).edited());
    EXPECT_FALSE(r.at(12).edited());
}

TEST(CurrentEdits, NothingOutsideTheAnsweredPositionsChanges) {
    struct Case {
        int position, answer;
    };
    // Positions 0 and 24 lie outside 1 to 23, answers 0 and 6 outside 1 to 5, and position 20 is
    // made unanswered below.
    for (const Case c : {Case{0, 1}, Case{24, 1}, Case{3, 0}, Case{3, 6}, Case{20, 2}}) {
        CurrentRecord r = answeredRecord();
        r.at(20).firstAnswer = r.at(20).finalAnswer = 0; // left unanswered
        EXPECT_EQ(applyEdit(r, c.position, c.answer), EditResult::Refused) << c.position;
        EXPECT_EQ(r.editsUsed, 0);
    }
}

TEST(CurrentEdits, AnEditChangesTheFinalRightnessAndTheCounts) {
    CurrentRecord r = answeredRecord();
    // Keys are 1: positions 5, 10, 15, 20 were answered right (p % 5 + 1 == 1).
    EXPECT_EQ(rightOfKind(r, QuestionKind::Reasoning), 4);
    EXPECT_EQ(rightOfKind(r, QuestionKind::Reading), 0);
    EXPECT_EQ(positionsOfKind(r, QuestionKind::Reading), 3);
    // Reading position 3 becomes right with 1, and reasoning position 10 becomes wrong with 2, so
    // the counts move from 0 and 4 to 1 and 3.
    applyEdit(r, 3, 1);
    applyEdit(r, 10, 2);
    // The vector is zero-based: index 2 is position 3 and index 9 is position 10.
    const std::vector<bool> right = finalRightness(r);
    ASSERT_EQ(right.size(), 23u);
    EXPECT_TRUE(right[2]);
    EXPECT_FALSE(right[9]);
    EXPECT_EQ(rightOfKind(r, QuestionKind::Reading), 1);
    EXPECT_EQ(rightOfKind(r, QuestionKind::Reasoning), 3);
    EXPECT_TRUE(r.at(10).rightFirst()) << "the path keeps the first answer's judgement";
    r.at(7).bookmarked = r.at(8).bookmarked = true;
    EXPECT_EQ(bookmarkCount(r), 2);
}
