// A writer process killed at random moments while it records sections, many times over: after
// every kill the file passes SQLite's integrity check and holds only whole attempts.
// HISTORY_KILLS=N runs N kills (default 40); HISTORY_KILL_SEED=S repeats a run.
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include "history/attempt_reader.h"
#include "history/store.h"
#include "kill_section.h"
#include "same_section.h"

namespace {

using namespace history;

// Gives the first column of the first row, or an invalid QVariant when the query fails or returns
// no row, which converts to 0.
QVariant single(const QSqlDatabase& db, const QString& sql) {
    QSqlQuery q(db);
    return q.exec(sql) && q.next() ? q.value(0) : QVariant();
}

// Every attempt has all its positions and its whole log, and nothing belongs to no attempt.
void expectOnlyWholeAttempts(const QSqlDatabase& db, const report::FinishedSection& s) {
    // Each check counts violating rows, so 0 means the rule holds.
    const auto count = [&](const char* sql) { return single(db, QLatin1String(sql)).toInt(); };
    EXPECT_EQ(count("SELECT COUNT(*) FROM attempts a WHERE (SELECT COUNT(*) FROM positions p"
                    " WHERE p.attempt_id = a.id) <> a.numquestions"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM positions WHERE attempt_id NOT IN"
                    " (SELECT id FROM attempts)"),
              0);
    // Every stored attempt is the same killSection, so each must have exactly as many spans as its
    // log.
    const int spans = static_cast<int>(s.log.spans().size());
    EXPECT_EQ(single(db, QStringLiteral("SELECT COUNT(*) FROM attempts a WHERE (SELECT COUNT(*)"
                                        " FROM log_spans l WHERE l.attempt_id = a.id) <> %1")
                             .arg(spans))
                  .toInt(),
              0);
    // killSection's eventful log has exactly one clock irregularity.
    EXPECT_EQ(count("SELECT COUNT(*) FROM attempts a WHERE (SELECT COUNT(*) FROM"
                    " clock_irregularities c WHERE c.attempt_id = a.id) <> 1"),
              0);
    EXPECT_EQ(count("SELECT COUNT(*) FROM log_spans WHERE attempt_id NOT IN"
                    " (SELECT id FROM attempts)"),
              0);
}

TEST(KilledWriter, LeavesAWholeFileWithWholeAttempts) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("history.sqlite"));
    // An unset variable gives 40 kills. A seed that is not given is drawn at random and reported
    // by the trace below, so a failing run can be repeated.
    const int kills = qEnvironmentVariableIsSet("HISTORY_KILLS")
                          ? qEnvironmentVariableIntValue("HISTORY_KILLS")
                          : 40;
    const quint32 seed = qEnvironmentVariableIsSet("HISTORY_KILL_SEED")
                             ? quint32(qEnvironmentVariableIntValue("HISTORY_KILL_SEED"))
                             : QRandomGenerator::global()->generate();
    SCOPED_TRACE(::testing::Message() << "HISTORY_KILL_SEED=" << seed);
    QRandomGenerator random(seed);
    const report::FinishedSection written = fixture::killSection();

    int lastCount = 0;
    for (int k = 0; k < kills; ++k) {
        SCOPED_TRACE(k);
        QProcess writer;
        writer.start(QStringLiteral(HISTORY_WRITER), {file});
        ASSERT_TRUE(writer.waitForStarted(5000));
        // The writer prints "ready" only after opening the store, so the wait keeps kills out of
        // its start-up.
        ASSERT_TRUE(writer.waitForReadyRead(10000)) << "the writer did not open the file";
        // The kill lands anywhere in the writes: before, inside or at the end of a transaction.
        QThread::usleep(random.bounded(80000));
        writer.kill();
        ASSERT_TRUE(writer.waitForFinished(5000));
        // A normal exit would mean the writer stopped on its own, for instance after a failed
        // write, and not by the kill.
        ASSERT_EQ(writer.exitStatus(), QProcess::CrashExit) << "killed, not ended";

        Store store(file);
        ASSERT_TRUE(store.open().ok());
        // The store is reopened after each kill, so any recovery runs before the checks.
        EXPECT_EQ(single(store.db(), QStringLiteral("PRAGMA integrity_check")).toString(),
                  QStringLiteral("ok"));
        expectOnlyWholeAttempts(store.db(), written);
        const int count =
            single(store.db(), QStringLiteral("SELECT COUNT(*) FROM attempts")).toInt();
        // Each kill may add attempts but must never remove a committed one, so the count only
        // grows across kills.
        EXPECT_GE(count, lastCount) << "a committed attempt was lost";
        lastCount = count;
        const qint64 last =
            single(store.db(), QStringLiteral("SELECT MAX(id) FROM attempts")).toLongLong();
        // MAX(id) on an empty table is NULL, which reads as 0, so no attempt is compared then.
        if (last > 0) {
            const auto back = readAttempt(store.db(), last);
            ASSERT_TRUE(back.has_value());
            fixture::expectSameSection(*back, written);
        }
        // Stops after the first failing kill, keeping that kill's file as it was.
        if (HasFailure()) break;
    }
    // At least one kill must have come after a commit, or the run tested nothing.
    EXPECT_GT(lastCount, 0) << "the writer never got an attempt in before being killed";
}

} // namespace
