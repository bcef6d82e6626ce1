#pragma once
// A saved test holds no skill level, but every confirmed position holds its minutes, seconds and
// pacing figure, and the figure is the time over the level's allotment: only a level whose
// schedule gives back every stored figure can be the one the section was taken at.

#include <optional>
#include <vector>

#include "state/catalogue.h"
#include "state/shared_state.h"

namespace report {

struct ScheduleFit {
    std::optional<state::SkillLevel> level; // empty when no schedule fits, or more than one does
    std::vector<int> schedule;              // the schedule to measure the times against
};

// Levels with the same schedule (Medium and Low of GMAT Verbal) count as one. When no level or
// more than one fits, the schedule is the record's own, which the introduction screen wrote.
ScheduleFit scheduleFromPacingFigures(const state::Module1& m);

// The record's schedule, indices 0..numquestions.
std::vector<int> scheduleOfRecord(const state::Module1& m);

} // namespace report
