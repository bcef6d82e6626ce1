#pragma once
// What can go wrong with the practice history file, and how the candidate is told. A fault of the
// history never stops a section, the answer page or Save Test: it is described once, in plain
// words that name the file.

#include <QString>

class QSqlError;

namespace history {

enum class Problem {
    None,
    Damaged,    // not a database, or it fails its integrity check
    Locked,     // another program holds it
    Unwritable, // its folder or the file cannot be written
    DiskFull,
    NewerSchema, // written by a newer version: read, never changed
    Failed,      // anything else the database reports
};

struct Outcome {
    Problem problem = Problem::None;
    QString detail;  // the system's own words, where they help
    QString movedTo; // where a damaged file now lies
    bool ok() const { return problem == Problem::None; }
};

Outcome failure(const QSqlError& error);
Problem classify(const QSqlError& error);

// What the program was doing when the fault showed, which decides what the candidate lost.
enum class Action { Open, Record, SaveErrorLog };

QString problemMessage(const Outcome& outcome, const QString& file, Action action);
inline const QString kMessageTitle = QStringLiteral("Practice history");

} // namespace history
