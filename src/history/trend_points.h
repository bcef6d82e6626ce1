#pragma once
// The points of the history's charts, as the queries give them and the charts draw them.

#include <QDateTime>

namespace history {

struct ScorePoint {
    QDateTime when;
    double score = 0; // as the answer page shows it
    bool comparable = false;
    int attempts = 1; // how many attempts the point stands for
};

struct CategoryPoint {
    QDateTime when;
    double reading = 0, grammar = 0, reasoning = 0; // right answers
    int attempts = 1;
};

} // namespace history
