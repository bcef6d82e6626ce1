#pragma once
// The points of the history's charts. However many attempts there are, a chart gets at most
// `maxPoints` points per series: beyond that, neighbouring attempts are averaged in SQL.

#include <QDateTime>
#include <QSqlDatabase>
#include <vector>

namespace history {

struct ScorePoint {
    QDateTime when;
    double score = 0; // as the answer page shows it
    bool comparable = false;
    int attempts = 1; // how many attempts the point stands for
};
std::vector<ScorePoint> scoreTrend(const QSqlDatabase& db, int maxPoints);

struct CategoryPoint {
    QDateTime when;
    double reading = 0, grammar = 0, reasoning = 0; // right answers
    int attempts = 1;
};
std::vector<CategoryPoint> categoryTrend(const QSqlDatabase& db, int maxPoints);

// How many consecutive attempt ids one point stands for.
int attemptsPerPoint(qint64 lastId, int maxPoints);

} // namespace history
