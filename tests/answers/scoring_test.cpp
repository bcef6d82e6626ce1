/*
 * Checks the section scoring functions against worked examples. Each parameterized case sets the
 * record's fields directly, runs computeSectionScore and then fillPercentileTable, and compares
 * the score, its percentile and the score box text. The later tests build a record by hand with
 * verbalRecord and answer, then call judgePositions before reading the category counts,
 * categoryBoxText or totalRight. The remaining tests pin down the lower-level helpers: the score
 * override, rawScore, isJudged and categoryOf.
 */
#include <gtest/gtest.h>

#include "answers/scoring.h"
#include "answers/section_fixture.h"

using namespace answers;

namespace {

// One worked example; box is the exact score box text, with its lines joined by CR LF.
struct ScoreCase {
    const char* name;
    int testtype;
    int numquestions;
    int questnum;
    double ability;
    int reasoningRight; // total right answers, all counted as reasoning
    int score;
    int percentile;
    const char* box;
};

class ScoreExamples : public ::testing::TestWithParam<ScoreCase> {};

// Reading and grammar counts are zeroed, so the total right equals reasoningRight alone.
TEST_P(ScoreExamples, ScoreBoxAndPercentile) {
    const ScoreCase& c = GetParam();
    state::Module1 m;
    m.testtype = c.testtype;
    m.numquestions = c.numquestions;
    m.questnum = c.questnum;
    m.ability = c.ability;
    m.reasoningright = c.reasoningRight;
    m.readingright = 0;
    m.grammarright = 0;
    computeSectionScore(m);
    fillPercentileTable(m);
    EXPECT_EQ(m.sectionscore.num(), c.score);
    // The percentile is read from the filled table at the index of the score just computed.
    EXPECT_EQ(m.percentiletable[m.sectionscore].num(), c.percentile);
    EXPECT_EQ(scoreBoxText(m), QString::fromLatin1(c.box));
}

// For types 2 and 3 the box shows a different figure from the stored score, e.g. 28 shown as 480.
// An ability of 3 is raised to a score of 1, and 53.0 against 52.9 gives 49 against 47. The last
// lambda names each test after its case.
INSTANTIATE_TEST_SUITE_P(
    Scoring, ScoreExamples,
    ::testing::Values(
        ScoreCase{"VerbalCompleted30", 1, 41, 42, 30, 25, 25, 33,
                  "SECTION SCORE:  25\r\nPercentile:  33%\r\nOut of  41,  25 correct"},
        ScoreCase{"Verbal47_3", 1, 41, 42, 47.3, 0, 42, 87,
                  "SECTION SCORE:  42\r\nPercentile:  87%\r\nOut of  41,  0 correct"},
        ScoreCase{"Verbal64_5", 1, 41, 42, 64.5, 41, 60, 99,
                  "SECTION SCORE:  60\r\nPercentile:  99%\r\nOut of  41,  41 correct"},
        ScoreCase{"Raw53", 1, 41, 42, 53.0, 0, 49, 97,
                  "SECTION SCORE:  49\r\nPercentile:  97%\r\nOut of  41,  0 correct"},
        ScoreCase{"Raw52", 1, 41, 42, 52.9, 0, 47, 95,
                  "SECTION SCORE:  47\r\nPercentile:  95%\r\nOut of  41,  0 correct"},
        ScoreCase{"EndedAt21", 1, 41, 21, 40, 12, 14, 6,
                  "SECTION SCORE:  14\r\nPercentile:  6%\r\nOut of  41,  12 correct"},
        ScoreCase{"GreMathBonus", 2, 28, 29, 30, 14, 28, 35,
                  "SECTION SCORE:  480\r\nPercentile:  35%\r\nOut of  28,  14 correct"},
        ScoreCase{"GreMath45_2", 2, 28, 29, 45.2, 20, 43, 73,
                  "SECTION SCORE:  630\r\nPercentile:  73%\r\nOut of  28,  20 correct"},
        ScoreCase{"GreVerbalNoBonus", 3, 30, 31, 58.9, 28, 54, 99,
                  "SECTION SCORE:  740\r\nPercentile:  99%\r\nOut of  30,  28 correct"},
        ScoreCase{"RaisedToOne", 1, 41, 42, 3, 0, 1, 1,
                  "SECTION SCORE:  1\r\nPercentile:  1%\r\nOut of  41,  0 correct"},
        ScoreCase{"GreRaisedToOne", 3, 30, 31, 3, 0, 1, 1,
                  "SECTION SCORE:  210\r\nPercentile:  1%\r\nOut of  30,  0 correct"},
        ScoreCase{"QuantOverride36", 0, 37, 38, 20, 36, 59, 99,
                  "SECTION SCORE:  59\r\nPercentile:  99%\r\nOut of  37,  36 correct"},
        ScoreCase{"QuantFollowsAbility", 0, 37, 38, 40, 33, 35, 67,
                  "SECTION SCORE:  35\r\nPercentile:  67%\r\nOut of  37,  33 correct"}),
    [](const auto& info) { return std::string(info.param.name); });

// For type 0 with ability 30, right counts 34 to 37 give 57 to 60. Counts 33 and 38 fall back to
// 25, which is also what type 1 gives with 37 right.
TEST(Scoring, QuantOverrideTable) {
    const int expected[][2] = {{37, 60}, {36, 59}, {35, 58}, {34, 57}, {33, 25}, {38, 25}};
    for (const auto& [right, score] : expected)
        EXPECT_EQ(sectionScoreFor(30, 0, right), score) << right << " right";
    EXPECT_EQ(sectionScoreFor(30, 1, 37), 25) << "only GMAT Quantitative is overridden";
}

// The score rounds toward negative infinity, so -2.5 gives -3. A question counter of 1 gives 0.
TEST(Scoring, RawScoreRoundsDownIncludingNegatives) {
    EXPECT_EQ(rawScore(40, 21, 41), 19);
    EXPECT_EQ(rawScore(-3, 42, 41), -3);
    EXPECT_EQ(rawScore(-2.5, 42, 41), -3);
    EXPECT_EQ(rawScore(30, 1, 41), 0); // nothing confirmed
}

// Type 2 differs at 54 (94 against 99). The other types share 99 at 54 and 67 at 35, and leave
// index 61 unset.
TEST(Scoring, PercentileRowsDifferOnlyForGreMath) {
    state::Module1 m;
    m.testtype = 2;
    fillPercentileTable(m);
    EXPECT_EQ(m.percentiletable[54].num(), 94);
    EXPECT_EQ(m.percentiletable[1].num(), 1);
    for (int type : {0, 1, 3, 4}) {
        state::Module1 d;
        d.testtype = type;
        fillPercentileTable(d);
        EXPECT_EQ(d.percentiletable[54].num(), 99);
        EXPECT_EQ(d.percentiletable[35].num(), 67);
        EXPECT_FALSE(d.percentiletable[61].isSet());
    }
}

// A GMAT Verbal record in which each position's answer is given explicitly.
state::Module1 verbalRecord() {
    // Keys cycle through 1 to 5 as (id % 5) + 1, e.g. id 45 has key 1 and id 44 has key 5.
    state::Module1 m;
    m.testtype = 1;
    m.numquestions = 41;
    for (int id = 1; id <= 123; ++id) m.qanswer.set(id, (id % 5) + 1);
    return m;
}
// Position p shows question 41 + p. A wrong answer is key % 5 + 1, which differs from any key from
// 1 to 5, e.g. key 5 gives 1.
void answer(state::Module1& m, int p, bool right) {
    const int id = 41 + p;
    m.qdisplayed.set(p, id);
    m.useranswer.set(p, right ? m.qanswer[id].num() : m.qanswer[id] % 5 + 1);
}

// Position 4 counts as right reading although unconfirmed, so reading is 2, from positions 2 and
// 4. Reasoning is 2, from positions 1 and 41. Position 5, with no choice, is wrong but not
// counted.
TEST(Scoring, JudgesAndCountsByCategoryFromZero) {
    state::Module1 m = verbalRecord();
    m.reasoningright = 9; // stale counts never carry into a new count
    m.readingright = 9;
    m.grammarright = 9;
    answer(m, 1, true);   // reasoning
    answer(m, 2, true);   // reading
    answer(m, 3, false);  // reading
    answer(m, 8, true);   // grammar
    answer(m, 41, true);  // reasoning
    m.qdisplayed.set(4, 45); // open position: selected but unconfirmed, right
    m.useranswer.set(4, m.qanswer[45].num());
    m.qdisplayed.set(5, 46); // open position without a choice
    const WrongPositions wrong = judgePositions(m);
    EXPECT_EQ(m.reasoningright.num(), 2);
    EXPECT_EQ(m.readingright.num(), 2);
    EXPECT_EQ(m.grammarright.num(), 1);
    EXPECT_TRUE(wrong[3]);
    EXPECT_TRUE(wrong[5]);
    EXPECT_FALSE(wrong[4]);
    EXPECT_FALSE(wrong[6]) << "a position never reached is neither wrong nor counted";
    // The lines are joined by LF then CR, and each total (14, 12, 15) is the count of positions in
    // that category.
    EXPECT_EQ(categoryBoxText(m),
              QStringLiteral("Reading Comp:  2 of 14\n\rGrammar:  1 of 12\n\rReasoning: 2 of 15"));
}

TEST(Scoring, CategoryBoxWritesZeroCounts) {
    state::Module1 m = verbalRecord();
    answer(m, 1, false);
    judgePositions(m);
    EXPECT_EQ(categoryBoxText(m),
              QStringLiteral("Reading Comp:  0 of 14\n\rGrammar:  0 of 12\n\rReasoning: 0 of 15"));
}

// Positions 0 and 42 are never judged. Type 2 judges up to 28 and type 0 up to 37, while type 4
// does not judge 41.
TEST(Scoring, JudgedPositionsBySectionType) {
    struct Case {
        int testtype, position;
        bool judged;
    } cases[] = {{2, 28, true},  {2, 29, false}, {2, 37, false}, {0, 37, true}, {0, 38, false},
                 {3, 33, true},  {4, 41, false}, {1, 41, true},  {1, 0, false}, {1, 42, false}};
    for (const Case& c : cases)
        EXPECT_EQ(isJudged(c.position, c.testtype), c.judged)
            << "type " << c.testtype << " position " << c.position;

    // A wrong answer on a position a section type does not judge is not red and not counted.
    state::Module1 m = verbalRecord();
    // Under type 2, position 30 is past the judged range, so its wrong answer is neither marked
    // nor counted.
    m.testtype = 2;
    answer(m, 30, false);
    answer(m, 1, true);
    EXPECT_FALSE(judgePositions(m)[30]);
    EXPECT_EQ(totalRight(m), 1);
}

TEST(Scoring, CategoryTableTotals) {
    int counts[3] = {0, 0, 0};
    // Every position from 1 to 41 has a category. The counts are indexed by the enum's integer
    // value.
    for (int p = 1; p <= 41; ++p) ++counts[static_cast<int>(categoryOf(p))];
    EXPECT_EQ(counts[static_cast<int>(Category::Reasoning)], 15);
    EXPECT_EQ(counts[static_cast<int>(Category::Reading)], 14);
    EXPECT_EQ(counts[static_cast<int>(Category::Grammar)], 12);
}

TEST(Scoring, FullSectionThroughTheConfirmationRules) {
    // The confirmation rules and the answer page judge every position alike.
    state::Module1 m;
    fixture::completedSection(m);
    const QString& pattern = fixture::kCompletedPattern;
    // A position is wrong exactly where the pattern has '0' at index p - 1.
    const WrongPositions wrong = judgePositions(m);
    for (int p = 1; p <= 41; ++p) EXPECT_EQ(wrong[p], pattern[p - 1] == u'0') << p;
    EXPECT_EQ(totalRight(m), pattern.count(u'1'));
}

} // namespace
