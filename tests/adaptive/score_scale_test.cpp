// The 60-90 score map: monotone, in range, on the published anchors, equipercentile against the
// normal ability scale, with its band and its percentile.
#include <gtest/gtest.h>

#include <cmath>

#include "adaptive/score_scale.h"

namespace {

using adaptive::kHighestScore;
using adaptive::kLowestScore;

// The share of a standard normal population below theta, in percent.
double percentBelowTheta(double theta) {
    return 50.0 * (1.0 + std::erf(theta / std::sqrt(2.0)));
}

TEST(ScoreScale, ScoreIsMonotoneAndWithinTheScaleOverEveryAbility) {
    int previous = kLowestScore;
    for (double theta = -8; theta <= 8; theta += 0.001) {
        const int s = adaptive::sectionScore(theta);
        ASSERT_GE(s, kLowestScore) << theta;
        ASSERT_LE(s, kHighestScore) << theta;
        ASSERT_GE(s, previous) << "score falls at theta " << theta;
        previous = s;
    }
    EXPECT_EQ(adaptive::sectionScore(-8), kLowestScore);
    EXPECT_EQ(adaptive::sectionScore(8), kHighestScore);
}

// A candidate of ability theta outranks Phi(theta) of test takers: the score's share below it
// is at most that, and the next score's is more.
TEST(ScoreScale, ScoreIsTheEquipercentileOfTheAbility) {
    for (double theta = -4; theta <= 4; theta += 0.01) {
        const int s = adaptive::sectionScore(theta);
        const double outranked = percentBelowTheta(theta);
        EXPECT_LE(adaptive::percentBelow(s), outranked + 1e-9) << theta;
        if (s < kHighestScore) {
            EXPECT_GT(adaptive::percentBelow(s + 1), outranked) << theta;
        }
    }
}

TEST(ScoreScale, TableIsMonotoneAndKeepsThePublishedAnchors) {
    for (int s = kLowestScore; s < kHighestScore; ++s)
        EXPECT_LT(adaptive::percentBelow(s), adaptive::percentBelow(s + 1)) << s;
    EXPECT_GE(adaptive::percentBelow(kLowestScore), 0);
    EXPECT_LT(adaptive::percentBelow(kHighestScore), 100);
    EXPECT_EQ(adaptive::percentileOf(84), 90);
    EXPECT_EQ(adaptive::percentileOf(85), 95);
    EXPECT_EQ(adaptive::percentileOf(87), 99);

    // The mean score of the distribution the table describes: each score holds the share
    // between its own place and the next one's.
    double mean = 0;
    for (int s = kLowestScore; s <= kHighestScore; ++s) {
        const double next = s < kHighestScore ? adaptive::percentBelow(s + 1) : 100.0;
        mean += s * (next - adaptive::percentBelow(s)) / 100.0;
    }
    EXPECT_NEAR(mean, 79, 0.5);
    // And the same from the map itself, over a standard normal population of abilities.
    double mapped = 0, weight = 0;
    for (double theta = -8; theta <= 8; theta += 0.001) {
        const double density = std::exp(-0.5 * theta * theta);
        mapped += density * adaptive::sectionScore(theta);
        weight += density;
    }
    EXPECT_NEAR(mapped / weight, mean, 0.01);
}

TEST(ScoreScale, PercentileIsTheShareBelowRoundedToAWholePercent) {
    for (int s = kLowestScore; s <= kHighestScore; ++s) {
        const int p = adaptive::percentileOf(s);
        EXPECT_LE(std::abs(p - adaptive::percentBelow(s)), 0.5) << s;
        EXPECT_GE(p, 0);
        EXPECT_LE(p, 100);
        if (s > kLowestScore) {
            EXPECT_GE(p, adaptive::percentileOf(s - 1)) << s;
        }
    }
    EXPECT_EQ(adaptive::percentileOf(kLowestScore - 5), adaptive::percentileOf(kLowestScore));
    EXPECT_EQ(adaptive::percentileOf(kHighestScore + 5), adaptive::percentileOf(kHighestScore));
}

TEST(ScoreScale, BandIsTheScoresOfThetaPlusAndMinusOneError) {
    const std::vector<std::pair<double, double>> cases = {{0, 0.3},   {-1.2, 0.45}, {2.1, 0.5},
                                                          {3.3, 0.6}, {-3.5, 0.8},  {0.7, 0}};
    for (const auto& [theta, se] : cases) {
        SCOPED_TRACE(testing::Message() << theta << " +- " << se);
        const adaptive::ScoreBand band = adaptive::scoreBand(theta, se);
        EXPECT_EQ(band.low, adaptive::sectionScore(theta - se));
        EXPECT_EQ(band.high, adaptive::sectionScore(theta + se));
        EXPECT_LE(band.low, adaptive::sectionScore(theta));
        EXPECT_GE(band.high, adaptive::sectionScore(theta));
    }
    // Around the middle of the scale one error spans a few points, not one.
    const adaptive::ScoreBand middle = adaptive::scoreBand(0, 0.33);
    EXPECT_GE(middle.high - middle.low, 2);
}

} // namespace
