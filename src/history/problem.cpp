/*
 * Turns a database error into a Problem, and turns a Problem together with the action being taken
 * into the single message the candidate reads. The message is a sentence naming the file, followed
 * by what was lost. failure prefers the database's own wording over the driver's, and
 * problemMessage joins the sentence with its consequence.
 */
#include "problem.h"

#include <QDir>
#include <QSqlError>

namespace history {

namespace {
// SQLite's primary result codes; the driver reports them as the native error code.
enum SqliteCode {
    kPerm = 3,
    kBusy = 5,
    kLocked = 6,
    kReadOnly = 8,
    kCorrupt = 11,
    kFull = 13,
    kCantOpen = 14,
    kNotADatabase = 26,
};

QString problemSentence(const Outcome& o, const QString& file) {
    switch (o.problem) {
    case Problem::None:
        return {};
    case Problem::Damaged:
        // Only Damaged names a second path: where the file was moved, taken from the outcome's
        // movedTo.
        return QStringLiteral("The practice history file %1 is damaged (%2). It was moved aside "
                              "as %3, unchanged, and a new history was started.")
            .arg(file, o.detail, QDir::toNativeSeparators(o.movedTo));
    case Problem::Locked:
        return QStringLiteral("The practice history file %1 is locked: another program is using "
                              "it.")
            .arg(file);
    case Problem::Unwritable:
        return QStringLiteral("The practice history file %1 cannot be written: %2.")
            .arg(file, o.detail);
    case Problem::DiskFull:
        return QStringLiteral("The practice history file %1 could not be written: the disk is "
                              "full.")
            .arg(file);
    case Problem::NewerSchema:
        return QStringLiteral("The practice history file %1 was written by a newer version of this "
                              "program. It is shown as it is and not changed.")
            .arg(file);
    case Problem::Failed:
        return QStringLiteral("The practice history file %1 could not be used: %2.")
            .arg(file, o.detail);
    }
    return {};
}

QString consequence(Problem p, Action a) {
    // A damaged file is replaced by a new one, which then takes the section; an attempt's error
    // log stays with the attempt, in the file moved aside.
    if (p == Problem::Damaged)
        return a == Action::SaveErrorLog
                   ? QStringLiteral(" The change to the error log was not saved.")
                   : QString();
    // Opening loses nothing, so its message is the sentence alone.
    switch (a) {
    case Action::Open:
        return {};
    case Action::Record:
        return QStringLiteral(" This section was not added to the history; the sections recorded "
                              "before are kept.");
    case Action::SaveErrorLog:
        return QStringLiteral(" The change to the error log was not saved.");
    }
    return {};
}
} // namespace

Problem classify(const QSqlError& error) {
    // An extended SQLite result code keeps its primary code in the low byte, so masking maps each
    // extended code onto these cases. A code that is not numeric gives toInt 0, which falls to
    // Failed.
    switch (error.nativeErrorCode().toInt() & 0xff) {
    case kBusy:
    case kLocked:
        return Problem::Locked;
    case kFull:
        return Problem::DiskFull;
    case kCorrupt:
    case kNotADatabase:
        return Problem::Damaged;
    case kPerm:
    case kReadOnly:
    case kCantOpen:
        return Problem::Unwritable;
    default:
        return Problem::Failed;
    }
}

Outcome failure(const QSqlError& error) {
    QString words = error.driverText();
    // The database's text is used when it has any; otherwise the driver's text is kept.
    if (!error.databaseText().isEmpty()) words = error.databaseText();
    // movedTo stays empty here; only the store's handling of damage fills it.
    return Outcome{classify(error), words, {}};
}

QString problemMessage(const Outcome& outcome, const QString& file, Action action) {
    // The path is shown with the platform's own separators, as is the moved path in the Damaged
    // sentence.
    return problemSentence(outcome, QDir::toNativeSeparators(file)) +
           consequence(outcome.problem, action);
}

} // namespace history
