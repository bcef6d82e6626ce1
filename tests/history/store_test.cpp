// The history file itself: what a section is stored as and read back as, across a restart, and
// the schema's version, journal and migrations.
#include <QDir>
#include <QFile>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "history/attempt_reader.h"
#include "history/attempt_writer.h"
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
    sections.push_back(fixture::finishedSection(QString(), when.addDays(2))); // ended at once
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
