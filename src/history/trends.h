#pragma once
// The points of the history's charts. However many attempts there are, a chart gets at most
// `maxPoints` points per series: beyond that, neighbouring attempts are averaged in SQL.

#include <QSqlDatabase>
#include <vector>

#include "trend_points.h"

namespace history {

std::vector<ScorePoint> scoreTrend(const QSqlDatabase& db, int maxPoints);
std::vector<CategoryPoint> categoryTrend(const QSqlDatabase& db, int maxPoints);

// What the score chart shows, in words, for a screen reader.
QString scoreSummary(const std::vector<ScorePoint>& points);

// How many consecutive attempt ids one point stands for.
int attemptsPerPoint(qint64 lastId, int maxPoints);

} // namespace history
