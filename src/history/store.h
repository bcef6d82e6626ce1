#pragma once
// The history's SQLite file: opened (created, checked, brought up to the current schema) once,
// then used by the readers and writers of this folder. A damaged file is moved aside, never
// overwritten; a file from a newer version of the program is opened read-only.

#include <QSqlDatabase>
#include <QString>

#include "problem.h"

namespace history {

class Store {
  public:
    // How long a write waits for another program holding the file before giving up.
    static constexpr int kDefaultWaitMs = 2000;
    explicit Store(QString path, int waitMs = kDefaultWaitMs);
    ~Store();
    Store(const Store&) = delete;
    Store& operator=(const Store&) = delete;

    // Opens the file, creating it and its folder when missing. A damaged file is moved aside and
    // a new one opened: the outcome then says Damaged, and the store is open all the same.
    Outcome open();
    // Moves the open file aside as damaged and starts a new one (damage found after opening).
    Outcome restartAfterDamage(const QString& detail);
    void close();

    bool isOpen() const { return open_; }
    bool readOnly() const { return readOnly_; }
    const QString& path() const { return path_; }
    QSqlDatabase db() const;

    // Runs `write` inside one immediate transaction: all of it is committed, or none. The first
    // write after opening checks the whole file first, so nothing is added to a damaged one.
    template <class Write> Outcome inTransaction(Write&& write);

  private:
    Outcome openFile();
    Outcome connect(bool readOnly);
    Outcome prepare();
    Outcome reopenReadOnly();
    Outcome migrate();
    Outcome verify();
    Outcome exec(const QString& sql);
    template <class T> Outcome readFirst(const QString& sql, T& value);
    Outcome begin();
    Outcome commit();
    void rollback();
    QString moveAside();
    Outcome explained(Outcome o) const;

    QString path_;
    QString connection_;
    int waitMs_;
    bool open_ = false;
    bool readOnly_ = false;
    bool verified_ = false;
};

template <class Write> Outcome Store::inTransaction(Write&& write) {
    if (!open_) return Outcome{Problem::Failed, QStringLiteral("the file is not open"), {}};
    if (readOnly_) return Outcome{Problem::NewerSchema, {}, {}};
    if (Outcome o = verify(); !o.ok()) return explained(o);
    if (Outcome o = begin(); !o.ok()) return explained(o);
    Outcome o = write();
    if (o.ok()) o = commit();
    if (!o.ok()) rollback();
    return explained(o);
}

} // namespace history
