#pragma once
// The charts as the windows see them. Qt Charts (and the OpenGL libraries it brings) would cost
// every start of the program a few milliseconds and more than a megabyte before the first window,
// so the charts live in a module of their own that is loaded the first time a chart is shown.

#include <QString>
#include <QStringList>
#include <vector>

#include "history/trend_points.h"
#include "report/adaptive_path.h"
#include "report/pace_curve.h"

class QWidget;

namespace charts {

// What the module offers. Each view is a chart view that owns what it shows.
struct Drawing {
    // The study report's charts, each in a view of its own.
    QWidget* (*paceView)(const report::PaceCurve& curve, const QString& scheduleName);
    QWidget* (*pathView)(const report::AdaptivePath& path, const QStringList& blockNames);
    // The history's: an empty view, then what it shows, drawn again whenever the history changes.
    QWidget* (*historyView)(QWidget* parent);
    void (*showScores)(QWidget* view, const std::vector<history::ScorePoint>& points);
    void (*showCategories)(QWidget* view, const std::vector<history::CategoryPoint>& points);
};

// Raised whenever Drawing or a type it passes changes, so that a module of another build is
// refused rather than called with the wrong layout.
inline constexpr int kDrawingVersion = 1;

// The module's drawing, loaded on first use; null when it cannot be loaded (`problem` says why).
const Drawing* drawing();
QString problem();

// What stands where a chart cannot be drawn: the reason, in words.
QWidget* missingChart(QWidget* parent = nullptr);

// The module file; by default where an installation puts it, relative to the program. Tests and
// benchmarks, which run from other folders, name the one they were built with.
void setModuleFile(const QString& file);
// Where an installation puts the module, for a program in `programFolder`.
QString moduleFileBeside(const QString& programFolder);

} // namespace charts

// The module's one entry: its drawing, or null when `version` is not the one it was built with.
extern "C" const charts::Drawing* verbalcat_chart_drawing(int version);
