#pragma once
// The adaptive path: the ability after each confirmed answer, the block thresholds, and the block
// of every question shown, as the section's own rules give them.

#include <QString>
#include <vector>

#include "finished_section.h"

namespace report {

struct PathPoint {
    int position = 0;
    double abilityAfter = 0; // once the answer at the position was confirmed
    int block = 0;           // the block the question at the position came from
    bool right = false;
};

struct AdaptivePath {
    double startAbility = 30;
    std::vector<double> thresholds; // abilities at which the next block begins, lowest first
    std::vector<PathPoint> points;  // confirmed positions, in order
    int blockCount = 3;
    QString sentence;
};

AdaptivePath adaptivePathOf(const FinishedSection& s);

} // namespace report
