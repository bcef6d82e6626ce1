/*
 * Rebuilds a stored attempt as a report::FinishedSection from three reads: the header row of
 * attempts, the position rows in position order, and the section log's spans and clock
 * irregularities in seq order. readAttempt runs them in that order and gives nothing if any of
 * them fails or the header row is missing. attemptOf finds a section's stored id by its
 * fingerprint, preferring a matching finish time.
 */
#include "attempt_reader.h"

#include <QSqlQuery>
#include <QSqlRecord>
#include <QVariant>

#include "attempt_writer.h"
#include "sql_run.h"

namespace history {

namespace {
std::vector<int> scheduleFrom(const QString& text) {
    std::vector<int> out;
    // Empty text gives an empty schedule, since splitting it would give one empty part read as 0.
    if (text.isEmpty()) return out;
    for (const QString& part : text.split(u','))
        out.push_back(part.toInt());
    return out;
}

bool readHeader(const QSqlDatabase& db, qint64 id, report::FinishedSection& s) {
    QSqlQuery q(db);
    if (!run(q,
             QStringLiteral("SELECT finished_ms, testtype, testnumber, level, numquestions,"
                            " timelimit, start_ability, schedule, confirmed, score, percentile,"
                            " reasoning_right, reading_right, grammar_right, log_recorded,"
                            " early_end_position, early_end_at, level_chosen, four_bands"
                            " FROM attempts WHERE id = ?"),
             {id}) ||
        !q.next())
        return false;
    s.finishedAt = QDateTime::fromMSecsSinceEpoch(q.value(0).toLongLong());
    s.testtype = q.value(1).toInt();
    s.testnumber = q.value(2).toInt();
    // A NULL level leaves the section's level unset.
    if (!q.value(3).isNull()) s.level = static_cast<state::SkillLevel>(q.value(3).toInt());
    s.numquestions = q.value(4).toInt();
    s.timelimit = q.value(5).toInt();
    s.startAbility = q.value(6).toDouble();
    s.schedule = scheduleFrom(q.value(7).toString());
    s.confirmedCount = q.value(8).toInt();
    s.score = q.value(9).toInt();
    s.percentile = q.value(10).toInt();
    s.reasoningRight = q.value(11).toInt();
    s.readingRight = q.value(12).toInt();
    s.grammarRight = q.value(13).toInt();
    // The recording state is set here, before readLog replays spans into the same log.
    if (q.value(14).toBool()) s.log.startRecording();
    // An early end is restored only when its position column is not NULL.
    if (!q.value(15).isNull()) s.log.endEarly(q.value(15).toInt(), q.value(16).toDouble());
    s.levelChosen = q.value(17).toBool();
    s.fourBands = q.value(18).toBool();
    return true;
}

bool readPositions(const QSqlDatabase& db, qint64 id, report::FinishedSection& s) {
    QSqlQuery q(db);
    if (!run(q,
             QStringLiteral("SELECT position, question_id, answer, answer_key, confirmed, is_right,"
                            " seconds, allotment, block, ability_after, category FROM positions"
                            " WHERE attempt_id = ? ORDER BY position"),
             {id}))
        return false;
    // An attempt with no position rows still reads successfully, with no positions.
    while (q.next()) {
        report::PositionResult r;
        r.position = q.value(0).toInt();
        r.id = q.value(1).toInt();
        r.answer = q.value(2).toInt();
        r.key = q.value(3).toInt();
        r.confirmed = q.value(4).toBool();
        r.right = q.value(5).toBool();
        r.seconds = q.value(6).toInt();
        r.allotment = q.value(7).toInt();
        r.block = q.value(8).toInt();
        r.abilityAfter = q.value(9).toDouble();
        r.category = static_cast<answers::Category>(q.value(10).toInt());
        s.positions.push_back(r);
    }
    return true;
}

// The log keeps spans through its own open and close, so a span is replayed as one that began
// at a reading of 0 and ended `seconds` later.
bool readLog(const QSqlDatabase& db, qint64 id, state::SectionLog& log) {
    QSqlQuery q(db);
    if (!run(q,
             QStringLiteral("SELECT kind, position, at, seconds FROM log_spans"
                            " WHERE attempt_id = ? ORDER BY seq"),
             {id}))
        return false;
    while (q.next()) {
        const auto kind = static_cast<state::Interruption>(q.value(0).toInt());
        // Opening at reading 0 and closing at seconds gives a span exactly seconds long.
        log.open(kind, q.value(1).toInt(), q.value(2).toDouble(), 0);
        log.close(kind, q.value(3).toDouble());
    }
    // The same query object is reused for the second statement.
    if (!run(q,
             QStringLiteral("SELECT kind, position, seconds FROM clock_irregularities"
                            " WHERE attempt_id = ? ORDER BY seq"),
             {id}))
        return false;
    while (q.next())
        log.addIrregularity({static_cast<state::ClockIrregularity::Kind>(q.value(0).toInt()),
                             q.value(1).toInt(), q.value(2).toDouble()});
    return true;
}
} // namespace

std::optional<report::FinishedSection> readAttempt(const QSqlDatabase& db, qint64 id) {
    report::FinishedSection s;
    // The reads short-circuit, so a later one is skipped once an earlier one fails.
    if (!readHeader(db, id, s) || !readPositions(db, id, s) || !readLog(db, id, s.log))
        return std::nullopt;
    return s;
}

qint64 attemptOf(const QSqlDatabase& db, const report::FinishedSection& s) {
    QSqlQuery q(db);
    // finished_ms = ? is 1 on a matching time and 0 otherwise, so sorting it DESC puts rows with
    // the section's time first, then the newest id; a failed query or no match gives 0.
    return run(q,
               QStringLiteral("SELECT id FROM attempts WHERE fingerprint = ?"
                              " ORDER BY finished_ms = ? DESC, id DESC LIMIT 1"),
               {fingerprint(s), s.finishedAt.toMSecsSinceEpoch()}) &&
                   q.next()
               ? q.value(0).toLongLong()
               : 0;
}

} // namespace history
