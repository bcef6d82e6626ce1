/*
 * Checks that writing the build configuration, the weights and a skill level into a Module1 gives
 * each section type its question count, time limit, pacing schedule, label and category weights.
 * Each test builds its record through configured, which calls the three writers in one fixed
 * order: configuration, then weights, then level. A later level is expected to replace an earlier
 * one whole. The weight columns depend on the section type and on the second configuration value.
 */
#include <gtest/gtest.h>

#include "state/catalogue.h"

using namespace state;

namespace {
// Builds a record for one section type and level, with 2 as the second configuration value; the
// weight and level writers run after the configuration because they read it.
Module1 configured(int testtype, SkillLevel level) {
    Module1 m;
    writeBuildConfiguration(m, {testtype, 2});
    writeWeights(m);
    applySkillLevel(m, level);
    return m;
}
} // namespace

// One expected row: firstAllotment is the seconds between the first two schedule entries, and last
// is the final entry, at index questions.
struct LevelCase {
    int type;
    SkillLevel level;
    int questions, limit, firstAllotment, last;
    const char* label;
};

TEST(Catalogue, EachSectionTypeAndLevel) {
    // In every row the limit is one second below the last schedule entry, e.g. 4499 against 4500,
    // and lower levels get 140 or 105 seconds for the first question where High gets 135 or 100.
    const LevelCase cases[] = {
        {0, SkillLevel::High, 37, 4499, 155, 4500, "Quantitative"},
        {0, SkillLevel::Low, 37, 4499, 155, 4500, "Quantitative"},
        {1, SkillLevel::High, 41, 4499, 135, 4500, "Verbal"},
        {1, SkillLevel::Medium, 41, 4499, 140, 4500, "Verbal"},
        {1, SkillLevel::Low, 41, 4499, 140, 4500, "Verbal"},
        {2, SkillLevel::High, 28, 2699, 100, 2700, "GRE-Quantitative"},
        {2, SkillLevel::Medium, 28, 2699, 110, 2700, "GRE-Math"},
        {2, SkillLevel::Low, 28, 2699, 105, 2700, "GRE-Quantitative"},
        {3, SkillLevel::Low, 30, 1799, 45, 1800, "GRE-Verbal"},
        {4, SkillLevel::High, 35, 3599, 100, 3600, "GRE-Anlytical"},
        {4, SkillLevel::Medium, 35, 3599, 110, 3600, "GRE-Analytical"},
    };
    for (const LevelCase& c : cases) {
        // The rows share one test, so the trace names the failing type and level.
        SCOPED_TRACE(testing::Message() << "type " << c.type << " level " << int(c.level));
        const Module1 m = configured(c.type, c.level);
        EXPECT_EQ(m.numquestions.num(), c.questions);
        // For these section types the block offset equals the question count.
        EXPECT_EQ(m.blockoffset.num(), c.questions);
        EXPECT_EQ(m.timelimit.num(), c.limit);
        // paceschedule[0] is the section start, so the difference is the first question's
        // allotment, e.g. 155 seconds for type 0.
        EXPECT_EQ(m.paceschedule[1] - m.paceschedule[0], c.firstAllotment);
        EXPECT_EQ(m.paceschedule[c.questions].num(), c.last);
        EXPECT_EQ(m.sectionlabel.text(), QString::fromLatin1(c.label));
        EXPECT_EQ(m.ability.num(), 30.0);
        EXPECT_EQ(m.questnum.num(), 1);
        EXPECT_EQ(m.pacequestion.num(), 1);
        // Strictly increasing entries mean every question gets a positive allotment; ASSERT stops
        // the row at the first break.
        for (int i = 1; i <= c.questions; ++i) ASSERT_GT(m.paceschedule[i], m.paceschedule[i - 1]);
    }
}

// Low then High again must leave exactly the High schedule, with nothing of the Low one kept.
TEST(Catalogue, LastLevelAppliedWins) {
    Module1 m = configured(1, SkillLevel::High);
    applySkillLevel(m, SkillLevel::Low);
    applySkillLevel(m, SkillLevel::High);
    const Module1 high = configured(1, SkillLevel::High);
    // sameAs compares the whole schedule with a freshly configured High record.
    EXPECT_TRUE(m.paceschedule.sameAs(high.paceschedule));
    EXPECT_EQ(m.paceschedule[38].num(), 4190); // High: 90 s for question 38
}

TEST(Catalogue, WeightColumns) {
    const Module1 gmat = configured(1, SkillLevel::Medium);
    EXPECT_EQ(gmat.catweight[2].num(), 1.8);
    EXPECT_EQ(gmat.catweight[14].num(), 0.5);
    EXPECT_EQ(gmat.catweight[13].num(), 0.7);
    EXPECT_EQ(gmat.catweight[38].num(), 0.5);
    EXPECT_EQ(gmat.catweight[42].num(), 0.2);
    EXPECT_FALSE(gmat.catweight[1].isSet());
    double sum = 0;
    // All 41 positions from 2 to 42 are set here, so none counts as an unset zero.
    for (int p = 2; p <= 42; ++p) sum += gmat.catweight[p];
    EXPECT_NEAR(sum, 27.7, 1e-9); // 41 weights: 1.8 x2, 1.5, 1.3 x2, 1 x3, 0.7 x4, 0.5, 0.7 x3, 0.6 x3, 0.5 x18, 0.2 x4

    const Module1 gre = configured(3, SkillLevel::Medium);
    EXPECT_EQ(gre.catweight[25].num(), 0.6);
    EXPECT_EQ(gre.catweight[36].num(), 0.1);
    EXPECT_FALSE(gre.catweight[37].isSet());

    // No skill level is applied; the second configuration value 1 sets freequant and selects a
    // different weight column.
    Module1 free;
    writeBuildConfiguration(free, {0, 1});
    writeWeights(free);
    EXPECT_EQ(free.freequant.num(), 1);
    EXPECT_EQ(free.catweight[2].num(), 3.1);
    EXPECT_EQ(free.catweight[3].num(), 3.0);
    EXPECT_EQ(free.catweight[8].num(), 0.8);
}

TEST(Catalogue, BuildConfiguration) {
    Module1 m;
    // Called without a configuration, the writer falls back to the defaults checked below.
    writeBuildConfiguration(m);
    EXPECT_EQ(m.testtype.num(), 1);
    EXPECT_EQ(m.testnumber.num(), 2);
    EXPECT_EQ(m.freequant.num(), 0);
    EXPECT_EQ(m.offermore.num(), 0);
    EXPECT_EQ(m.printenabled.num(), 1);
}
