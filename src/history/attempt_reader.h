#pragma once
// Reading one stored attempt back as the finished section it was recorded from, field by field,
// section log included, so the study report can be drawn from it as from a section just taken.

#include <QSqlDatabase>
#include <optional>

#include "report/finished_section.h"

namespace history {

std::optional<report::FinishedSection> readAttempt(const QSqlDatabase& db, qint64 id);

// The attempt a finished section was recorded as: the one with its answers and its time, else the
// latest with its answers (a reviewed saved test keeps no time); 0 when there is none.
qint64 attemptOf(const QSqlDatabase& db, const report::FinishedSection& s);

} // namespace history
