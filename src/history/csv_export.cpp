/*
 * Exports the history to two CSV files through a CsvExport run. The constructor opens a database
 * transaction as the snapshot and opens both output files; writeAttempts and writeQuestions stream
 * query rows into them; finish checks the files and the reads, then lands both targets together.
 * read_ starts as whether the snapshot began and is cleared by any failed query, so finish is
 * where a failed read gets reported. exportCsv runs the steps in order and skips the questions
 * once the attempts could not be read.
 */
#include "csv_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QVariant>

#include "csv.h"
#include "csv_file.h"
#include "error_log.h"
#include "labels.h"

namespace history {

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString yesNo(bool b) {
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}

// A null level gives an empty cell; otherwise the stored int is read back as a SkillLevel and
// named for the test type.
QString levelCell(int testtype, const QVariant& level, bool chosen) {
    if (level.isNull()) return {};
    return levelName(testtype, static_cast<state::SkillLevel>(level.toInt()), chosen);
}

ExportResult failed(const QString& file, const QString& why) {
    return {false, QStringLiteral("The CSV file %1 could not be written: %2.")
                       .arg(QDir::toNativeSeparators(file), why)};
}
} // namespace

// Keeps the directory and suffix and adds -questions to the base name; a name without a suffix
// gets csv, so /d/out becomes /d/out-questions.csv.
QString questionsFileFor(const QString& attemptsFile) {
    const QFileInfo info(attemptsFile);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("csv") : info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-questions.") + suffix);
}

// A read transaction: both queries see the history as it was at the first of them.
CsvExport::CsvExport(QSqlDatabase db, const QString& attemptsFile)
    : db_(std::move(db)), attemptsFile_(attemptsFile),
      questionsFile_(questionsFileFor(attemptsFile)), snapshot_(db_.transaction()),
      attempts_(std::make_unique<CsvFile>(attemptsFile_)),
      questions_(std::make_unique<CsvFile>(questionsFile_)) {
    // If no transaction could be begun, read_ starts false and finish reports the history as
    // unreadable.
    read_ = snapshot_;
}

CsvExport::~CsvExport() {
    if (snapshot_) db_.rollback(); // it only read
}

bool CsvExport::writeAttempts() {
    CsvFile& csv = *attempts_;
    csv.line({"attempt", "date", "section", "level", "score", "percentile", "correct", "questions",
              "confirmed", "reading right", "grammar right", "reasoning right", "comparable",
              "pauses", "help", "clock hidden", "ended early at"});
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // The three subqueries count each attempt's spans of kinds 0, 1 and 2, which fill the pauses,
    // help and clock hidden columns in that order; rows come in id order.
    if (!q.exec(QStringLiteral(
            "SELECT a.id, a.finished_ms, a.testtype, a.level, a.shown_score, a.percentile,"
            " a.total_right, a.numquestions, a.confirmed, a.reading_right, a.grammar_right,"
            " a.reasoning_right, a.comparable,"
            " (SELECT COUNT(*) FROM log_spans s WHERE s.attempt_id = a.id AND s.kind = 0),"
            " (SELECT COUNT(*) FROM log_spans s WHERE s.attempt_id = a.id AND s.kind = 1),"
            " (SELECT COUNT(*) FROM log_spans s WHERE s.attempt_id = a.id AND s.kind = 2),"
            " a.early_end_position, a.level_chosen FROM attempts a ORDER BY a.id")))
        return read_ = false;
    while (q.next()) {
        const int testtype = q.value(2).toInt();
        QStringList cells{q.value(0).toString()};
        cells << QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong()).toString(kTimeFormat)
              << sectionName(testtype) << levelCell(testtype, q.value(3), q.value(17).toBool());
        // Columns 4 to 11 go out as text in select order, score through reasoning right; columns
        // 13 to 16 are the three counts and the early end position, which is empty when null.
        for (int c = 4; c <= 11; ++c)
            cells << q.value(c).toString();
        cells << yesNo(q.value(12).toBool());
        for (int c = 13; c <= 16; ++c)
            cells << q.value(c).toString();
        csv.line(cells);
    }
    // A query that stopped midway shows in lastError, so the read counts as whole only when the
    // row loop ended without an error.
    return read_ = read_ && q.lastError().type() == QSqlError::NoError;
}

bool CsvExport::writeQuestions() {
    CsvFile& csv = *questions_;
    csv.line({"attempt", "position", "id", "kind", "answer", "key", "right", "seconds", "allotment",
              "tags", "note"});
    QSqlQuery q(db_);
    q.setForwardOnly(true);
    // Only positions with a question id above 0 are exported.
    if (!q.exec(QStringLiteral("SELECT attempt_id, position, question_id, category, answer,"
                               " answer_key, is_right, seconds, allotment, tags, note"
                               " FROM positions WHERE question_id > 0"
                               " ORDER BY attempt_id, position")))
        return read_ = false;
    while (q.next()) {
        // Tags are written as their names joined by "; ", and the note goes through textCell
        // because the candidate typed it.
        csv.line({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                  kindName(q.value(3).toInt()), answerLetter(q.value(4).toInt()),
                  answerLetter(q.value(5).toInt()), yesNo(q.value(6).toBool()),
                  q.value(7).toString(), q.value(8).toString(),
                  tagNames(q.value(9).toInt()).join(QStringLiteral("; ")),
                  textCell(q.value(10).toString())});
    }
    return read_ = read_ && q.lastError().type() == QSqlError::NoError;
}

ExportResult CsvExport::finish() {
    // Checks run in order: a file that could not be opened is reported first, then a failed read,
    // then a file whose writes did not all reach it. Only after all of these pass are the targets
    // replaced, so any of these errors leaves every target untouched.
    for (CsvFile* csv : {attempts_.get(), questions_.get()})
        if (!csv->isOpen()) return failed(csv->path(), csv->error());
    if (!read_) return failed(attemptsFile_, QStringLiteral("the history could not be read"));
    for (CsvFile* csv : {attempts_.get(), questions_.get()})
        if (!csv->whole()) return failed(csv->path(), csv->error());
    const Landing landed = landTogether(*attempts_, *questions_);
    if (!landed.ok) return failed(landed.file, landed.why);
    return {true, QStringLiteral("The attempts were written to %1 and their questions to %2.")
                      .arg(QDir::toNativeSeparators(attemptsFile_),
                           QDir::toNativeSeparators(questionsFile_))};
}

ExportResult exportCsv(const QSqlDatabase& db, const QString& attemptsFile) {
    CsvExport run(db, attemptsFile);
    // writeQuestions runs only after writeAttempts read its rows; finish reports the result either
    // way.
    if (run.writeAttempts()) run.writeQuestions();
    return run.finish();
}

} // namespace history
