#include "csv_export.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>
#include <QSqlError>
#include <QSqlQuery>
#include <QTextStream>
#include <QVariant>

#include "answers/scoring.h"
#include "attempt_list.h"
#include "csv.h"
#include "error_log.h"

namespace history {

namespace {
const QString kTimeFormat = QStringLiteral("yyyy-MM-dd hh:mm:ss");

QString yesNo(bool b) {
    return b ? QStringLiteral("yes") : QStringLiteral("no");
}

QString levelCell(const QVariant& v) {
    return v.isNull() ? QString() : levelName(static_cast<state::SkillLevel>(v.toInt()));
}

// One file, written whole or not at all.
class CsvFile {
  public:
    explicit CsvFile(const QString& path) : file_(path) {
        if (!file_.open(QIODevice::WriteOnly)) return;
        out_.setDevice(&file_);
        out_.setEncoding(QStringConverter::Utf8);
        out_.setGenerateByteOrderMark(true); // spreadsheets take the file as UTF-8 by it
    }
    bool isOpen() const { return file_.isOpen(); }
    void line(const QStringList& cells) { out_ << csvLine(cells); }
    bool commit() {
        out_.flush();
        return out_.status() == QTextStream::Ok && file_.commit();
    }
    QString error() const { return file_.errorString(); }

  private:
    QSaveFile file_;
    QTextStream out_;
};

bool writeAttempts(const QSqlDatabase& db, CsvFile& csv) {
    csv.line({"attempt", "date", "section", "level", "score", "percentile", "correct", "questions",
              "confirmed", "reading right", "grammar right", "reasoning right", "comparable",
              "pauses", "help", "clock hidden", "ended early at"});
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral(
            "SELECT a.id, a.finished_ms, a.testtype, a.level, a.shown_score, a.percentile,"
            " a.total_right, a.numquestions, a.confirmed, a.reading_right, a.grammar_right,"
            " a.reasoning_right, a.comparable,"
            " (SELECT COUNT(*) FROM log_spans s WHERE s.attempt_id = a.id AND s.kind = 0),"
            " (SELECT COUNT(*) FROM log_spans s WHERE s.attempt_id = a.id AND s.kind = 1),"
            " (SELECT COUNT(*) FROM log_spans s WHERE s.attempt_id = a.id AND s.kind = 2),"
            " a.early_end_position FROM attempts a ORDER BY a.id")))
        return false;
    while (q.next()) {
        QStringList cells{q.value(0).toString()};
        cells << QDateTime::fromMSecsSinceEpoch(q.value(1).toLongLong()).toString(kTimeFormat)
              << sectionName(q.value(2).toInt()) << levelCell(q.value(3));
        for (int c = 4; c <= 11; ++c)
            cells << q.value(c).toString();
        cells << yesNo(q.value(12).toBool());
        for (int c = 13; c <= 16; ++c)
            cells << q.value(c).toString();
        csv.line(cells);
    }
    return q.lastError().type() == QSqlError::NoError;
}

bool writeQuestions(const QSqlDatabase& db, CsvFile& csv) {
    csv.line({"attempt", "position", "id", "kind", "answer", "key", "right", "seconds", "allotment",
              "tags", "note"});
    QSqlQuery q(db);
    q.setForwardOnly(true);
    if (!q.exec(QStringLiteral("SELECT attempt_id, position, question_id, category, answer,"
                               " answer_key, is_right, seconds, allotment, tags, note"
                               " FROM positions WHERE question_id > 0"
                               " ORDER BY attempt_id, position")))
        return false;
    while (q.next()) {
        csv.line({q.value(0).toString(), q.value(1).toString(), q.value(2).toString(),
                  kindName(q.value(3).toInt()), answerLetter(q.value(4).toInt()),
                  answerLetter(q.value(5).toInt()), yesNo(q.value(6).toBool()),
                  q.value(7).toString(), q.value(8).toString(),
                  tagNames(q.value(9).toInt()).join(QStringLiteral("; ")),
                  textCell(q.value(10).toString())});
    }
    return q.lastError().type() == QSqlError::NoError;
}
} // namespace

QString questionsFileFor(const QString& attemptsFile) {
    const QFileInfo info(attemptsFile);
    const QString suffix = info.suffix().isEmpty() ? QStringLiteral("csv") : info.suffix();
    return info.dir().filePath(info.completeBaseName() + QStringLiteral("-questions.") + suffix);
}

QString sectionName(int testtype) {
    static const char* const names[] = {"GMAT Quantitative", "GMAT Verbal", "GRE Math",
                                        "GRE Verbal", "GRE Analytical"};
    return testtype >= 0 && testtype < 5 ? QLatin1String(names[testtype]) : QString();
}

QString answerLetter(int choice) {
    return choice >= 1 && choice <= 5 ? QString(QChar(u'A' + choice - 1)) : QString();
}

QString kindName(int category) {
    return categoryName(static_cast<answers::Category>(category)).toLower();
}

ExportResult exportCsv(const QSqlDatabase& db, const QString& attemptsFile) {
    const QString questionsFile = questionsFileFor(attemptsFile);
    CsvFile attempts(attemptsFile);
    CsvFile questions(questionsFile);
    const auto failed = [](const QString& file, const QString& why) {
        return ExportResult{false, QStringLiteral("The CSV file %1 could not be written: %2.")
                                       .arg(QDir::toNativeSeparators(file), why)};
    };
    if (!attempts.isOpen()) return failed(attemptsFile, attempts.error());
    if (!questions.isOpen()) return failed(questionsFile, questions.error());
    if (!writeAttempts(db, attempts) || !writeQuestions(db, questions))
        return failed(attemptsFile, QStringLiteral("the history could not be read"));
    if (!attempts.commit()) return failed(attemptsFile, attempts.error());
    if (!questions.commit()) return failed(questionsFile, questions.error());
    return {true, QStringLiteral("The attempts were written to %1 and their questions to %2.")
                      .arg(QDir::toNativeSeparators(attemptsFile),
                           QDir::toNativeSeparators(questionsFile))};
}

} // namespace history
