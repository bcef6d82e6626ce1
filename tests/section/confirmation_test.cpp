/*
 * Tests answer confirmation: recordConfirmation stores the time, minutes, seconds and pace figure
 * for the position and moves the ability; chooseBlock picks the block of 41 questions to show
 * next; blockOffsetFor gives the ability bands; and sectionFinished reports the end after the last
 * position.
 */
#include <gtest/gtest.h>

#include "state/catalogue.h"
#include "section/confirmation.h"

using namespace section;

namespace {
state::Module1 verbalSection() {
    state::Module1 m;
    state::writeBuildConfiguration(m);
    state::writeWeights(m);
    state::applySkillLevel(m, state::SkillLevel::Medium);
    // Every id from 1 to 123, three blocks of 41, has answer 2, so choice B is right and choice C
    // is wrong.
    for (int id = 1; id <= 123; ++id) m.qanswer.set(id, 2);
    return m;
}
// Confirms the position on screen with a right (B) or wrong (C) answer, at a clock time.
void answer(state::Module1& m, bool right, double elapsed = 0) {
    m.qdisplayed.set(m.questnum, m.blockoffset + m.questnum);
    m.useranswer.set(m.questnum, right ? 2 : 3);
    m.elapsed = elapsed;
    recordConfirmation(m);
    chooseBlock(m);
}
} // namespace

TEST(AdaptiveSelection, WorkedExample) {
    for (bool right : {true, false}) {
        state::Module1 m = verbalSection();
        answer(m, right);
        EXPECT_EQ(m.qdisplayed[1].num(), 42);
        EXPECT_DOUBLE_EQ(m.ability.num(), right ? 31.8 : 28.2);
        answer(m, right);
        answer(m, right);
        EXPECT_EQ(m.qdisplayed[2].num(), 43);
        EXPECT_EQ(m.qdisplayed[3].num(), 44);
        // Three right answers raise the ability to 35.4, in block 2 (offset 82), so the position
        // on screen is 82 + 4 = 86; three wrong answers leave 24.6, in block 0, giving 4.
        EXPECT_EQ(m.blockoffset + m.questnum, right ? 86 : 4);
    }
}

TEST(AdaptiveSelection, ThresholdsCompareOnTheExactSums) {
    state::Module1 m = verbalSection();
    answer(m, true);  // +1.8
    answer(m, true);  // +1.8
    m.catweight.set(4, 0.6);
    answer(m, true);  // 30 + 1.8 + 1.8 + 0.6 == 34.2 exactly
    EXPECT_EQ(m.ability.num(), 34.2);
    EXPECT_EQ(m.blockoffset.num(), 82);

    const struct {
        double ability;
        bool four;
        int block;
    } bands[] = {{24.999, false, 0}, {25, false, 1}, {34.19, false, 1}, {34.2, false, 2},
                 {10, false, 0},     {99, false, 2},  {23.9, true, 0},   {24, true, 1},
                 {31, true, 2},      {40, true, 3}};
    for (const auto& b : bands)
        EXPECT_EQ(blockOffsetFor(b.ability, 41, b.four), b.block * 41) << b.ability;
}

TEST(Confirmation, TimeAndPacingFigure) {
    state::Module1 m = verbalSection();
    // 150.7 s counts as 150 whole seconds, which is 2 minutes 30 seconds; the pace figure is the
    // tenths of the allotment used, rounded down, times 0.1: 150 * 10 / 140 is 10.7, so 10 gives
    // 1.0.
    answer(m, true, 150.7); // 150 s on a 140 s allotment
    EXPECT_EQ(m.qclock[1].num(), 150);
    EXPECT_EQ(m.qseconds[1].num(), 150);
    EXPECT_EQ(m.qminutes[1].num(), 2);
    EXPECT_EQ(m.qsecpart[1].num(), 30);
    EXPECT_EQ(m.pacefactor[1].num(), 10 * 0.1);
    answer(m, true, 150.9); // same whole second
    EXPECT_EQ(m.qseconds[2].num(), 0);
    EXPECT_EQ(m.pacefactor[2].num(), 0.0);
    EXPECT_TRUE(m.pacefactor[2].isSet());
    m.paceschedule.set(3, 280 + 60); // a 60 s allotment
    // Position 3 takes 222 - 150 = 72 s on an allotment of 340 - 280 = 60 s: 72 * 10 / 60 is 12,
    // so the figure is 12 * 0.1.
    answer(m, true, 150 + 72);
    EXPECT_EQ(m.pacefactor[3].num(), 1.2000000000000002); // 12 * 0.1, kept as that product
    EXPECT_EQ(m.nextpresses.num(), 0);
}

TEST(Confirmation, LastPositionUsesTheWeightBeyondIt) {
    state::Module1 m = verbalSection();
    // Forty wrong answers leave the last position open; the forty-first answer ends the section at
    // questnum 42 and adds 0.2 to the ability.
    for (int i = 0; i < 40; ++i) answer(m, false);
    EXPECT_FALSE(sectionFinished(m));
    const double before = m.ability;
    answer(m, true);
    EXPECT_TRUE(sectionFinished(m));
    EXPECT_EQ(m.questnum.num(), 42);
    EXPECT_DOUBLE_EQ(m.ability.num(), before + 0.2);
}
