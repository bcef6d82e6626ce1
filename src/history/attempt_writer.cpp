/*
 * Records one finished section as rows in three groups of tables. recordAttempt opens a store
 * transaction; insertAttempt writes the attempts row and yields its new id; insertPositions writes
 * one positions row per position result under that id; insertLog writes the log's spans and clock
 * irregularities, each numbered by a running seq. Each step returns an Outcome, and the first one
 * that fails is returned from the transaction, so the steps after it never run. fingerprint hashes
 * the section's type, length, confirmed count and each position's id, answer and seconds into a
 * SHA-1 hex string that is stored with the attempt.
 */
#include "attempt_writer.h"

#include <QCryptographicHash>
#include <QSqlError>
#include <QSqlQuery>
#include <QStringList>
#include <QVariant>

#include "answers/scoring.h"
#include "sql_run.h"
#include "store.h"

namespace history {

namespace {
// Joins the schedule as comma-separated numbers with no spaces, so {3, 5, 8} gives "3,5,8"; an
// empty schedule gives an empty string.
QString scheduleText(const std::vector<int>& schedule) {
    QStringList parts;
    for (int s : schedule)
        parts << QString::number(s);
    return parts.join(u',');
}

// A missing level is bound as a null of integer type, so the column gets SQL NULL and the value
// still carries an int type.
QVariant levelValue(const std::optional<state::SkillLevel>& level) {
    return level ? QVariant(static_cast<int>(*level)) : QVariant(QMetaType(QMetaType::Int));
}

int totalRight(const report::FinishedSection& s) {
    return s.reasoningRight + s.readingRight + s.grammarRight;
}

// An attempt counts as comparable only when judgeValidity finds its log both recorded and
// comparable.
bool comparable(const report::FinishedSection& s) {
    const state::Validity v = state::judgeValidity(s.log);
    return v.recorded && v.comparable;
}

// The value list must match the INSERT's column list one for one: 23 values for 23 placeholders.
// On success `id` receives the row id the database assigned; on failure `id` is left as it was.
Outcome insertAttempt(QSqlDatabase db, const report::FinishedSection& s, qint64& id) {
    const auto& early = s.log.earlyEnd();
    // Null int for early_end_position when the section did not end early; early_end_at uses a null
    // double instead.
    const QVariant none(QMetaType(QMetaType::Int));
    const QVariantList values = {s.finishedAt.toMSecsSinceEpoch(),
                                 s.testtype,
                                 s.testnumber,
                                 levelValue(s.level),
                                 s.numquestions,
                                 s.timelimit,
                                 s.startAbility,
                                 scheduleText(s.schedule),
                                 s.confirmedCount,
                                 s.score,
                                 answers::shownScore(s.score, s.testtype),
                                 s.percentile,
                                 s.reasoningRight,
                                 s.readingRight,
                                 s.grammarRight,
                                 totalRight(s),
                                 s.log.recorded(),
                                 comparable(s),
                                 early ? QVariant(early->position) : none,
                                 early ? QVariant(early->at)
                                       : QVariant(QMetaType(QMetaType::Double)),
                                 fingerprint(s),
                                 s.levelChosen,
                                 s.fourBands};
    QSqlQuery q(db);
    if (!run(q,
             QStringLiteral(
                 "INSERT INTO attempts (finished_ms, testtype, testnumber, level,"
                 " numquestions, timelimit, start_ability, schedule, confirmed, score,"
                 " shown_score, percentile, reasoning_right, reading_right,"
                 " grammar_right, total_right, log_recorded, comparable,"
                 " early_end_position, early_end_at, fingerprint, level_chosen, four_bands)"
                 " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
             values))
        return failure(q.lastError());
    id = q.lastInsertId().toLongLong();
    return {};
}

// The statement is prepared once and rerun for each position through runAgain with new bindings;
// the first row that fails stops the loop, and its error becomes the Outcome.
Outcome insertPositions(QSqlDatabase db, qint64 id, const report::FinishedSection& s) {
    QSqlQuery q(db);
    q.prepare(QStringLiteral(
        "INSERT INTO positions (attempt_id, position, question_id, answer, answer_key, confirmed,"
        " is_right, seconds, allotment, block, ability_after, category)"
        " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
    for (const report::PositionResult& r : s.positions)
        if (!runAgain(q, {id, r.position, r.id, r.answer, r.key, r.confirmed, r.right, r.seconds,
                          r.allotment, r.block, r.abilityAfter, static_cast<int>(r.category)}))
            return failure(q.lastError());
    return {};
}

Outcome insertLog(QSqlDatabase db, qint64 id, const state::SectionLog& log) {
    QSqlQuery spans(db);
    spans.prepare(QStringLiteral("INSERT INTO log_spans (attempt_id, seq, kind, position, at,"
                                 " seconds) VALUES (?, ?, ?, ?, ?, ?)"));
    // seq numbers each span from 0 in log order, so the spans keep their logged order; the
    // irregularities restart at 0 in their own table.
    int seq = 0;
    for (const state::LoggedSpan& span : log.spans())
        if (!runAgain(spans, {id, seq++, static_cast<int>(span.kind), span.position, span.at,
                              span.seconds}))
            return failure(spans.lastError());
    QSqlQuery clock(db);
    clock.prepare(QStringLiteral("INSERT INTO clock_irregularities (attempt_id, seq, kind,"
                                 " position, seconds) VALUES (?, ?, ?, ?, ?)"));
    seq = 0;
    for (const state::ClockIrregularity& c : log.irregularities())
        if (!runAgain(clock, {id, seq++, static_cast<int>(c.kind), c.position, c.seconds}))
            return failure(clock.lastError());
    return {};
}
} // namespace

// Builds text such as "2:40:40;117,3,52" for test type 2, 40 questions, 40 confirmed and one
// position with id 117, answer 3 and 52 seconds. finishedAt is left out, so the same answers and
// times give the same fingerprint whatever the date.
QString fingerprint(const report::FinishedSection& s) {
    QByteArray text = QByteArray::number(s.testtype) + ':' + QByteArray::number(s.numquestions) +
                      ':' + QByteArray::number(s.confirmedCount);
    for (const report::PositionResult& r : s.positions)
        text += ';' + QByteArray::number(r.id) + ',' + QByteArray::number(r.answer) + ',' +
                QByteArray::number(r.seconds);
    return QString::fromLatin1(QCryptographicHash::hash(text, QCryptographicHash::Sha1).toHex());
}

Recorded recordAttempt(Store& store, const report::FinishedSection& s) {
    qint64 id = 0;
    // All three inserts share store.db() inside one transaction; a non-ok Outcome from any step is
    // returned at once, and the steps after it are skipped.
    const Outcome o = store.inTransaction([&] {
        if (Outcome r = insertAttempt(store.db(), s, id); !r.ok()) return r;
        if (Outcome r = insertPositions(store.db(), id, s); !r.ok()) return r;
        return insertLog(store.db(), id, s.log);
    });
    // The id is reported only when the transaction succeeded, since insertAttempt may have set it
    // before a later step failed.
    return {o.ok() ? id : 0, o};
}

} // namespace history
