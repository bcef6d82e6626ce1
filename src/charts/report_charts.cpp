/*
 * Builds the report's pace and ability charts from plain plot values with Qt Charts. Small helpers
 * make a styled line series, a marker series and a value axis with fixed tick spacing, and chartOf
 * puts both axes on a new chart and attaches every series to them. paceChart turns seconds into
 * minutes and plots the schedule, the even pace, the candidate's running time and right or wrong
 * markers. pathChart plots ability against position, with dashed threshold lines and up to four
 * block marker series. The returned chart is created without a parent.
 */
#include "report_charts.h"

#include <QChart>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>
#include <cmath>

namespace charts {

namespace {

QLineSeries* line(const QString& name, const QColor& color, Qt::PenStyle style = Qt::SolidLine) {
    auto* s = new QLineSeries;
    s->setName(name);
    QPen pen(color, 2, style);
    s->setPen(pen);
    return s;
}

// Shapes as well as colours tell the marks apart, for readers who do not see the colours.
QScatterSeries* marks(const QString& name, const QColor& color, QScatterSeries::MarkerShape shape) {
    auto* s = new QScatterSeries;
    s->setName(name);
    s->setColor(color);
    s->setBorderColor(color.darker());
    s->setMarkerShape(shape);
    s->setMarkerSize(9);
    return s;
}

// Ticks are anchored at 0 and spaced by step, so with step 5 and a range of 0 to 23 the ticks fall
// at 0, 5, 10, 15 and 20; "%g" drops trailing zeros from the labels.
QValueAxis* axis(const QString& title, double from, double to, double step) {
    auto* a = new QValueAxis;
    a->setTitleText(title);
    a->setRange(from, to);
    a->setTickType(QValueAxis::TicksDynamic);
    a->setTickAnchor(0);
    a->setTickInterval(step);
    a->setLabelFormat(QStringLiteral("%g"));
    return a;
}

// Both axes are added before any series, and each series is added to the chart before attachAxis
// is called, which Qt Charts requires.
QChart* chartOf(const QList<QAbstractSeries*>& series, QValueAxis* x, QValueAxis* y) {
    auto* chart = new QChart;
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (QAbstractSeries* s : series) {
        chart->addSeries(s);
        s->attachAxis(x);
        s->attachAxis(y);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

} // namespace

QChart* paceChart(const PacePlot& c) {
    // The last position index is size minus 1, kept at least 1 so the axis range never collapses:
    // a schedule of 41 cumulative times gives 0 to 40, and an empty or one-entry schedule gives 0
    // to 1.
    const int n = std::max(1, static_cast<int>(c.schedule.size()) - 1);
    QLineSeries* schedule = line(c.scheduleName, QColor(0x1f, 0x77, 0xb4));
    // The schedule's last value is its total in seconds, and integer division gives whole minutes
    // for the legend: 3900 s shows as 65 minutes.
    const int length = c.schedule.empty() ? 0 : c.schedule.back() / 60;
    QLineSeries* even =
        line(QStringLiteral("%1 (%2 minutes)").arg(kEvenPace).arg(length), Qt::gray, Qt::DashLine);
    for (int i = 0; i < static_cast<int>(c.schedule.size()); ++i)
        schedule->append(i, c.schedule[i] / 60.0);
    for (int i = 0; i < static_cast<int>(c.even.size()); ++i)
        even->append(i, c.even[i] / 60.0);

    QLineSeries* yours = line(kYourTime, Qt::black);
    QScatterSeries* right =
        marks(kRightAnswers, QColor(0x2c, 0xa0, 0x2c), QScatterSeries::MarkerShapeCircle);
    QScatterSeries* wrong =
        marks(kWrongAnswers, QColor(0xd6, 0x27, 0x28), QScatterSeries::MarkerShapeRectangle);
    // The candidate's line starts at the origin, so its first segment runs from no time spent to
    // the first mark.
    yours->append(0, 0);
    // The Y axis top is the larger of the schedule total and the latest mark, rounded up to a
    // multiple of 15 minutes: 65 becomes 75, and an empty plot stays at 0.
    double top = c.schedule.empty() ? 0 : c.schedule.back() / 60.0;
    for (const PaceMark& p : c.marks) {
        const double minutes = p.seconds / 60.0;
        yours->append(p.position, minutes);
        (p.right ? right : wrong)->append(p.position, minutes);
        top = std::max(top, minutes);
    }
    return chartOf({schedule, even, yours, right, wrong}, axis(QStringLiteral("Question"), 0, n, 5),
                   axis(QStringLiteral("Minutes"), 0, std::ceil(top / 15) * 15, 15));
}

QChart* pathChart(const PathPlot& path) {
    // The X range ends at the last mark's position, and is at least 1 when there are no marks.
    const int n = path.marks.empty() ? 1 : std::max(1, path.marks.back().position);
    QList<QAbstractSeries*> series;
    QLineSeries* ability = line(kAbility, Qt::black);
    ability->append(0, path.startAbility);
    // low and high track the span of every ability value and threshold, so the Y axis covers all
    // of them.
    double low = path.startAbility, high = path.startAbility;
    for (const PathMark& p : path.marks) {
        ability->append(p.position, p.ability);
        low = std::min(low, p.ability);
        high = std::max(high, p.ability);
    }
    series << ability;
    for (double t : path.thresholds) {
        QLineSeries* s = line(QStringLiteral("Threshold %1").arg(t), Qt::gray, Qt::DashLine);
        // Each threshold is a horizontal line across the whole X range.
        s->append(0, t);
        s->append(n, t);
        series << s;
        low = std::min(low, t);
        high = std::max(high, t);
    }
    const QColor colors[] = {QColor(0x2c, 0xa0, 0x2c), QColor(0x1f, 0x77, 0xb4),
                             QColor(0x94, 0x67, 0xbd), QColor(0xd6, 0x27, 0x28)};
    const QScatterSeries::MarkerShape shapes[] = {
        QScatterSeries::MarkerShapeTriangle, QScatterSeries::MarkerShapeCircle,
        QScatterSeries::MarkerShapeRectangle, QScatterSeries::MarkerShapeStar};
    // Only the first four blocks get a marker series, one per colour and shape; marks of later
    // blocks appear on the ability line alone.
    for (int b = 0; b < path.blockNames.size() && b < 4; ++b) {
        QScatterSeries* s = marks(path.blockNames[b], colors[b], shapes[b]);
        for (const PathMark& p : path.marks)
            if (p.block == b) s->append(p.position, p.ability);
        series << s;
    }
    // The ability axis is padded by a step of 5 on each side: low 42.3 and high 61 give floor 40
    // minus 5 and ceil 65 plus 5, a range of 35 to 70.
    return chartOf(series, axis(QStringLiteral("Question"), 0, n, 5),
                   axis(QStringLiteral("Ability"), std::floor(low / 5) * 5 - 5,
                        std::ceil(high / 5) * 5 + 5, 5));
}

} // namespace charts
