#pragma once
// The report's two charts, drawn by Qt Charts from the pace curve's and the adaptive path's plain
// values. The chart takes its series and axes into its own keeping.

#include <QString>

#include "chart_points.h"

class QChart;

namespace charts {

// Series names, for the legend and for tests that find a series.
inline const QString kYourTime = QStringLiteral("Your time");
inline const QString kRightAnswers = QStringLiteral("Right");
inline const QString kWrongAnswers = QStringLiteral("Wrong");
inline const QString kEvenPace = QStringLiteral("Even pace");
inline const QString kAbility = QStringLiteral("Ability");

// Times in minutes against position, with the schedule's series named as the plot says.
QChart* paceChart(const PacePlot& plot);
// Ability against position, with the thresholds and one marker series per block, named by the
// plot's block names in block order.
QChart* pathChart(const PathPlot& plot);

} // namespace charts
