#pragma once
// The names the history's windows and its CSV files show for what it stores: the section, the
// level, an answer's letter, a question's kind, a date.

#include <QDateTime>
#include <QString>
#include <optional>

#include "state/catalogue.h"

namespace history {

QString sectionName(int testtype); // "GMAT Verbal"
QString answerLetter(int choice);  // "A".."E", empty for none
QString kindName(int category);    // "reasoning", "reading", "grammar"
// "Low" for a level the candidate chose; for one read from a schedule, every level sharing it
// ("Medium or Low"); "unknown" when no level fits.
QString levelName(int testtype, const std::optional<state::SkillLevel>& level, bool chosen);
QString dateTimeText(const QDateTime& when); // "3 Dec 2026 14:05"

} // namespace history
