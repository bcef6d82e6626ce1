/*
 * Looks up, for one question, the most recent earlier attempt that contained it: when that attempt
 * finished, which answer was given and whether it was right. Sightings prepares the statement once
 * and reruns it through runAgain for each question, while lastSighting builds a one-off Sightings
 * for a single lookup. seenBeforeLine turns a sighting into its English line, and questionsMet
 * collects every positive question id recorded.
 */
#include "seen_before.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

#include "sql_run.h"

namespace history {

Sightings::Sightings(const QSqlDatabase& db) : query_(db) {
    // Descending attempt id with LIMIT 1 picks the latest attempt below `before`; a failed prepare
    // leaves prepared_ false, and every later last() then returns nothing.
    prepared_ = query_.prepare(QStringLiteral("SELECT a.finished_ms, p.answer, p.is_right"
                                              " FROM positions p JOIN attempts a"
                                              " ON a.id = p.attempt_id"
                                              " WHERE p.question_id = ? AND p.attempt_id < ?"
                                              " ORDER BY p.attempt_id DESC LIMIT 1"));
}

std::optional<Sighting> Sightings::last(int id, qint64 before) {
    // Ids of zero or below are never looked up.
    if (id <= 0 || !prepared_) return std::nullopt;
    const bool found = runAgain(query_, {id, before}) && query_.next();
    std::optional<Sighting> s;
    if (found)
        s = Sighting{QDateTime::fromMSecsSinceEpoch(query_.value(0).toLongLong()),
                     query_.value(1).toInt(), query_.value(2).toBool()};
    query_.finish(); // no read left open on the file between two questions
    return s;
}

std::optional<Sighting> lastSighting(const QSqlDatabase& db, int id, qint64 before) {
    return Sightings(db).last(id, before);
}

QString seenBeforeLine(const Sighting& s) {
    // The program's texts are English whatever the machine's language.
    const QString date =
        QLocale(QLocale::English).toString(s.when.date(), QStringLiteral("d MMMM yyyy"));
    // Any answer outside 1-5, including 0, reads as no answer; otherwise 2, say, gives 'A' + 1,
    // which is B.
    if (s.answer < 1 || s.answer > 5)
        return QStringLiteral("Seen on %1: you gave no answer").arg(date);
    return QStringLiteral("Seen on %1: you answered %2 (%3)")
        .arg(date, QChar(u'A' + s.answer - 1),
             s.right ? QStringLiteral("right") : QStringLiteral("wrong"));
}

// A failed query returns the empty set.
std::set<int> questionsMet(const QSqlDatabase& db) {
    std::set<int> ids;
    QSqlQuery q(db);
    // Read from the index that seen-before uses; question ids only, in order.
    if (!run(q, QStringLiteral("SELECT DISTINCT question_id FROM positions WHERE question_id > 0")))
        return ids;
    while (q.next())
        ids.insert(q.value(0).toInt());
    return ids;
}

} // namespace history
