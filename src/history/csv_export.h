#pragma once
// "Export CSV…": the attempts in one file and, in a second file beside it, every question shown in
// them, for a spreadsheet. Rows are streamed from the database, never gathered in memory.

#include <QSqlDatabase>
#include <QString>

namespace history {

// history.csv -> history-questions.csv
QString questionsFileFor(const QString& attemptsFile);

struct ExportResult {
    bool ok = false;
    QString message; // what the candidate is told either way
};
ExportResult exportCsv(const QSqlDatabase& db, const QString& attemptsFile);

QString sectionName(int testtype); // "GMAT Verbal"
QString answerLetter(int choice);  // "A".."E", empty for none
QString kindName(int category);    // "reasoning", "reading", "grammar"

} // namespace history
