#pragma once
// The report's two charts, drawn by Qt Charts from the plain values of the pace curve and the
// adaptive path. The chart takes its series and axes into its own keeping.

#include <QString>
#include <QStringList>

#include "report/adaptive_path.h"
#include "report/pace_curve.h"

class QChart;

namespace report {

// Series names, for the legend and for tests that find a series.
inline const QString kYourTime = QStringLiteral("Your time");
inline const QString kRightAnswers = QStringLiteral("Right");
inline const QString kWrongAnswers = QStringLiteral("Wrong");
inline const QString kEvenPace = QStringLiteral("Even pace");
inline const QString kAbility = QStringLiteral("Ability");

// Times in minutes against position, with the schedule's series named `scheduleName`.
QChart* paceChart(const PaceCurve& curve, const QString& scheduleName);
// Ability against position, with the thresholds and one marker series per block, named by
// `blockNames` in block order.
QChart* pathChart(const AdaptivePath& path, const QStringList& blockNames);

} // namespace report
