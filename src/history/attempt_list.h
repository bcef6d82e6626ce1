#pragma once
// The table of attempts: one page of rows at a time, sorted by any column in SQL (each sort has
// its index), and the texts its cells show.

#include <QDateTime>
#include <QSqlDatabase>
#include <QString>
#include <optional>
#include <vector>

#include "state/catalogue.h"

namespace history {

enum class Column { Date, Level, Score, Percentile, Correct, Comparable };
inline constexpr int kColumnCount = 6;

struct AttemptRow {
    qint64 id = 0;
    QDateTime when;
    int testtype = 1;
    std::optional<state::SkillLevel> level;
    bool levelChosen = false;
    int shownScore = 0;
    int percentile = 0;
    int totalRight = 0;
    int numquestions = 0;
    bool comparable = false;
};

int attemptCount(const QSqlDatabase& db);
std::vector<AttemptRow> attemptPage(const QSqlDatabase& db, Column sortBy, Qt::SortOrder order,
                                    int offset, int limit);

QString columnTitle(Column c);
QString cellText(const AttemptRow& row, Column c);

} // namespace history

namespace report {
struct FinishedSection;
}

namespace history {

// The line above an attempt's answer table: when, what, how it went, and whether it counts as a
// timed section. "3 December 2026 14:05 · GMAT Verbal, Medium · score 31, percentile 57 · 29 of
// 41 correct · Comparable to a timed section"
QString attemptHeadline(const report::FinishedSection& s);

} // namespace history
