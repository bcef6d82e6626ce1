// The module's entry: chart views over the report's and the history's charts.
#include <QChartView>

#include "chart_drawing.h"
#include "history_charts.h"
#include "report_charts.h"

namespace {

QChartView* viewOf(QChart* chart, QWidget* parent = nullptr) {
    auto* view = chart ? new QChartView(chart, parent) : new QChartView(parent);
    view->setRenderHint(QPainter::Antialiasing);
    return view;
}

// A view owns the chart it is given but lets go of the one it had, which is deleted here.
void replaceChart(QWidget* view, QChart* chart) {
    auto* chartView = qobject_cast<QChartView*>(view);
    if (!chartView) {
        delete chart;
        return;
    }
    QChart* old = chartView->chart();
    chartView->setChart(chart);
    delete old;
}

const charts::Drawing kDrawing = {
    [](const charts::PacePlot& plot) -> QWidget* { return viewOf(charts::paceChart(plot)); },
    [](const charts::PathPlot& plot) -> QWidget* { return viewOf(charts::pathChart(plot)); },
    [](QWidget* parent) -> QWidget* { return viewOf(nullptr, parent); },
    [](QWidget* view, const std::vector<charts::ScoreMark>& marks) {
        replaceChart(view, charts::scoreChart(marks));
    },
    [](QWidget* view, const std::vector<charts::CategoryMark>& marks) {
        replaceChart(view, charts::categoryChart(marks));
    },
};

} // namespace

extern "C" Q_DECL_EXPORT const charts::Drawing* verbalcat_chart_drawing(int version) {
    return version == charts::kDrawingVersion ? &kDrawing : nullptr;
}
