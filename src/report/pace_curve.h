#pragma once
// The pace curve: the candidate's cumulative time against position, over the pacing schedule of
// the level taken and the even line, with the position from which the candidate stayed behind
// the schedule, if any.

#include <QString>
#include <optional>
#include <vector>

#include "finished_section.h"

namespace report {

struct PacePoint {
    int position = 0;
    int seconds = 0; // cumulative, when the answer was confirmed
    bool right = false;
};

struct PaceCurve {
    std::vector<PacePoint> points; // confirmed positions, in order
    std::vector<int> schedule;     // seconds by which each question should be finished, 0..n
    std::vector<double> even;      // the same length spread evenly over the section, 0..n
    std::optional<int> behindFrom; // from here on behind the schedule, up to the rushed end
    QString sentence;
};

PaceCurve paceCurveOf(const FinishedSection& s);

} // namespace report
