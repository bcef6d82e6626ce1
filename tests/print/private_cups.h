#pragma once
// A CUPS scheduler of the test's own: configuration, spool, logs and socket in a temporary
// folder, and one queue, "verbalcat", the default destination, whose jobs land unchanged (as
// the PDF Qt sends) in a file. Works as root (CI) and as a normal user. The scheduler is
// stopped and its folder removed when the object goes, and it dies with the test process if
// that ends first.

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

class PrivateCups {
  public:
    static constexpr const char* kQueue = "verbalcat";

    PrivateCups(); // starts the scheduler and waits until it answers
    ~PrivateCups();
    PrivateCups(const PrivateCups&) = delete;
    PrivateCups& operator=(const PrivateCups&) = delete;

    bool running() const { return whyNot_.isEmpty(); }
    QString whyNot() const { return whyNot_; } // why the scheduler could not be started
    QString server() const;                    // for CUPS_SERVER
    QString output() const;                    // the file the last job landed in

    // Makes the queue take or refuse new jobs (cupsaccept, cupsreject).
    bool setAccepting(bool accept);
    // How many jobs the queue has completed.
    int completedJobs() const;
    // Waits until `count` jobs are completed; false after `ms` milliseconds.
    bool waitForCompletedJobs(int count, int ms);
    // The end of the scheduler's log, to show with a failure.
    QString logTail() const;

  private:
    QString path(const char* name) const;
    bool writeConfiguration();
    bool start();
    QString lpstat(const QStringList& args) const;
    bool runTool(QProcess& p, const QString& program, const QStringList& args) const;

    QTemporaryDir dir_{QStringLiteral("/tmp/verbalcat-cups-XXXXXX")}; // short: a socket's path
    QProcess cupsd_;
    QString whyNot_;
};
