/*
 * Builds chart series from the attempts table. Consecutive attempt ids are grouped into buckets of
 * attemptsPerPoint ids, sized from the highest id so that a series gets no more than maxPoints
 * buckets. Each point averages its bucket's finish times and values and counts its attempts.
 * scoreSummary words the score series.
 */
#include "trends.h"

#include <QSqlQuery>
#include <QVariant>

#include "labels.h"
#include "sql_run.h"

namespace history {

namespace {
// An empty table yields NULL, which reads as 0, as does a failed query.
qint64 lastId(const QSqlDatabase& db) {
    QSqlQuery q(db);
    return q.exec(QStringLiteral("SELECT MAX(id) FROM attempts")) && q.next()
               ? q.value(0).toLongLong()
               : 0;
}

// AVG yields a double, so the averaged time is cut to whole milliseconds.
QDateTime at(const QVariant& averageMs) {
    return QDateTime::fromMSecsSinceEpoch(static_cast<qint64>(averageMs.toDouble()));
}
} // namespace

// Ceiling division. For example, lastId 250 with maxPoints 100 gives (250 + 99) / 100 = 3, so ids
// 1-3, 4-6 and so on share a point, giving 84 points. With maxPoints below 1, or no more ids than
// points, each attempt is its own point.
int attemptsPerPoint(qint64 lastId, int maxPoints) {
    if (maxPoints < 1 || lastId <= maxPoints) return 1;
    return static_cast<int>((lastId + maxPoints - 1) / maxPoints);
}

std::vector<ScorePoint> scoreTrend(const QSqlDatabase& db, int maxPoints) {
    std::vector<ScorePoint> out;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    // Grouping by comparable as well splits a bucket whose attempts differ in it into two points,
    // one per value. ORDER BY MIN(id) keeps the points in the order the attempts were recorded.
    if (!run(q,
             QStringLiteral("SELECT AVG(finished_ms), AVG(shown_score), comparable, COUNT(*)"
                            " FROM attempts GROUP BY comparable, (id - 1) / ? ORDER BY MIN(id)"),
             {attemptsPerPoint(lastId(db), maxPoints)}))
        return out;
    while (q.next())
        out.push_back(
            {at(q.value(0)), q.value(1).toDouble(), q.value(2).toBool(), q.value(3).toInt()});
    return out;
}

std::vector<CategoryPoint> categoryTrend(const QSqlDatabase& db, int maxPoints) {
    std::vector<CategoryPoint> out;
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!run(q,
             QStringLiteral("SELECT AVG(finished_ms), AVG(reading_right), AVG(grammar_right),"
                            " AVG(reasoning_right), COUNT(*)"
                            " FROM attempts GROUP BY (id - 1) / ? ORDER BY MIN(id)"),
             {attemptsPerPoint(lastId(db), maxPoints)}))
        return out;
    while (q.next())
        out.push_back({at(q.value(0)), q.value(1).toDouble(), q.value(2).toDouble(),
                       q.value(3).toDouble(), q.value(4).toInt()});
    return out;
}

// The count sums each point's attempts, so it is the total number of attempts. "Latest" is the
// last point, which may be a bucket's average, and best starts at 0.
QString scoreSummary(const std::vector<ScorePoint>& points) {
    if (points.empty()) return QStringLiteral("No attempts yet.");
    int attempts = 0;
    double best = 0;
    for (const ScorePoint& p : points) {
        attempts += p.attempts;
        best = std::max(best, p.score);
    }
    return QStringLiteral("%1 attempts from %2 to %3; the latest scored %4, the best %5.")
        .arg(attempts)
        .arg(dateTimeText(points.front().when), dateTimeText(points.back().when))
        .arg(qRound(points.back().score))
        .arg(qRound(best));
}

} // namespace history
