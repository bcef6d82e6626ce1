/*
 * Checks that finishedSectionFrom copies the ability, block, seconds, allotment and correctness of
 * each position as the fixture's section produced them. It covers a section answered to its end
 * and one left open after 17 answers. Positions past the last answer must come out unconfirmed
 * with no time.
 */
#include <gtest/gtest.h>

#include "answers/section_fixture.h"
#include "report/finished_section.h"
#include "section/confirmation.h"

namespace {
// Positions are judged before the percentile table is filled and the section score computed.
void score(state::Module1& m) {
    answers::judgePositions(m);
    answers::fillPercentileTable(m);
    answers::computeSectionScore(m);
}
} // namespace

// The abilities and blocks taken from a finished record are the ones the section itself went
// through, answer by answer, including a section ended before its last position.
TEST(FinishedSection, AbilitiesAndBlocksAreTheSectionsOwn) {
    for (int answered : {41, 17}) {
        state::Module1 m;
        fixture::configure(m);
        std::vector<double> abilities;
        std::vector<int> blocks;
        for (int p = 1; p <= answered; ++p) {
            // The block is read before the confirmation, so it is the block the position was shown
            // from; blockoffset over 41 gives its index.
            blocks.push_back(m.blockoffset / 41);
            // Every third position is wrong (p = 3 gives 21 % 3 == 0), and each position takes 60
            // + p seconds.
            fixture::confirm(m, (p * 7) % 3 != 0, 60 + p);
            abilities.push_back(m.ability);
        }
        if (answered < 41) fixture::leaveOpen(m, 2);
        score(m);

        const report::FinishedSection s =
            report::finishedSectionFrom(m, state::SectionLog{}, QDateTime());
        ASSERT_EQ(s.positions.size(), 41u);
        EXPECT_EQ(s.confirmedCount, answered);
        EXPECT_EQ(s.level, state::SkillLevel::Medium);
        for (int p = 1; p <= answered; ++p) {
            const report::PositionResult& r = s.positions[p - 1];
            EXPECT_DOUBLE_EQ(r.abilityAfter, abilities[p - 1]) << answered << " " << p;
            EXPECT_EQ(r.block, blocks[p - 1]) << answered << " " << p;
            EXPECT_EQ(r.seconds, 60 + p);
            // The allotment is the step between consecutive schedule entries.
            EXPECT_EQ(r.allotment, m.paceschedule[p] - m.paceschedule[p - 1]);
            EXPECT_EQ(r.right, (p * 7) % 3 != 0);
        }
        for (int p = answered + 1; p <= 41; ++p) {
            EXPECT_FALSE(s.positions[p - 1].confirmed);
            EXPECT_EQ(s.positions[p - 1].seconds, 0);
        }
        EXPECT_EQ(s.score, m.sectionscore.num());
        EXPECT_EQ(s.percentile, m.percentiletable[m.sectionscore].num());
    }
}
