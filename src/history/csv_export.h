#pragma once
// "Export CSV…": the attempts in one file and, in a second file beside it, every question shown in
// them, for a spreadsheet. Both are read from one snapshot of the history, so they agree even when
// another program adds a section meanwhile, and they land together or not at all. Rows are
// streamed from the database, never gathered in memory.

#include <QSqlDatabase>
#include <QString>
#include <memory>

namespace history {

class CsvFile;

// history.csv -> history-questions.csv
QString questionsFileFor(const QString& attemptsFile);

struct ExportResult {
    bool ok = false;
    QString message; // what the candidate is told either way
};
ExportResult exportCsv(const QSqlDatabase& db, const QString& attemptsFile);

// The export's steps, each run once and in this order (exportCsv runs them all; a test acts
// between them). The snapshot is held from construction to destruction.
class CsvExport {
  public:
    CsvExport(QSqlDatabase db, const QString& attemptsFile);
    ~CsvExport();
    CsvExport(const CsvExport&) = delete;
    CsvExport& operator=(const CsvExport&) = delete;

    // Each writes its file beside its target; false when the history could not be read.
    bool writeAttempts();
    bool writeQuestions();
    // Puts both files in place, or neither: a target that was there is then left as it was.
    ExportResult finish();

  private:
    QSqlDatabase db_;
    QString attemptsFile_;
    QString questionsFile_;
    bool snapshot_ = false;
    bool read_ = true; // every query so far read the history whole
    std::unique_ptr<CsvFile> attempts_;
    std::unique_ptr<CsvFile> questions_;
};

} // namespace history
