/*
 * Copies the report's pace curve and adaptive path into the charts' plot types, one mark per point
 * in the same order, with the caller's names attached.
 */
#include "chart_plots.h"

namespace report {

charts::PacePlot pacePlotOf(const PaceCurve& curve, const QString& scheduleName) {
    charts::PacePlot plot{curve.schedule, curve.even, {}, scheduleName};
    for (const PacePoint& p : curve.points)
        plot.marks.push_back({p.position, p.seconds, p.right});
    return plot;
}

charts::PathPlot pathPlotOf(const AdaptivePath& path, const QStringList& blockNames) {
    charts::PathPlot plot{path.startAbility, path.thresholds, {}, blockNames};
    for (const PathPoint& p : path.points)
        plot.marks.push_back({p.position, p.abilityAfter, p.block});
    return plot;
}

} // namespace report
