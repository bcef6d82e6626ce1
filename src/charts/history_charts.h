#pragma once
// The history window's two charts: the score over time, with attempts comparable to a timed
// section marked apart from the others, and the right answers of each category over time.

#include <vector>

#include "chart_points.h"

class QChart;

namespace charts {

QChart* scoreChart(const std::vector<ScoreMark>& marks);
QChart* categoryChart(const std::vector<CategoryMark>& marks);

} // namespace charts
