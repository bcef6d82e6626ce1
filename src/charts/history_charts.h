#pragma once
// The history window's two charts: the score over time, with attempts comparable to a timed
// section marked apart from the others, and the right answers of each category over time.

#include <QString>
#include <vector>

#include "history/trend_points.h"

class QChart;

namespace history {

QChart* makeScoreChart(const std::vector<ScorePoint>& points);
QChart* makeCategoryChart(const std::vector<CategoryPoint>& points);

} // namespace history
