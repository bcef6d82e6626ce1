#include "score_scale.h"

#include <array>
#include <cmath>

namespace adaptive {

namespace {

// Percent of test takers below each score from 60 to 90. Anchored on the published figures
// (mean about 79; 84 at the 90th percentile, 85 at the 95th, 87 at the 99th); the scores between
// are interpolated smoothly and the two tails, where the published table rounds to 0 and 100,
// are spread so that every score has a place of its own.
constexpr std::array<double, 31> kPercentBelow = {
    0.0,  0.1,  0.2,  0.3,  0.4,  0.6,  0.9,  1.3,  1.9,  2.7,  // 60-69
    3.7,  5.0,  6.7,  8.9,  11.6, 15.0, 19.2, 24.5, 31.0, 39.0, // 70-79
    48.0, 58.0, 68.0, 79.0, 90.0, 95.0, 97.5, 99.0, 99.6, 99.9, // 80-89
    99.97};                                                     // 90

double normalShare(double theta) {
    return 0.5 * std::erfc(-theta / std::sqrt(2.0));
}

} // namespace

double percentBelow(int score) {
    if (score <= kLowestScore) return kPercentBelow.front();
    if (score >= kHighestScore) return kPercentBelow.back();
    return kPercentBelow[score - kLowestScore];
}

int percentileOf(int score) {
    return int(std::lround(percentBelow(score)));
}

int sectionScore(double theta) {
    const double outranked = 100.0 * normalShare(theta);
    for (int s = kHighestScore; s > kLowestScore; --s)
        if (outranked >= percentBelow(s)) return s;
    return kLowestScore;
}

ScoreBand scoreBand(double theta, double se) {
    return {sectionScore(theta - se), sectionScore(theta + se)};
}

} // namespace adaptive
