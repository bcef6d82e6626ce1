#include "store.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlError>
#include <QSqlQuery>
#include <QStorageInfo>
#include <atomic>

#include "schema.h"

namespace history {

namespace {
QString newConnectionName() {
    static std::atomic<int> next{0};
    return QStringLiteral("history-%1").arg(next++);
}

// history.sqlite -> history-damaged-2026-12-03-140509.sqlite, numbered if that name is taken.
QString damagedName(const QString& path) {
    const QFileInfo info(path);
    const QString stem = info.completeBaseName() + QStringLiteral("-damaged-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd-hhmmss"));
    const QString suffix = info.suffix().isEmpty() ? QString() : u'.' + info.suffix();
    QString name = info.dir().filePath(stem + suffix);
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = info.dir().filePath(QStringLiteral("%1-%2%3").arg(stem).arg(n).arg(suffix));
    return name;
}
} // namespace

Store::Store(QString path, int waitMs)
    : path_(std::move(path)), connection_(newConnectionName()), waitMs_(waitMs) {}

Store::~Store() {
    close();
}

QSqlDatabase Store::db() const {
    return QSqlDatabase::database(connection_, false);
}

void Store::close() {
    if (QSqlDatabase::contains(connection_)) {
        QSqlDatabase::database(connection_, false).close();
        QSqlDatabase::removeDatabase(connection_);
    }
    open_ = false;
    readOnly_ = false;
    verified_ = false;
}

Outcome Store::open() {
    return explained(openFile());
}

Outcome Store::openFile() {
    close();
    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath()))
        return {Problem::Unwritable,
                QStringLiteral("its folder %1 could not be created")
                    .arg(QDir::toNativeSeparators(info.absolutePath())),
                {}};
    if (info.exists() && !info.isFile())
        return {Problem::Unwritable, QStringLiteral("a folder stands in its place"), {}};
    const Outcome o = connect(false);
    if (o.problem == Problem::Damaged) return restartAfterDamage(o.detail);
    return o;
}

Outcome Store::restartAfterDamage(const QString& detail) {
    close();
    const QString movedTo = moveAside();
    if (movedTo.isEmpty())
        return {Problem::Unwritable,
                QStringLiteral("it is damaged (%1) and could not be moved aside").arg(detail),
                {}};
    const Outcome fresh = connect(false);
    if (!fresh.ok()) return fresh;
    return {Problem::Damaged, detail, movedTo};
}

// SQLite reports some writes on a full disk (growing the shared-memory file, say) as a plain
// I/O error; with no room left on the file's volume, that is what it was.
Outcome Store::explained(Outcome o) const {
    constexpr qint64 kNoRoom = 64 * 1024;
    if (o.problem != Problem::Failed) return o;
    const QStorageInfo volume(QFileInfo(path_).absolutePath());
    if (volume.isValid() && volume.bytesAvailable() < kNoRoom) o.problem = Problem::DiskFull;
    return o;
}

// The file and its write-ahead companions move together: a stale log left beside a new file
// would be replayed into it.
QString Store::moveAside() {
    const QString target = damagedName(path_);
    if (!QFile::rename(path_, target)) return {};
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        const QString from = path_ + QLatin1String(companion);
        if (QFileInfo::exists(from)) QFile::rename(from, target + QLatin1String(companion));
    }
    return target;
}

Outcome Store::connect(bool readOnly) {
    Outcome opened;
    {
        // This handle is gone before close() may remove the connection.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), connection_);
        db.setDatabaseName(path_);
        QString options = QStringLiteral("QSQLITE_BUSY_TIMEOUT=%1").arg(waitMs_);
        if (readOnly) options += QStringLiteral(";QSQLITE_OPEN_READONLY");
        db.setConnectOptions(options);
        if (!db.open()) opened = failure(db.lastError());
    }
    if (!opened.ok()) {
        close();
        return opened;
    }
    open_ = true;
    readOnly_ = readOnly;
    const Outcome o = prepare();
    if (!o.ok() && o.problem != Problem::NewerSchema) close();
    return o;
}

// Reads the version (which finds a file that is no database at all) and brings the file up to
// date. A newer file is reopened read-only and reported as such.
Outcome Store::prepare() {
    int version = 0;
    if (Outcome o = readFirst(QStringLiteral("PRAGMA user_version"), version); !o.ok()) return o;
    if (version > kSchemaVersion && !readOnly_) return reopenReadOnly();
    if (readOnly_) return {};
    // A kill at any moment leaves the write-ahead log whole or ignorable; a full sync makes a
    // committed section survive a power cut as well.
    for (const char* pragma :
         {"PRAGMA journal_mode = WAL", "PRAGMA synchronous = FULL", "PRAGMA foreign_keys = ON"})
        if (Outcome o = exec(QLatin1String(pragma)); !o.ok()) return o;
    if (version == kSchemaVersion) return {};
    if (Outcome o = verify(); !o.ok()) return o;
    return migrate();
}

Outcome Store::reopenReadOnly() {
    close();
    const Outcome o = connect(true);
    return o.ok() ? Outcome{Problem::NewerSchema, {}, {}} : o;
}

// The whole file is read once per opening, before the first write: a check on every opening
// would cost the history window a good part of its time on a long history.
Outcome Store::verify() {
    if (verified_) return {};
    QString verdict;
    if (Outcome o = readFirst(QStringLiteral("PRAGMA quick_check"), verdict); !o.ok()) return o;
    if (verdict != QLatin1String("ok"))
        return {Problem::Damaged, QStringLiteral("integrity check: %1").arg(verdict), {}};
    verified_ = true;
    return {};
}

// The first value of a statement's first row; the statement is finished before returning, so
// it holds no read open on the file.
template <class T> Outcome Store::readFirst(const QString& sql, T& value) {
    QSqlQuery q(db());
    if (!q.exec(sql) || !q.next()) return failure(q.lastError());
    value = q.value(0).value<T>();
    q.finish();
    return {};
}

// Another program starting on the same file may be bringing it up to date as well: the version
// read before counts only once this program holds the write lock, so no step runs twice.
Outcome Store::migrate() {
    if (Outcome o = begin(); !o.ok()) return o;
    int from = 0;
    Outcome o = readFirst(QStringLiteral("PRAGMA user_version"), from);
    if (o.ok() && from > kSchemaVersion) {
        rollback();
        return reopenReadOnly();
    }
    for (const Migration& step : migrations()) {
        if (!o.ok() || step.from < from) continue;
        for (const QString& sql : step.statements)
            if (o.ok()) o = exec(sql);
    }
    if (o.ok() && from < kSchemaVersion)
        o = exec(QStringLiteral("PRAGMA user_version = %1").arg(kSchemaVersion));
    if (o.ok()) o = commit();
    if (!o.ok()) rollback();
    return o;
}

Outcome Store::exec(const QString& sql) {
    QSqlQuery q(db());
    if (!q.exec(sql)) return failure(q.lastError());
    return {};
}

// Immediate: the write lock is taken at once, so a locked file is found before anything is
// written rather than at the commit.
Outcome Store::begin() {
    return exec(QStringLiteral("BEGIN IMMEDIATE"));
}
Outcome Store::commit() {
    return exec(QStringLiteral("COMMIT"));
}
void Store::rollback() {
    exec(QStringLiteral("ROLLBACK"));
}

} // namespace history
