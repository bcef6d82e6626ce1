#include "seen_before.h"

#include <QLocale>
#include <QSqlQuery>
#include <QVariant>

#include "sql_run.h"

namespace history {

std::optional<Sighting> lastSighting(const QSqlDatabase& db, int id, qint64 before) {
    if (id <= 0) return std::nullopt;
    QSqlQuery q(db);
    if (!run(q,
             QStringLiteral("SELECT a.finished_ms, p.answer, p.is_right FROM positions p"
                            " JOIN attempts a ON a.id = p.attempt_id"
                            " WHERE p.question_id = ? AND p.attempt_id < ?"
                            " ORDER BY p.attempt_id DESC LIMIT 1"),
             {id, before}) ||
        !q.next())
        return std::nullopt;
    return Sighting{QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong()), q.value(1).toInt(),
                    q.value(2).toBool()};
}

QString seenBeforeLine(const Sighting& s) {
    // The program's texts are English whatever the machine's language.
    const QString date =
        QLocale(QLocale::English).toString(s.when.date(), QStringLiteral("d MMMM yyyy"));
    if (s.answer < 1 || s.answer > 5)
        return QStringLiteral("Seen on %1: you gave no answer").arg(date);
    return QStringLiteral("Seen on %1: you answered %2 (%3)")
        .arg(date, QChar(u'A' + s.answer - 1),
             s.right ? QStringLiteral("right") : QStringLiteral("wrong"));
}

} // namespace history
