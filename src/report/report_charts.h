#pragma once
// The report's two charts, drawn by Qt Charts from the plain values of the pace curve and the
// adaptive path. The chart takes its series and axes into its own keeping.

#include <QString>

#include "adaptive_path.h"
#include "pace_curve.h"

class QChart;

namespace report {

// Series names, for the legend and for tests that find a series.
inline const QString kYourTime = QStringLiteral("Your time");
inline const QString kRightAnswers = QStringLiteral("Right");
inline const QString kWrongAnswers = QStringLiteral("Wrong");
inline const QString kEvenPace = QStringLiteral("Even pace");
inline const QString kAbility = QStringLiteral("Ability");

// Times in minutes against position.
QChart* paceChart(const PaceCurve& curve, const QString& levelName);
// Ability against position, with the thresholds and one marker series per block.
QChart* pathChart(const AdaptivePath& path, bool fourBands);

// The name of the schedule's series for a level.
QString scheduleSeriesName(const QString& levelName);
// The name of the marker series of the questions from a block ("Middle block").
QString blockSeriesName(int block, bool fourBands);

} // namespace report
