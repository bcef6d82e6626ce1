// Export CSV: cells a spreadsheet reads as they were meant, and both files round-trip to what the
// history holds.
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "history/attempt_reader.h"
#include "history/attempt_writer.h"
#include "history/csv.h"
#include "history/csv_export.h"
#include "history/error_log.h"
#include "history/labels.h"
#include "history/store.h"
#include "history_fixture.h"

namespace {

using namespace history;

// RFC 4180, as a spreadsheet reads it: rows of cells, quoted cells may hold commas, quotes and
// line breaks.
std::vector<QStringList> parseCsv(QString text) {
    // A file that begins with a byte order mark would otherwise carry it into the first header
    // cell, and the check that the header starts with "attempt" would fail.
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    std::vector<QStringList> rows;
    QStringList row;
    QString cell;
    bool quoted = false;
    // Cells build up one character at a time; `quoted` says whether the scan is inside a quoted
    // stretch, where commas and line breaks are cell content.
    for (int i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (quoted) {
            // Inside quotes a doubled quote stands for one literal quote and skips its partner;
            // for example the text `say ""why""` yields `say "why"`.
            if (c == u'"' && i + 1 < text.size() && text[i + 1] == u'"') {
                cell += u'"';
                ++i;
            } else if (c == u'"') {
                quoted = false;
            } else {
                cell += c;
            }
        } else if (c == u'"') {
            quoted = true;
        } else if (c == u',') {
            row << cell;
            cell.clear();
        } else if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') {
            row << cell;
            rows.push_back(row);
            row.clear();
            cell.clear();
            ++i;
        } else {
            cell += c;
        }
    }
    return rows;
}

std::vector<QStringList> readCsv(const QString& path) {
    QFile f(path);
    // An unreadable file gives no rows, so the size assertions fail instead of indexing rows that
    // are not there.
    if (!f.open(QIODevice::ReadOnly)) return {};
    return parseCsv(QString::fromUtf8(f.readAll()));
}

// What a spreadsheet shows of a text cell once it has dropped the apostrophe that kept it text.
QString shownText(const QString& cell) {
    // The apostrophe is dropped only before one of `=`, `+`, `-`, `@`, tab or CR. So `'=1+1` shows
    // as `=1+1`, while `'abc` keeps its apostrophe.
    return cell.startsWith(u'\'') && cell.size() > 1 && QStringLiteral("=+-@\t\r").contains(cell[1])
               ? cell.mid(1)
               : cell;
}

TEST(CsvCells, QuotedWhereNeededAndFormulasKeptAsText) {
    const struct {
        const char* text;
        const char* cell;
    } cases[] = {
        {"plain", "plain"},
        {"a, b", "\"a, b\""},
        {"say \"why\"", "\"say \"\"why\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {"=HYPERLINK(\"http://x\")", "\"'=HYPERLINK(\"\"http://x\"\")\""},
        {"+1", "'+1"},
        {"-2", "'-2"},
        {"@SUM(A1)", "'@SUM(A1)"},
        {"", ""},
    };
    // Each text first passes through textCell, which adds an apostrophe before a leading formula
    // character. quotedCell then quotes the cell and doubles its quotes only when it holds a
    // comma, a quote or a line break. The HYPERLINK case gets both.
    for (const auto& c : cases)
        EXPECT_EQ(quotedCell(textCell(QString::fromUtf8(c.text))), QString::fromUtf8(c.cell))
            << c.text;
    // Cells are joined by commas and only the one holding a comma is quoted; the line ends with CR
    // LF.
    EXPECT_EQ(csvLine({"1", "a,b"}), QStringLiteral("1,\"a,b\"\r\n"));
    // The questions file sits beside the target, with "-questions" put before the extension.
    EXPECT_EQ(questionsFileFor(QStringLiteral("/x/mine.csv")),
              QStringLiteral("/x/mine-questions.csv"));
}

TEST(CsvExport, BothFilesRoundTripToTheHistory) {
    QTemporaryDir dir;
    Store store(dir.filePath(QStringLiteral("history.sqlite")));
    ASSERT_TRUE(store.open().ok());
    auto full = fixture::finishedSection(fixture::kCompletedPattern,
                                         QDateTime(QDate(2026, 12, 3), QTime(14, 5, 9)));
    full.log = fixture::eventfulLog();
    // A second attempt that ends early, with its level chosen by the candidate rather than read
    // from the schedule, so both sources of the level column are checked.
    auto early = fixture::finishedSection(QStringLiteral("0110"),
                                          QDateTime(QDate(2026, 12, 4), QTime(8, 0, 0)));
    early.level = state::SkillLevel::Low; // as chosen on the introduction screen
    early.levelChosen = true;
    const qint64 a = recordAttempt(store, full).id;
    const qint64 b = recordAttempt(store, early).id;
    // The note starts like a formula and holds a comma, quotes, a line break and a non-ASCII
    // letter, so one cell tests quoting, the apostrophe and UTF-8 together.
    const QString note = QStringLiteral("=1+1, \"quoted\"\nsecond line \u00e9");
    int missed = 0;
    for (const auto& r : full.positions)
        if (r.id > 0 && !r.right) missed = r.position;
    ASSERT_GT(missed, 0);
    ASSERT_TRUE(saveErrorEntry(store, a, {missed, Timing | Concept, note}).ok());

    const QString file = dir.filePath(QStringLiteral("out/export.csv"));
    // The export writes into `out`, which must exist first; the next test shows a missing folder
    // is a failure.
    QDir().mkpath(dir.filePath(QStringLiteral("out")));
    const ExportResult r = exportCsv(store.db(), file);
    ASSERT_TRUE(r.ok) << r.message.toStdString();
    EXPECT_TRUE(r.message.contains(QStringLiteral("export-questions.csv")));

    const auto attempts = readCsv(file);
    // One header row plus one row per recorded attempt.
    ASSERT_EQ(attempts.size(), 3u);
    EXPECT_EQ(attempts[0].first(), QStringLiteral("attempt"));
    const QStringList& first = attempts[1];
    ASSERT_EQ(first.size(), attempts[0].size());
    EXPECT_EQ(first[0].toLongLong(), a);
    EXPECT_EQ(first[1], QStringLiteral("2026-12-03 14:05:09"));
    EXPECT_EQ(first[2], QStringLiteral("GMAT Verbal"));
    EXPECT_EQ(first[3], QStringLiteral("Medium or Low")) << "read from the schedule";
    EXPECT_EQ(attempts[2][3], QStringLiteral("Low"));
    EXPECT_EQ(first[4].toInt(), full.score);
    EXPECT_EQ(first[5].toInt(), full.percentile);
    EXPECT_EQ(first[6].toInt(), full.reasoningRight + full.readingRight + full.grammarRight);
    EXPECT_EQ(first[12], QStringLiteral("no")); // paused: not comparable
    EXPECT_EQ(first[13].toInt(), 2);            // pauses
    EXPECT_EQ(attempts[2][16].toInt(), 5);      // the early one ended at question 5

    // Every shown question of both attempts, in order, as stored.
    const auto questions = readCsv(questionsFileFor(file));
    std::vector<QStringList> expected;
    // std::as_const makes both pointers const so they fit one initializer list; `s == &full` then
    // picks which attempt id to expect.
    for (const report::FinishedSection* s : {&std::as_const(full), &std::as_const(early)}) {
        const qint64 id = s == &full ? a : b;
        for (const auto& p : s->positions) {
            if (p.id <= 0) continue;
            // Only the one entry saved above has tags and a note; every other expected row has
            // both cells empty.
            const bool tagged = id == a && p.position == missed;
            expected.push_back({QString::number(id), QString::number(p.position),
                                QString::number(p.id), kindName(static_cast<int>(p.category)),
                                answerLetter(p.answer), answerLetter(p.key), p.right ? "yes" : "no",
                                QString::number(p.seconds), QString::number(p.allotment),
                                tagged ? "timing; concept" : "", tagged ? note : ""});
        }
    }
    // The extra row is the header.
    ASSERT_EQ(questions.size(), expected.size() + 1);
    for (std::size_t i = 0; i < expected.size(); ++i) {
        QStringList row = questions[i + 1];
        // The note is the last column and was written as text with an apostrophe; shownText
        // removes it so the row compares with the note as saved.
        row.last() = shownText(row.last());
        EXPECT_EQ(row, expected[i]) << i;
    }
}

TEST(CsvExport, AFolderThatCannotBeWrittenIsReportedAndLeavesNothing) {
    QTemporaryDir dir;
    Store store(dir.filePath(QStringLiteral("history.sqlite")));
    ASSERT_TRUE(store.open().ok());
    // One attempt, so there are rows to write.
    recordAttempt(store, fixture::finishedSection(QStringLiteral("1"), {}));
    // A plain file named like the folder makes the target path unwritable.
    QFile blocker(dir.filePath(QStringLiteral("notafolder")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString file = dir.filePath(QStringLiteral("notafolder/export.csv"));
    const ExportResult r = exportCsv(store.db(), file);
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("export.csv"))) << r.message.toStdString();
    // The second file is never started after the first one fails.
    EXPECT_FALSE(QFile::exists(questionsFileFor(file)));
}

// Another program adds a section between the two files: neither file has it, and the questions
// are those of the attempts in the attempts file.
TEST(CsvExport, BothFilesComeFromOneSnapshot) {
    QTemporaryDir dir;
    const QString history = dir.filePath(QStringLiteral("history.sqlite"));
    Store store(history);
    ASSERT_TRUE(store.open().ok());
    ASSERT_GT(recordAttempt(store, fixture::finishedSection(QStringLiteral("0110"), {})).id, 0);
    // A second Store on the same file acts as the other program, through its own connection.
    Store other(history);
    ASSERT_TRUE(other.open().ok());

    const QString file = dir.filePath(QStringLiteral("export.csv"));
    {
        // The block ends `run` before the files are read back.
        CsvExport run(store.db(), file);
        ASSERT_TRUE(run.writeAttempts());
        // This attempt is recorded after the attempts file is written and before the questions
        // file.
        ASSERT_GT(recordAttempt(other, fixture::finishedSection(QStringLiteral("1"), {})).id, 0);
        ASSERT_TRUE(run.writeQuestions());
        ASSERT_TRUE(run.finish().ok);
    }
    const auto attempts = readCsv(file);
    const auto questions = readCsv(questionsFileFor(file));
    // Header plus the first attempt only.
    ASSERT_EQ(attempts.size(), 2u);
    ASSERT_GT(questions.size(), 1u);
    // Every question row belongs to the one attempt in the attempts file, so the later attempt's
    // questions are absent too.
    for (std::size_t i = 1; i < questions.size(); ++i)
        EXPECT_EQ(questions[i][0], attempts[1][0]) << i;
}

class CsvTargets : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        ASSERT_TRUE(store.open().ok());
        // Each test starts with one recorded attempt, so the export has rows.
        ASSERT_GT(recordAttempt(store, fixture::finishedSection(QStringLiteral("0110"), {})).id, 0);
    }
    static QByteArray contents(const QString& path) {
        QFile f(path);
        // "(none)" marks a missing file, so it never equals real contents.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("(none)");
    }
    // Exports both files, but the questions' target turns into a folder before they land, as
    // when the disk refuses the second file.
    ExportResult exportWithTheSecondRefused() {
        CsvExport run(store.db(), target);
        EXPECT_TRUE(run.writeAttempts());
        EXPECT_TRUE(run.writeQuestions());
        // The questions file written so far is removed. A folder with a child in it takes its
        // place, so no file can land at that path when finish runs.
        QFile::remove(questionsFileFor(target));
        EXPECT_TRUE(QDir().mkpath(questionsFileFor(target) + QStringLiteral("/inside")));
        return run.finish();
    }
    // `store` is initialised from `dir`, and members are built in declaration order, so `dir` must
    // stay declared first.
    QTemporaryDir dir;
    Store store{dir.filePath(QStringLiteral("history.sqlite"))};
    QString target = dir.filePath(QStringLiteral("mine.csv"));
};

TEST_F(CsvTargets, NeitherFileLandsWhenTheSecondCannot) {
    const ExportResult r = exportWithTheSecondRefused();
    EXPECT_FALSE(r.ok);
    EXPECT_TRUE(r.message.contains(QStringLiteral("mine-questions.csv")))
        << r.message.toStdString();
    EXPECT_FALSE(QFile::exists(target)) << "the first file is taken back";
    // `QDir::Files` skips the folder made at the questions path. Any file starting with "mine"
    // would be a leftover attempts file, questions file or copy.
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("mine*")}, QDir::Files), QStringList());
}

TEST_F(CsvTargets, AnEarlierExportIsLeftAsItWasWhenTheSecondFileCannotLand) {
    ASSERT_TRUE(exportCsv(store.db(), target).ok);
    const QByteArray before = contents(target);
    // A distinct permission set, so the check below can tell whether the earlier file was replaced
    // rather than left in place.
    ASSERT_TRUE(QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner |
                                                  QFile::ReadGroup | QFile::ReadOther));
    // A new attempt makes the second export differ from the first, so unchanged contents prove it
    // did not land.
    ASSERT_GT(recordAttempt(store, fixture::finishedSection(QStringLiteral("1"), {})).id, 0);
    EXPECT_FALSE(exportWithTheSecondRefused().ok);
    EXPECT_EQ(contents(target), before);
    EXPECT_TRUE(QFileInfo(target).permissions() & QFile::ReadOther);
    EXPECT_EQ(QDir(dir.path()).entryList({QStringLiteral("mine*")}, QDir::Files),
              QStringList{QStringLiteral("mine.csv")})
        << "no copy is left beside it";
}

} // namespace
