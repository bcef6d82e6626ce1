#pragma once
// Reading one stored attempt back as the finished section it was recorded from, field by field,
// section log included, so the study report can be drawn from it as from a section just taken.

#include <QSqlDatabase>
#include <optional>

#include "report/finished_section.h"

namespace history {

std::optional<report::FinishedSection> readAttempt(const QSqlDatabase& db, qint64 id);

// The latest attempt with these answers (a reviewed saved test's own attempt), or 0.
qint64 attemptWithFingerprint(const QSqlDatabase& db, const QString& fingerprint);

} // namespace history
