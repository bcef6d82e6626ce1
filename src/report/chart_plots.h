#pragma once
// The report's curve and path as the charts' own plain points, which is all the charts' module
// is given.

#include <QString>
#include <QStringList>

#include "adaptive_path.h"
#include "charts/chart_points.h"
#include "pace_curve.h"

namespace report {

charts::PacePlot pacePlotOf(const PaceCurve& curve, const QString& scheduleName);
// `blockNames` names the marks of each block, in block order.
charts::PathPlot pathPlotOf(const AdaptivePath& path, const QStringList& blockNames);

} // namespace report
