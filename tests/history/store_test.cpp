// The history file itself: what a section is stored as and read back as, across a restart, and
// the schema's version, journal and migrations.
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <chrono>
#include <future>
#include <gtest/gtest.h>
#include <map>
#include <thread>

#include "history/attempt_list.h"
#include "history/attempt_reader.h"
#include "history/attempt_writer.h"
#include "history/error_log.h"
#include "history/schema.h"
#include "history/store.h"
#include "history_fixture.h"
#include "same_section.h"

namespace {

using namespace history;

QVariant pragma(const Store& store, const char* name) {
    QSqlQuery q(store.db());
    return q.exec(QStringLiteral("PRAGMA %1").arg(QLatin1String(name))) && q.next() ? q.value(0)
                                                                                    : QVariant();
}

class StoreTest : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }
    QString file() const { return dir.filePath(QStringLiteral("data/history.sqlite")); }
    QTemporaryDir dir;
};

// Each kind of section comes back as it went in, after the file was closed and opened again.
TEST_F(StoreTest, SectionsReadBackFieldByFieldAfterARestart) {
    const QDateTime when(QDate(2026, 12, 3), QTime(14, 5, 9, 250));
    std::vector<report::FinishedSection> sections;
    sections.push_back(fixture::finishedSection(fixture::kCompletedPattern, when));
    sections.back().log = fixture::eventfulLog();
    sections.push_back(fixture::finishedSection(QStringLiteral("0110100"), when.addDays(1)));
    sections.back().fourBands = true;
    sections.push_back(fixture::finishedSection(QString(), when.addDays(2))); // ended at once
    sections.back().level = state::SkillLevel::Low; // as chosen on the introduction screen
    sections.back().levelChosen = true;
    sections.push_back(fixture::finishedSection(QStringLiteral("1"), when.addDays(3)));
    sections.back().level.reset(); // a schedule that is no level's
    sections.back().log = state::SectionLog{};

    std::vector<qint64> ids;
    {
        Store store(file());
        ASSERT_TRUE(store.open().ok());
        for (const auto& s : sections) {
            const Recorded r = recordAttempt(store, s);
            ASSERT_TRUE(r.outcome.ok()) << r.outcome.detail.toStdString();
            ids.push_back(r.id);
        }
    }
    Store again(file());
    ASSERT_TRUE(again.open().ok());
    for (std::size_t i = 0; i < sections.size(); ++i) {
        SCOPED_TRACE(i);
        const auto back = readAttempt(again.db(), ids[i]);
        ASSERT_TRUE(back.has_value());
        fixture::expectSameSection(*back, sections[i]);
    }
    EXPECT_FALSE(readAttempt(again.db(), ids.back() + 1).has_value());
}

TEST_F(StoreTest, NewFileHasTheCurrentSchemaInWriteAheadMode) {
    Store store(file());
    const Outcome o = store.open();
    ASSERT_TRUE(o.ok()) << int(o.problem) << " " << o.detail.toStdString();
    EXPECT_EQ(pragma(store, "user_version").toInt(), kSchemaVersion);
    EXPECT_EQ(pragma(store, "journal_mode").toString(), QStringLiteral("wal"));
    EXPECT_EQ(pragma(store, "foreign_keys").toInt(), 1);
    EXPECT_FALSE(store.readOnly());
}

// An empty file (version 0) is brought up to date; a second open migrates nothing again.
TEST_F(StoreTest, MigratesAnEmptyFileOnceAndKeepsWhatItHolds) {
    QDir().mkpath(dir.filePath(QStringLiteral("data")));
    QFile empty(file());
    ASSERT_TRUE(empty.open(QIODevice::WriteOnly));
    empty.close();
    qint64 id = 0;
    {
        Store store(file());
        ASSERT_TRUE(store.open().ok());
        id = recordAttempt(store, fixture::finishedSection(QStringLiteral("10"), {})).id;
        ASSERT_GT(id, 0);
    }
    Store store(file());
    ASSERT_TRUE(store.open().ok());
    EXPECT_EQ(pragma(store, "user_version").toInt(), kSchemaVersion);
    EXPECT_TRUE(readAttempt(store.db(), id).has_value());
}

// A file the program wrote at schema version 1 (tests/history/data/history-v1.sqlite): three
// attempts, the first with a section log, and error log entries on two of them.
struct FirstVersionFile {
    static QString path() { return QStringLiteral(VERBALCAT_HISTORY_DATA "/history-v1.sqlite"); }
    // The sections it holds, as the test fixture made them, in the order of their ids.
    static std::vector<report::FinishedSection> sections() {
        const struct {
            QString pattern;
            qint64 finishedMs;
        } made[] = {{fixture::kCompletedPattern, 1790845200000},
                    {QStringLiteral("0110100"), 1790965800000},
                    {QStringLiteral("1101"), 1791011700000}};
        std::vector<report::FinishedSection> out;
        for (const auto& m : made) {
            out.push_back(fixture::finishedSection(m.pattern, {}));
            out.back().finishedAt = QDateTime::fromMSecsSinceEpoch(m.finishedMs);
        }
        out[0].log = fixture::eventfulLog();
        return out;
    }
    static std::vector<int> misses(const report::FinishedSection& s) {
        std::vector<int> out;
        for (const auto& r : s.positions)
            if (r.id > 0 && !r.right) out.push_back(r.position);
        return out;
    }
    // Its error log, by attempt id: the first two misses of the first attempt, the first of the
    // second.
    static std::map<std::pair<qint64, int>, ErrorEntry> entries() {
        const auto s = sections();
        const int a1 = misses(s[0])[0], a2 = misses(s[0])[1], b1 = misses(s[1])[0];
        return {{{1, a1},
                 {a1, Timing | Concept, QStringLiteral("ran out, then guessed = wrong \u00e9")}},
                {{1, a2}, {a2, Careless, {}}},
                {{2, b1}, {b1, Misread, QStringLiteral("read \"not\" as \"now\"")}}};
    }
};

TEST_F(StoreTest, AFileOfTheFirstVersionKeepsEverythingItHolds) {
    QDir().mkpath(dir.filePath(QStringLiteral("data")));
    ASSERT_TRUE(QFile::copy(FirstVersionFile::path(), file()));
    ASSERT_TRUE(QFile::setPermissions(file(), QFile::ReadOwner | QFile::WriteOwner));
    Store store(file());
    ASSERT_TRUE(store.open().ok());
    EXPECT_EQ(pragma(store, "user_version").toInt(), kSchemaVersion);

    const auto sections = FirstVersionFile::sections();
    const auto entries = FirstVersionFile::entries();
    int misses[3] = {}, tagged[3][kTags.size()] = {};
    for (qint64 id = 1; id <= 3; ++id) {
        SCOPED_TRACE(id);
        const auto back = readAttempt(store.db(), id);
        ASSERT_TRUE(back.has_value());
        fixture::expectSameSection(*back, sections[id - 1]);
        // The level was read from the schedule Medium and Low share: it is named as both.
        EXPECT_FALSE(back->levelChosen);
        EXPECT_TRUE(attemptHeadline(*back).contains(QStringLiteral("GMAT Verbal, Medium or Low")));
        for (const ErrorEntry& e : errorEntries(store.db(), id)) {
            const auto it = entries.find({id, e.position});
            const ErrorEntry expected =
                it == entries.end() ? ErrorEntry{e.position, 0, {}} : it->second;
            EXPECT_EQ(e.tags, expected.tags) << e.position;
            EXPECT_EQ(e.note, expected.note) << e.position;
        }
        for (const auto& r : back->positions) {
            if (r.id <= 0 || r.right) continue;
            const int c = static_cast<int>(r.category);
            ++misses[c];
            const auto it = entries.find({id, r.position});
            for (std::size_t t = 0; t < kTags.size(); ++t)
                tagged[c][t] += it != entries.end() && (it->second.tags & kTags[t]);
        }
    }
    for (const CategoryTotals& t : categoryTotals(store.db())) {
        const int c = static_cast<int>(t.category);
        EXPECT_EQ(t.misses, misses[c]) << c;
        for (std::size_t i = 0; i < kTags.size(); ++i)
            EXPECT_EQ(t.tagged[i], tagged[c][i]) << c << " " << i;
    }
    for (const AttemptRow& row : attemptPage(store.db(), Column::Date, Qt::AscendingOrder, 0, 10))
        EXPECT_EQ(cellText(row, Column::Level), QStringLiteral("Medium or Low"));

    // New attempts keep the level chosen.
    auto low =
        fixture::finishedSection(QStringLiteral("10"), QDateTime(QDate(2026, 10, 4), QTime(20, 0)));
    low.level = state::SkillLevel::Low;
    low.levelChosen = true;
    const qint64 id = recordAttempt(store, low).id;
    ASSERT_EQ(id, 4);
    fixture::expectSameSection(*readAttempt(store.db(), id), low);
    EXPECT_EQ(cellText(attemptPage(store.db(), Column::Date, Qt::DescendingOrder, 0, 1)[0],
                       Column::Level),
              QStringLiteral("Low"));
}

// Every migration starts where the one before it ended, from version 0 up to the current one.
TEST(Schema, MigrationsChainFromTheFirstVersion) {
    int version = 0;
    for (const Migration& m : migrations()) {
        EXPECT_EQ(m.from, version);
        EXPECT_FALSE(m.statements.isEmpty());
        version = m.from + 1;
    }
    EXPECT_EQ(version, kSchemaVersion);
}

// Two programs starting on a new file at once: the one that waits for the other's migration
// finds the file up to date when it gets the lock, and runs no step a second time.
TEST_F(StoreTest, ASecondProgramStartingOnANewFileFindsTheFirstOnesMigration) {
    QDir().mkpath(dir.filePath(QStringLiteral("data")));
    std::promise<void> migrating;
    bool firstRan = true;
    std::thread first([&] {
        const QString name = QStringLiteral("first program");
        {
            // The first program between the BEGIN and the COMMIT of its migration.
            QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
            db.setDatabaseName(file());
            QSqlQuery q(db);
            firstRan = db.open() && q.exec(QStringLiteral("PRAGMA journal_mode = WAL")) &&
                       q.exec(QStringLiteral("BEGIN IMMEDIATE"));
            for (const Migration& m : migrations())
                for (const QString& sql : m.statements)
                    firstRan = firstRan && q.exec(sql);
            firstRan =
                firstRan && q.exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
            migrating.set_value();
            std::this_thread::sleep_for(std::chrono::milliseconds(1500));
            firstRan = firstRan && q.exec(QStringLiteral("COMMIT"));
        }
        QSqlDatabase::removeDatabase(name);
    });
    migrating.get_future().wait();
    Store second(file(), 20000);
    const Outcome o = second.open();
    first.join();
    ASSERT_TRUE(firstRan);
    EXPECT_TRUE(o.ok()) << int(o.problem) << " " << o.detail.toStdString();
    EXPECT_EQ(pragma(second, "user_version").toInt(), kSchemaVersion);
    EXPECT_GT(recordAttempt(second, fixture::finishedSection(QStringLiteral("1"), {})).id, 0);
}

// A file from a newer program is read as it is and never written.
TEST_F(StoreTest, NewerSchemaOpensReadOnlyAndIsNotChanged) {
    qint64 id = 0;
    {
        Store store(file());
        ASSERT_TRUE(store.open().ok());
        id = recordAttempt(store, fixture::finishedSection(QStringLiteral("1"), {})).id;
        QSqlQuery(store.db())
            .exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion + 1));
    }
    QFile f(file());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray before = f.readAll();
    f.close();

    Store store(file());
    EXPECT_EQ(store.open().problem, Problem::NewerSchema);
    ASSERT_TRUE(store.isOpen());
    EXPECT_TRUE(store.readOnly());
    EXPECT_TRUE(readAttempt(store.db(), id).has_value());
    const Recorded r = recordAttempt(store, fixture::finishedSection(QStringLiteral("0"), {}));
    EXPECT_EQ(r.outcome.problem, Problem::NewerSchema);
    EXPECT_EQ(r.id, 0);
    store.close();
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), before);
}

// A reviewed saved test keeps ids, answers and times but no date: it finds its own attempt. A
// section opened from the history finds itself even among attempts with the same answers.
TEST_F(StoreTest, AttemptOfFindsWhereASectionWasRecorded) {
    Store store(file());
    ASSERT_TRUE(store.open().ok());
    const auto taken =
        fixture::finishedSection(QStringLiteral("1101"), QDateTime::currentDateTime());
    recordAttempt(store, fixture::finishedSection(QStringLiteral("0000"), {}));
    const qint64 id = recordAttempt(store, taken).id;
    recordAttempt(store, fixture::finishedSection(QStringLiteral("1111"), {}));

    report::FinishedSection reviewed = taken;
    reviewed.finishedAt = QDateTime::currentDateTime().addDays(30);
    reviewed.log = state::SectionLog{};
    reviewed.positions[0].abilityAfter += 1e-12; // the saved file rounds the ability
    EXPECT_EQ(attemptOf(store.db(), reviewed), id);

    report::FinishedSection again = taken;
    again.finishedAt = taken.finishedAt.addDays(2);
    const qint64 later = recordAttempt(store, again).id;
    EXPECT_EQ(attemptOf(store.db(), taken), id);
    EXPECT_EQ(attemptOf(store.db(), again), later);
    EXPECT_EQ(attemptOf(store.db(), reviewed), later) << "without a time, the latest";

    reviewed.positions[1].answer = reviewed.positions[1].answer % 5 + 1;
    EXPECT_EQ(attemptOf(store.db(), reviewed), 0);
}

} // namespace
