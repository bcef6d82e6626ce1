// The simulation's figures: exposure and unused share on a pool whose use is known in advance,
// the per-decile rows adding up to the whole, and the behaviour an EAP estimate must show.
#include <gtest/gtest.h>

#include <cmath>

#include "adaptive/shipped_pool.h"
#include "adaptive/simulation.h"

namespace {

using adaptive::Item;
using adaptive::ItemKind;

// Three reasoning questions near the middle, two so far out that they tell nothing anywhere a
// candidate can be, and one passage of two questions. Every section opens with the middle
// question, which does not count; the second position takes the question above or below it
// after a right or a wrong answer, about half the time each; the passage comes every time.
TEST(Simulation, CountsExposureFromTheSecondPositionByKindAndTheUnusedShare) {
    const adaptive::Pool pool({{1, ItemKind::Reasoning, 0, 1, 0, 0},
                               {2, ItemKind::Reasoning, 0, 1, 0.3, 0},
                               {3, ItemKind::Reasoning, 0, 1, -0.3, 0},
                               {4, ItemKind::Reasoning, 0, 1, 60, 0},
                               {5, ItemKind::Reasoning, 0, 1, -60, 0},
                               {6, ItemKind::Reading, 9, 1, 0, 0},
                               {7, ItemKind::Reading, 9, 1, 0.1, 0}});
    adaptive::SimulationSettings settings;
    settings.sections = 400;
    settings.rules.randomesque = 1;
    const auto plan = adaptive::planOf({{ItemKind::Reasoning, 2}, {ItemKind::Reading, 2}});
    const adaptive::SimulationReport r = adaptive::simulate(pool, plan, settings);
    EXPECT_EQ(r.overall.sections, 400);
    EXPECT_DOUBLE_EQ(r.unusedShare, 2.0 / 7.0);
    EXPECT_DOUBLE_EQ(r.maxExposure, 1.0);
    EXPECT_TRUE(r.maxExposureId == 6 || r.maxExposureId == 7) << r.maxExposureId;
    EXPECT_DOUBLE_EQ(r.maxExposureReading, 1.0);
    EXPECT_GT(r.maxExposureReasoning, 0.4);
    EXPECT_LT(r.maxExposureReasoning, 0.6);
}

TEST(Simulation, DecilesSplitTheCandidatesByTrueAbilityAndAddUpToTheWhole) {
    adaptive::SimulationSettings settings;
    settings.sections = 1003;
    settings.seed = 8;
    const adaptive::SimulationReport r =
        adaptive::simulate(adaptive::shippedPool(), adaptive::currentSectionPlan(), settings);
    ASSERT_EQ(r.deciles.size(), 10u);
    int n = 0;
    double bias = 0, squared = 0, se = 0, covered = 0;
    for (std::size_t d = 0; d < r.deciles.size(); ++d) {
        const auto& row = r.deciles[d];
        EXPECT_LE(row.thetaLow, row.thetaHigh);
        if (d > 0) {
            EXPECT_LE(r.deciles[d - 1].thetaHigh, row.thetaLow);
        }
        EXPECT_NEAR(row.accuracy.sections, 100, 1);
        n += row.accuracy.sections;
        bias += row.accuracy.sections * row.accuracy.bias;
        squared += row.accuracy.sections * row.accuracy.rmse * row.accuracy.rmse;
        se += row.accuracy.sections * row.accuracy.meanSe;
        covered += row.accuracy.sections * row.accuracy.coverage;
    }
    EXPECT_EQ(n, 1003);
    EXPECT_NEAR(bias / n, r.overall.bias, 1e-12);
    EXPECT_NEAR(std::sqrt(squared / n), r.overall.rmse, 1e-12);
    EXPECT_NEAR(se / n, r.overall.meanSe, 1e-12);
    EXPECT_NEAR(covered / n, r.overall.coverage, 1e-12);
    // Abilities drawn from N(0, 1): the lowest decile lies below -1, the highest above +1.
    EXPECT_LT(r.deciles.front().thetaHigh, -1);
    EXPECT_GT(r.deciles.back().thetaLow, 1);
    EXPECT_GT(r.seconds, 0);
}

// An estimate whose standard error means what it says: the error it claims is about the error it
// makes, and one error either side holds the true ability about two times in three. An EAP
// estimate leans toward the prior's mean, so a fixed ability far out is underestimated in size.
TEST(Simulation, TheStandardErrorMeansWhatItSaysAndTheEstimateLeansToThePrior) {
    adaptive::SimulationSettings settings;
    settings.sections = 2000;
    settings.seed = 21;
    const auto& pool = adaptive::shippedPool();
    const auto& plan = adaptive::currentSectionPlan();
    const adaptive::SimulationReport r = adaptive::simulate(pool, plan, settings);
    EXPECT_LT(std::abs(r.overall.bias), 0.05);
    EXPECT_NEAR(r.overall.meanSe, r.overall.rmse, 0.05);
    EXPECT_GT(r.overall.coverage, 0.6);
    EXPECT_LT(r.overall.coverage, 0.76);

    settings.sections = 300;
    for (double theta : {-2.0, 2.0}) {
        settings.theta = theta;
        const adaptive::Accuracy a = adaptive::simulate(pool, plan, settings).overall;
        EXPECT_LT(a.bias * theta, 0) << theta;
        EXPECT_LT(std::abs(a.bias), 0.5) << theta;
    }
}

TEST(Simulation, TheSeedReproducesARunAndAnotherSeedDoesNot) {
    adaptive::SimulationSettings settings;
    settings.sections = 300;
    settings.seed = 77;
    const auto& pool = adaptive::shippedPool();
    const auto& plan = adaptive::currentSectionPlan();
    const auto first = adaptive::simulate(pool, plan, settings);
    const auto again = adaptive::simulate(pool, plan, settings);
    EXPECT_EQ(first.overall.bias, again.overall.bias);
    EXPECT_EQ(first.overall.rmse, again.overall.rmse);
    EXPECT_EQ(first.maxExposure, again.maxExposure);
    settings.seed = 78;
    EXPECT_NE(adaptive::simulate(pool, plan, settings).overall.bias, first.overall.bias);
}

} // namespace
