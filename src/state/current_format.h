#pragma once
// The current section's constants beside the catalogue: its length, its time limit and the three
// pacing schedules of the Test Cadencer, one per skill level. Applying a level writes them into
// the shared record, so that the test screen's clock, pace figure and "Question 5 of  23" follow
// from the record as they do for the 41-question section.

#include <QString>
#include <array>

#include "catalogue.h"
#include "shared_state.h"

namespace state {

inline constexpr int kCurrentQuestions = 23;
// Seconds, one short of 45 minutes, as the 41-question section's 75 minutes are 4499 seconds.
inline constexpr int kCurrentTimeLimit = 2699;
inline constexpr int kCurrentEdits = 3; // answers the review may change, in all

using CurrentSchedule = std::array<int, kCurrentQuestions + 1>; // cumulative seconds, 0..23

// The schedule of a level: lower levels get more time for the early questions and less for the
// late ones, as in the 41-question section's schedules.
const CurrentSchedule& currentSchedule(SkillLevel level);

// The section's name on the test screen.
inline const QString kCurrentSectionLabel = QStringLiteral("Current Verbal");

// Section size, time limit, the level's schedule (later entries cleared), first position and
// block offset 0: the question the engine chose for position p stands in slot p.
void applyCurrentSkillLevel(Module1& m, SkillLevel level);

} // namespace state
