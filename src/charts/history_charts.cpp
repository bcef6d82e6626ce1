/*
 * Builds the history's two Qt charts from plain marks: scores over time as scatter points with a
 * trend line, and right answers per category as three lines. Both use one time axis from timeAxis
 * and value axes from valueAxis. attach adds each series to the chart before it attaches the axes
 * to that series.
 */
#include "history_charts.h"

#include <QChart>
#include <QDateTimeAxis>
#include <QLegendMarker>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace charts {

namespace {
constexpr int kGmatTop = 60;

// The time axis spans the points, widened to a day either way when they share one instant.
QDateTimeAxis* timeAxis(QDateTime first, QDateTime last) {
    // With no points both ends become now, and the next step widens them to two days.
    if (!first.isValid()) first = last = QDateTime::currentDateTime();
    if (first == last) {
        // Otherwise the range would have zero width.
        first = first.addDays(-1);
        last = last.addDays(1);
    }
    auto* axis = new QDateTimeAxis;
    // Ticks a few hours apart need the time; months apart, the day is enough.
    const qint64 days = first.daysTo(last);
    // A span of 2 days gives "d MMM hh:mm" with 4 ticks; 30 days gives "d MMM"; over 400 days only
    // the month and year show.
    axis->setFormat(days <= 3     ? QStringLiteral("d MMM hh:mm")
                    : days <= 400 ? QStringLiteral("d MMM")
                                  : QStringLiteral("MMM yyyy"));
    axis->setTickCount(days <= 3 ? 4 : 5);
    axis->setRange(first, last);
    return axis;
}

QValueAxis* valueAxis(double low, double high, const QString& title) {
    auto* axis = new QValueAxis;
    axis->setRange(low, high);
    axis->setLabelFormat(QStringLiteral("%d"));
    axis->setTitleText(title);
    return axis;
}

void attach(QChart* chart, QAbstractSeries* series, QAbstractAxis* x, QAbstractAxis* y) {
    chart->addSeries(series);
    series->attachAxis(x);
    series->attachAxis(y);
}

QChart* emptyChart(const QString& title) {
    auto* chart = new QChart;
    chart->setTitle(title);
    chart->legend()->setAlignment(Qt::AlignBottom);
    return chart;
}
} // namespace

QChart* scoreChart(const std::vector<ScoreMark>& points) {
    QChart* chart = emptyChart(QStringLiteral("Score over time"));
    auto* comparable = new QScatterSeries;
    comparable->setName(QStringLiteral("Comparable to a timed section"));
    comparable->setMarkerShape(QScatterSeries::MarkerShapeCircle);
    comparable->setMarkerSize(9);
    auto* other = new QScatterSeries;
    other->setName(QStringLiteral("Not comparable"));
    other->setMarkerShape(QScatterSeries::MarkerShapeRectangle);
    other->setMarkerSize(8);
    other->setColor(QColor(0xB0, 0xB0, 0xB0));
    auto* trend = new QLineSeries; // through the comparable attempts only
    // The scale starts at the 1-60 top, and any score above 60, such as a shown GRE score of 650,
    // switches the axis to 200-800.
    double top = kGmatTop;
    for (const ScoreMark& p : points) {
        const qreal x = p.when.toMSecsSinceEpoch();
        (p.comparable ? comparable : other)->append(x, p.score);
        if (p.comparable) trend->append(x, p.score);
        top = std::max(top, p.score);
    }
    const bool greScale = top > kGmatTop;
    // The range runs from the front mark to the back one, so every mark falls inside it only when
    // the marks come in time order.
    QDateTimeAxis* x = timeAxis(points.empty() ? QDateTime() : points.front().when,
                                points.empty() ? QDateTime() : points.back().when);
    QValueAxis* y =
        valueAxis(greScale ? 200 : 0, greScale ? 800 : kGmatTop, QStringLiteral("Score"));
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    attach(chart, trend, x, y);
    attach(chart, comparable, x, y);
    attach(chart, other, x, y);
    // The trend loses its legend entry and takes comparable's colour, read once comparable is on
    // the chart, so the line matches those markers.
    chart->legend()->markers(trend).front()->setVisible(false);
    trend->setColor(comparable->color());
    return chart;
}

QChart* categoryChart(const std::vector<CategoryMark>& points) {
    QChart* chart = emptyChart(QStringLiteral("Right answers per category"));
    struct Line {
        const char* name;
        double CategoryMark::*value;
    };
    // Member pointers let one loop fill all three series; the maxima in the names stay within the
    // axis top of 15.
    const Line lines[] = {{"Reading (of 14)", &CategoryMark::reading},
                          {"Grammar (of 12)", &CategoryMark::grammar},
                          {"Reasoning (of 15)", &CategoryMark::reasoning}};
    QDateTimeAxis* x = timeAxis(points.empty() ? QDateTime() : points.front().when,
                                points.empty() ? QDateTime() : points.back().when);
    QValueAxis* y = valueAxis(0, 15, QStringLiteral("Right answers"));
    // Six ticks over 0-15 place a label every 3 answers.
    y->setTickCount(6);
    chart->addAxis(x, Qt::AlignBottom);
    chart->addAxis(y, Qt::AlignLeft);
    for (const Line& line : lines) {
        auto* series = new QLineSeries;
        series->setName(QLatin1String(line.name));
        // Points are marked only when there are fewer than 60 marks, so a long history shows plain
        // lines.
        series->setPointsVisible(points.size() < 60);
        for (const CategoryMark& p : points)
            series->append(p.when.toMSecsSinceEpoch(), p.*line.value);
        attach(chart, series, x, y);
    }
    return chart;
}

} // namespace charts
