#pragma once
// The history window's two charts: the score over time, with attempts comparable to a timed
// section marked apart from the others, and the right answers of each category over time.

#include <QString>
#include <vector>

#include "trends.h"

class QChart;

namespace history {

QChart* makeScoreChart(const std::vector<ScorePoint>& points);
QChart* makeCategoryChart(const std::vector<CategoryPoint>& points);

// What the score chart shows, in words, for a screen reader.
QString scoreSummary(const std::vector<ScorePoint>& points);

} // namespace history
