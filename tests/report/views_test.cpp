// The report's views as rules on plain values: where the candidate fell behind, which questions
// were stuck, what the block changes were, and the level's name.
#include <gtest/gtest.h>

#include "report/adaptive_path.h"
#include "report/pace_curve.h"
#include "report/report_texts.h"
#include "report/stuck_questions.h"

namespace {

// A GMAT Verbal section on the Medium schedule: the given times confirmed, then the open position
// shown without an answer and the rest never reached.
report::FinishedSection sectionWith(const std::vector<int>& seconds) {
    report::FinishedSection s;
    s.numquestions = 41;
    s.timelimit = 4499;
    s.schedule = state::sectionType(1).medium;
    s.confirmedCount = static_cast<int>(seconds.size());
    for (int p = 1; p <= 41; ++p) {
        report::PositionResult r;
        r.position = p;
        r.confirmed = p <= s.confirmedCount;
        r.id = p <= s.confirmedCount + 1 ? 41 + p : 0;
        r.answer = r.confirmed ? 2 : 0;
        r.key = 2;
        r.right = r.confirmed && p % 2 == 1;
        r.seconds = r.confirmed ? seconds[p - 1] : 0;
        r.allotment = s.schedule[p] - s.schedule[p - 1];
        s.positions.push_back(r);
    }
    return s;
}

std::vector<int> times(std::initializer_list<std::pair<int, int>> runs) {
    std::vector<int> out;
    for (const auto& [count, secs] : runs)
        out.insert(out.end(), count, secs);
    return out;
}

} // namespace

TEST(PaceCurve, NamesThePositionFromWhichTheCandidateStayedBehind) {
    const struct {
        const char* name;
        std::vector<int> seconds;
        std::optional<int> behindFrom;
        QString sentence;
    } cases[] = {
        {"even", times({{41, 100}}), std::nullopt, "You kept up with the pace to the end."},
        // Behind at the start, caught up, behind again from 30 until the rushed last six.
        {"behind twice", times({{5, 200}, {24, 60}, {1, 1200}, {5, 90}, {6, 20}}), 30,
         "From question 30 you were behind the pace; you had 6:49 for the last 6 questions."},
        // End Section at question 21, on pace: the rest is unreached, not a rushed run.
        {"ended early on pace", times({{20, 60}}), std::nullopt,
         "You kept up with the pace through question 20; questions 22-41 were not reached."},
        // The time ran out at question 25, the run before it cut short by time lost earlier.
        {"time ran out behind", times({{20, 200}, {4, 20}}), 1,
         "From question 1 you were behind the pace; you had 8:19 for questions 21-25; questions "
         "26-41 were not reached."},
        // Every answer in seconds: quick, not short of time.
        {"answered in seconds", times({{41, 3}}), std::nullopt,
         "You kept up with the pace to the end."},
        // The last question's schedule is the section's end: it never ends a run of behind ones.
        {"behind at the last but one", times({{39, 100}, {1, 500}, {1, 90}}), 40,
         "From question 40 you were behind the pace."},
        {"none confirmed",
         {},
         std::nullopt,
         "No answer was confirmed; questions 2-41 were not reached."},
    };
    for (const auto& c : cases) {
        const report::FinishedSection s = sectionWith(c.seconds);
        const report::PaceCurve curve = report::paceCurveOf(s);
        EXPECT_EQ(curve.behindFrom, c.behindFrom) << c.name;
        EXPECT_EQ(curve.sentence, c.sentence) << c.name;
        ASSERT_EQ(curve.points.size(), c.seconds.size()) << c.name;
        int total = 0;
        for (std::size_t i = 0; i < c.seconds.size(); ++i) {
            total += c.seconds[i];
            EXPECT_EQ(curve.points[i].seconds, total) << c.name;
        }
        ASSERT_EQ(curve.even.size(), 42u);
        EXPECT_DOUBLE_EQ(curve.even[41], 4500);
        EXPECT_DOUBLE_EQ(curve.even[1], 4500.0 / 41);
    }
}

TEST(StuckQuestions, ExactlyThoseAtOrAboveTwiceTheirAllotment) {
    // Allotments: 140, 140, 135, 135; the fifth position is the open one when the section ended.
    const report::StuckList list =
        report::stuckQuestionsOf(sectionWith(times({{1, 279}, {1, 280}, {1, 269}, {1, 270}})));
    ASSERT_EQ(list.questions.size(), 2u);
    EXPECT_EQ(list.questions[0].position, 2);
    EXPECT_EQ(list.questions[0].beyondShare(), 140);
    EXPECT_EQ(list.questions[1].position, 4);
    EXPECT_EQ(list.beyondShare, 140 + 135);
    EXPECT_EQ(list.sentence,
              QStringLiteral("2 questions took twice the allotment or more, 4:35 beyond their "
                             "share in all. At the end, 1 question got less than half their "
                             "time: 0:00 for 2:15 allotted, 1 of them without an answer. "
                             "Questions 6-41 were not reached."));

    EXPECT_EQ(report::stuckQuestionsOf(sectionWith(times({{41, 100}}))).sentence,
              QStringLiteral("No question took twice its allotment or more. No question at the "
                             "end got less than half its time."));
    EXPECT_EQ(report::stuckQuestionsOf(sectionWith(times({{41, 3}}))).sentence,
              QStringLiteral("No question took twice its allotment or more. At the end, 41 "
                             "questions got less than half their time: 2:03 for 75:00 allotted."));
}

TEST(AdaptivePath, NamesEveryBlockChangeAtTheQuestionAfterWhichItHappened) {
    report::FinishedSection s = sectionWith(times({{6, 60}}));
    const int blocks[] = {1, 1, 2, 2, 1, 0, 0}; // the seventh is the open position
    for (int p = 1; p <= 7; ++p)
        s.positions[p - 1].block = blocks[p - 1];
    EXPECT_EQ(report::adaptivePathOf(s).sentence,
              QStringLiteral("You started in the middle block; after question 2 you rose to the "
                             "hardest block; after question 4 you dropped to the middle block; "
                             "after question 5 you dropped to the easiest block."));
    for (int p = 1; p <= 7; ++p)
        s.positions[p - 1].block = 1;
    EXPECT_EQ(report::adaptivePathOf(s).sentence,
              QStringLiteral("You stayed in the middle block throughout."));
    s.fourBands = true;
    const report::AdaptivePath path = report::adaptivePathOf(s);
    EXPECT_EQ(path.thresholds, (std::vector<double>{24, 31, 40}));
    EXPECT_EQ(path.blockCount, 4);
    EXPECT_EQ(path.sentence, QStringLiteral("You stayed in the lower middle block throughout."));
    EXPECT_EQ(path.points.size(), 6u);
}

TEST(ReportTexts, LevelNamesWhatTheScheduleTells) {
    using L = state::SkillLevel;
    const struct {
        int testtype;
        std::optional<L> level;
        const char* text;
    } cases[] = {{1, L::High, "High"},         {1, L::Medium, "Medium or Low"},
                 {1, L::Low, "Medium or Low"}, {0, L::Low, "High, Medium or Low"},
                 {2, L::Low, "Low"},           {1, std::nullopt, "not recorded"}};
    for (const auto& c : cases)
        EXPECT_EQ(report::levelText(c.testtype, c.level), QString::fromLatin1(c.text)) << c.text;
}
