// Faults of the history file met at the end of a section taken through the real program: each
// gives the candidate one message naming the file and the problem, the answer page and Save Test
// work on, and no attempt recorded earlier is lost. The tests run as root, so permission bits
// stop nothing: each fault is one that no user can write through.
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QSqlQuery>
#include <QTableView>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "history/answers_model.h"
#include "history/attempt_reader.h"
#include "history/attempt_view.h"
#include "history/attempt_writer.h"
#include "history/attempts_model.h"
#include "history/history_window.h"
#include "history/practice_history.h"
#include "history/schema.h"
#include "history/store.h"
#include "history_fixture.h"
#include "support/program_run.h"
#include "support/small_disk.h"

namespace {

using fixture::ProgramRun;
using history::Problem;

QByteArray readAll(const QString& path) {
    // An unreadable file reads as empty.
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

bool writeAll(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    // True only when the file opened and every byte was written.
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

// Opens its own Store. It returns -1 when the file cannot be opened or queried, so a failure is
// never mistaken for zero attempts.
int attemptCount(const QString& file) {
    history::Store store(file);
    if (!store.open().ok()) return -1;
    QSqlQuery q(store.db());
    return q.exec(QStringLiteral("SELECT COUNT(*) FROM attempts")) && q.next() ? q.value(0).toInt()
                                                                               : -1;
}

class HistoryFaults : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    QString at(const char* relative) const { return home.filePath(QLatin1String(relative)); }

    // A history holding one section taken before this run.
    void earlierAttempt(const QString& file) {
        // The history may sit in a folder that does not exist yet.
        QDir().mkpath(QFileInfo(file).absolutePath());
        history::Store store(file);
        ASSERT_TRUE(store.open().ok());
        // Kept in the fixture so tests can compare against the earlier section.
        earlier = fixture::finishedSection(QStringLiteral("0110"),
                                           QDateTime(QDate(2026, 11, 2), QTime(18, 30)));
        ASSERT_GT(history::recordAttempt(store, earlier).id, 0);
    }

    // Takes a short section with the history at `file`, ends it, and checks what the candidate
    // sees: one message naming the file and `problem`, the answer page, and Save Test working.
    std::unique_ptr<ProgramRun> sectionExpectingMessage(const QString& file, const char* problem) {
        auto run = std::make_unique<ProgramRun>(at("saved/savetestkelvra.dat"), file);
        run->startSection();
        run->answer(2, 75);
        run->answer(5, 64);
        // Dialogs are expected in order: the end-of-section confirmation, then the history
        // message, both answered.
        run->fake.dialogs.expect("Are you sure you want to end the test section?", ui::kYes);
        run->fake.dialogs.expect(QLatin1String(problem), ui::kOk);
        QTest::mouseClick(run->program->testScreen()->Command1, Qt::LeftButton);
        ProgramRun::settle();
        const auto& shown = run->fake.dialogs.shown;
        int historyBoxes = 0;
        // Only boxes under the history title count. Each must be a warning naming the file in
        // native separators and the problem, and exactly one may appear.
        for (const ui::ShownBox& box : shown) {
            if (box.title != history::kMessageTitle) continue;
            ++historyBoxes;
            EXPECT_EQ(box.icon, ui::Icon::Warning);
            EXPECT_TRUE(box.text.contains(QDir::toNativeSeparators(file)))
                << box.text.toStdString();
            EXPECT_TRUE(box.text.contains(QLatin1String(problem))) << box.text.toStdString();
        }
        EXPECT_EQ(historyBoxes, 1);
        // Any dialog not expected above is collected here.
        EXPECT_TRUE(run->fake.dialogs.unexpected.isEmpty())
            << run->fake.dialogs.unexpected.join(" / ").toStdString();
        EXPECT_TRUE(run->program->answerPage()->isVisible());
        // Opening the explanation page and pressing Save Test must still save the test file,
        // despite the history fault.
        QTest::mouseClick(run->pageButton("exp1"), Qt::LeftButton);
        QTest::mouseClick(run->pageButton("Command3"), Qt::LeftButton);
        EXPECT_EQ(ui::Form::textOf(run->pageButton("Command3")), QStringLiteral("Test Saved"));
        EXPECT_TRUE(QFile::exists(at("saved/savetestkelvra.dat")));
        return run;
    }

    QTemporaryDir home;
    report::FinishedSection earlier;
};

TEST_F(HistoryFaults, NotADatabaseIsMovedAsideAndANewHistoryStarted) {
    const QString file = at("data/history.sqlite");
    QDir().mkpath(at("data"));
    // Repeated text long enough that the file cannot be taken for a database.
    const QByteArray junk = QByteArray("a spreadsheet saved over the history\n").repeated(40);
    ASSERT_TRUE(writeAll(file, junk));
    auto run = sectionExpectingMessage(file, "is damaged");
    const QString text = run->fake.dialogs.shown.back().text;
    // The moved-aside name carries today's date, and exactly one such file is expected.
    const QString today = QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"));
    const QStringList aside = QDir(at("data")).entryList({QStringLiteral("history-damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    EXPECT_TRUE(aside[0].contains(today)) << aside[0].toStdString();
    EXPECT_TRUE(text.contains(aside[0])) << "the message says where it went";
    EXPECT_EQ(readAll(at("data/") + aside[0]), junk) << "moved, never overwritten";
    // Only this run's section is in the new history.
    EXPECT_EQ(attemptCount(file), 1) << "the section went into the new history";
}

TEST_F(HistoryFaults, FailedIntegrityCheckIsMovedAsideWithTheEarlierAttemptsInIt) {
    const QString file = at("data/history.sqlite");
    earlierAttempt(file);
    // Scribble over every page's header but the first: the file still opens, the check fails.
    QByteArray bytes = readAll(file);
    // From the second 4096-byte page on, the first 24 bytes of each page are overwritten. The loop
    // stops while a page start plus 64 bytes is still inside the file.
    for (qsizetype page = 4096; page + 64 < bytes.size(); page += 4096)
        for (int i = 0; i < 24; ++i)
            bytes[page + i] = char(0xA5 ^ i);
    ASSERT_TRUE(writeAll(file, bytes));

    sectionExpectingMessage(file, "is damaged");
    const QStringList aside = QDir(at("data")).entryList({QStringLiteral("history-damaged-*")});
    ASSERT_EQ(aside.size(), 1);
    // The damaged file is moved aside byte for byte, earlier attempt included.
    EXPECT_EQ(readAll(at("data/") + aside[0]), bytes);
    // The new history holds only this run's section; the earlier attempt stays in the file moved
    // aside.
    EXPECT_EQ(attemptCount(file), 1);
}

TEST_F(HistoryFaults, LockedByAnotherProgram) {
    const QString file = at("data/history.sqlite");
    earlierAttempt(file);
    {
        // Another program in the middle of its own write.
        QSqlDatabase other = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "other");
        other.setDatabaseName(file);
        ASSERT_TRUE(other.open());
        QSqlQuery q(other);
        ASSERT_TRUE(q.exec(QStringLiteral("BEGIN IMMEDIATE")));
        ASSERT_TRUE(q.exec(QStringLiteral("UPDATE positions SET note = 'x' WHERE position = 1")));
        auto run = sectionExpectingMessage(file, "is locked");
        // Rolling back leaves the earlier attempt unchanged.
        ASSERT_TRUE(q.exec(QStringLiteral("ROLLBACK")));
        other.close();
    }
    // The connection name is removed only after the handle's block has closed, so no QSqlDatabase
    // still refers to it.
    QSqlDatabase::removeDatabase(QStringLiteral("other"));
    // Only the earlier attempt; the section taken under the lock was not recorded.
    EXPECT_EQ(attemptCount(file), 1);
}

TEST_F(HistoryFaults, FolderThatCannotBeCreatedIsToldOnceEvenWhenTheWindowOpensLater) {
    // A plain file named "profile" stops the data folder from being created.
    ASSERT_TRUE(writeAll(at("profile"), "a file where the data folder should be"));
    const QString file = at("profile/data/history.sqlite");
    auto run = sectionExpectingMessage(file, "cannot be written");
    const std::size_t boxes = run->fake.dialogs.shown.size();
    run->program->history().showWindow();
    // Opening the window after the message adds no box; the fault is shown in the window's status
    // line instead.
    EXPECT_EQ(run->fake.dialogs.shown.size(), boxes) << "the same fault is not told twice";
    history::HistoryWindow* window = run->program->history().window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->status->text().contains(QStringLiteral("could not be created")));
}

// A section that was not recorded is said every time, though the same fault was told already:
// here when the history window was opened before the section.
TEST_F(HistoryFaults, ASectionNotRecordedIsSaidAfterTheSameFaultWasToldOnOpening) {
    ASSERT_TRUE(writeAll(at("profile"), "a file where the data folder should be"));
    const QString file = at("profile/data/history.sqlite");
    ProgramRun run(at("saved/savetestkelvra.dat"), file);
    run.startToIntro();
    run.fake.dialogs.expect(QStringLiteral("cannot be written"), ui::kOk);
    // Opening the history window on the introduction screen raises the fault once, before the
    // section is started.
    QTest::mouseClick(run.program->introScreen().historybutt, Qt::LeftButton);
    QTest::mouseClick(run.program->introScreen().Command4, Qt::LeftButton);
    run.ticks(1);
    run.answer(2, 75);
    run.fake.dialogs.expect(QStringLiteral("Are you sure you want to end the test section?"),
                            ui::kYes);
    run.fake.dialogs.expect(QStringLiteral("This section was not added to the history"), ui::kOk);
    QTest::mouseClick(run.program->testScreen()->Command1, Qt::LeftButton);
    ProgramRun::settle();
    QStringList told;
    for (const ui::ShownBox& box : run.fake.dialogs.shown)
        if (box.title == history::kMessageTitle) told << box.text;
    // Two history boxes: the fault told on opening, then the notice that the section was not
    // added.
    ASSERT_EQ(told.size(), 2) << told.join(" / ").toStdString();
    EXPECT_FALSE(told[0].contains(QStringLiteral("not added")));
    EXPECT_TRUE(told[1].contains(QStringLiteral("This section was not added to the history")));
    EXPECT_TRUE(run.fake.dialogs.unexpected.isEmpty())
        << run.fake.dialogs.unexpected.join(" / ").toStdString();

    // Each section that cannot be added is said, however many.
    ui::FakeDialogs dialogs;
    // A separate PracticeHistory with its own fake dialogs. Each failed record returns 0 and shows
    // its own box.
    history::PracticeHistory again(file, dialogs);
    const auto s = fixture::finishedSection(QStringLiteral("01"), QDateTime::currentDateTime());
    for (int i = 0; i < 2; ++i) {
        dialogs.expect(QStringLiteral("This section was not added to the history"), ui::kOk);
        EXPECT_EQ(again.record(s), 0);
    }
    EXPECT_EQ(dialogs.shown.size(), 2u);
    EXPECT_TRUE(dialogs.unexpected.isEmpty());
}

TEST_F(HistoryFaults, ReadOnlyFileSystem) {
    // A 1 MB tmpfs at `disk`; the test is skipped where it cannot be mounted.
    SmallDisk disk(at("disk"), "size=1m");
    if (!disk.mounted())
        GTEST_SKIP() << "a tmpfs cannot be mounted here (" << disk.error().toStdString() << ")";
    const QString file = at("disk/history.sqlite");
    earlierAttempt(file);
    // The earlier attempt is written before the disk turns read-only.
    ASSERT_TRUE(disk.makeReadOnly());
    sectionExpectingMessage(file, "cannot be written");
}

TEST_F(HistoryFaults, FullDisk) {
    SmallDisk disk(at("disk"), "size=1m");
    if (!disk.mounted())
        GTEST_SKIP() << "a tmpfs cannot be mounted here (" << disk.error().toStdString() << ")";
    const QString file = at("disk/history.sqlite");
    earlierAttempt(file);
    disk.fill();
    sectionExpectingMessage(file, "the disk is full");
    // Space is freed so attemptCount can open the file and count.
    disk.free();
    EXPECT_EQ(attemptCount(file), 1) << "the earlier attempt is kept, the failed one absent";
}

TEST_F(HistoryFaults, NewerSchemaIsLeftAsItIs) {
    const QString file = at("data/history.sqlite");
    earlierAttempt(file);
    {
        history::Store store(file);
        ASSERT_TRUE(store.open().ok());
        // The schema version is set one above the program's own, marking the file as from a newer
        // version.
        QSqlQuery(store.db())
            .exec(QStringLiteral("PRAGMA user_version = %1").arg(history::kSchemaVersion + 1));
    }
    // The file must end the test byte for byte as it is here.
    const QByteArray before = readAll(file);
    auto run = sectionExpectingMessage(file, "newer version");

    // The window shows the earlier attempt, and offers no error log to change.
    run->program->history().showWindow();
    history::HistoryWindow* window = run->program->history().window();
    ASSERT_EQ(window->model()->rowCount(), 1);
    window->table->selectRow(0);
    history::AttemptView* view = window->openSelected();
    ASSERT_NE(view, nullptr);
    // Every cell must be neither checkable nor editable.
    for (int row = 0; row < view->model()->rowCount(); ++row)
        for (int column = 0; column < view->model()->columnCount(); ++column)
            EXPECT_FALSE(view->model()->flags(view->model()->index(row, column)) &
                         (Qt::ItemIsUserCheckable | Qt::ItemIsEditable));
    EXPECT_TRUE(view->status->text().contains(QStringLiteral("newer version")));
    EXPECT_EQ(run->fake.dialogs.unexpected.size(), 0);
    view->close();
    // Destroying the program closes the history before its bytes are compared. No non-empty
    // write-ahead log may be left beside it.
    run.reset();

    EXPECT_EQ(readAll(file), before);
    EXPECT_FALSE(QFile::exists(file + "-wal") && QFileInfo(file + "-wal").size() > 0);
}

} // namespace
