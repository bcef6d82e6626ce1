#pragma once
// Small texts the report's views share: durations, block names, the level, counts of questions.

#include <QString>
#include <optional>
#include <vector>

#include "state/catalogue.h"

namespace report {

// "1:40"; seconds below 0 read as 0.
QString duration(int seconds);
// "the easiest block", "the middle block", "the hardest block" (or the four of the free test).
QString blockName(int block, bool fourBands);
// The legend name of the marker series of the questions from a block ("Middle block").
QString blockSeriesName(int block, bool fourBands);
// The legend name of the schedule's series for a level.
QString scheduleSeriesName(const QString& levelName);
// "High", "Medium", "Low".
QString levelName(state::SkillLevel level);
// "High", "Medium or Low" where the two share one schedule, "not recorded" when unknown.
QString levelText(int testtype, const std::optional<state::SkillLevel>& level);
// The same for a level read from a schedule; a level the candidate chose ("Low") by its name.
QString levelText(int testtype, const std::optional<state::SkillLevel>& level, bool chosen);
// "1 question", "6 questions".
QString questions(int n);
// "questions 36-41", "question 41"; for a run of positions.
QString positionRun(int first, int last);
// "questions 22-41 were not reached", "question 41 was not reached"; nothing for none.
QString notReached(const std::vector<int>& unreached);

} // namespace report
