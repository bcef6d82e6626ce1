#pragma once
// The current section's 60-90 score, its band and its percentile, from the ability estimate.
//
// One table holds, for each score, the share of test takers who score below it, built from the
// published figures of the exam's current Verbal section (approximate; see README). A candidate
// of ability theta outranks Phi(theta) of test takers (abilities are on a standard normal scale
// for the reference population), and the score is the one whose place in that table theta
// reaches: an equipercentile map, monotone in theta by construction.

#include <QString>

namespace adaptive {

inline constexpr int kLowestScore = 60;
inline constexpr int kHighestScore = 90;

// Percent of test takers scoring below `score` (60-90), to one decimal.
double percentBelow(int score);
// The percentile shown with a score: percentBelow rounded to a whole percent.
int percentileOf(int score);

int sectionScore(double theta);

struct ScoreBand {
    int low = kLowestScore;
    int high = kHighestScore;
};
// The scores of theta - se and theta + se.
ScoreBand scoreBand(double theta, double se);

} // namespace adaptive
