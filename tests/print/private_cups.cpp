/*
 * Runs a cupsd of its own out of a QTemporaryDir. The constructor checks for cupsd and lpstat,
 * writes four configuration files with each '@' replaced by the folder's path, starts the
 * scheduler in the foreground and polls lpstat until the queue answers. The first failure leaves
 * its reason in whyNot_, which running() reads. The CUPS tools run later (lpstat, cupsaccept,
 * cupsreject) get CUPS_SERVER set to the folder's socket in their own environment only, so they
 * reach this scheduler whatever the test process has set. The destructor stops cupsd with
 * terminate, then kill.
 */
#include "private_cups.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QThread>
#include <csignal>
#include <sys/prctl.h>

namespace {

// Only the scheduler's own folders, no web pages, no browsing, no printcap in /etc.
const char* kFilesConf = R"conf(ServerRoot @/conf
RequestRoot @/spool
TempDir @/spool/tmp
CacheDir @/cache
StateDir @/state
DataDir /usr/share/cups
ServerBin /usr/lib/cups
AccessLog @/log/access_log
ErrorLog @/log/error_log
PageLog @/log/page_log
Printcap @/printcap
FileDevice Yes
)conf";

// The scheduler listens only on a socket file inside the folder, not on a network port; with
// DefaultAuthType None and access allowed to all, the client tools run here without
// authenticating.
const char* kCupsdConf = R"conf(Listen @/cups.sock
LogLevel debug
Browsing No
WebInterface No
DefaultAuthType None
<Location />
Order allow,deny
Allow all
</Location>
<Policy default>
<Limit All>
Order deny,allow
</Limit>
</Policy>
)conf";

// The queue: the default destination, its jobs written to a file.
const char* kPrintersConf = R"conf(<DefaultPrinter verbalcat>
Info Verbalcat test queue
DeviceURI file://@/out/printed.pdf
State Idle
Accepting Yes
Shared No
ErrorPolicy abort-job
</DefaultPrinter>
)conf";

// A PDF printer with A4 and Letter. Qt takes a queue without a PPD for no printer at all, and a
// job needs one filter to be written out: gziptoany (CUPS's own) passes the PDF on unchanged.
const char* kPpd = R"conf(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "VERBALCA.PPD"
*Manufacturer: "Verbalcat"
*Product: "(Test queue)"
*ModelName: "Verbalcat test queue"
*ShortNickName: "Verbalcat test queue"
*NickName: "Verbalcat test queue, PDF to a file"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*cupsVersion: 2.4
*cupsFilter: "application/pdf 0 gziptoany"
*OpenUI *PageSize/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageSize Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Media Size: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]>>setpagedevice"
*PageRegion Letter/US Letter: "<</PageSize[612 792]>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 36 577 806"
*ImageableArea Letter/US Letter: "18 36 594 756"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*PaperDimension Letter/US Letter: "612 792"
)conf";

// Looks in PATH first, then in /usr/sbin and /sbin for when PATH does not include them, which is
// where cupsd is looked for as well.
QString findProgram(const QString& name) {
    const QString found = QStandardPaths::findExecutable(name);
    return found.isEmpty() ? QStandardPaths::findExecutable(
                                 name, {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")})
                           : found;
}

} // namespace

PrivateCups::PrivateCups() {
    // The checks run in order and the first that fails sets the reason; start runs only once the
    // configuration is written, and its own failures also land in whyNot_.
    if (findProgram(QStringLiteral("cupsd")).isEmpty())
        whyNot_ = QStringLiteral("cupsd is not installed (Debian package cups)");
    else if (findProgram(QStringLiteral("lpstat")).isEmpty())
        whyNot_ = QStringLiteral("lpstat is not installed (Debian package cups-client)");
    else if (!dir_.isValid())
        whyNot_ = QStringLiteral("no temporary folder: ") + dir_.errorString();
    else if (writeConfiguration())
        start();
}

PrivateCups::~PrivateCups() {
    // NotRunning also covers a scheduler that was never started. dir_, declared first, is
    // destroyed after cupsd_, so the folder is removed only once the process has been stopped.
    if (cupsd_.state() == QProcess::NotRunning) return;
    cupsd_.terminate();
    // terminate waits up to 10 s before kill, which is given a further 5 s.
    if (!cupsd_.waitForFinished(10000)) {
        cupsd_.kill();
        cupsd_.waitForFinished(5000);
    }
}

QString PrivateCups::path(const char* name) const {
    return dir_.filePath(QLatin1String(name));
}

QString PrivateCups::server() const {
    return path("cups.sock");
}

QString PrivateCups::output() const {
    return path("out/printed.pdf");
}

bool PrivateCups::writeConfiguration() {
    // As root the scheduler runs its filters as the user lp, who must reach the spool.
    QFile::setPermissions(dir_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                           QFileDevice::ExeOwner | QFileDevice::ReadGroup |
                                           QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                           QFileDevice::ExeOther);
    // mkpath also creates missing parents: "conf/ppd" creates conf, which the other configuration
    // files need.
    for (const char* folder : {"conf/ppd", "spool/tmp", "cache", "state", "log", "out"})
        QDir().mkpath(path(folder));
    const struct {
        const char* name;
        const char* text;
    } files[] = {{"conf/cups-files.conf", kFilesConf},
                 {"conf/cupsd.conf", kCupsdConf},
                 {"conf/printers.conf", kPrintersConf},
                 {"conf/ppd/verbalcat.ppd", kPpd}};
    for (const auto& f : files) {
        QFile file(path(f.name));
        // Each '@' becomes the folder's path, so "Listen @/cups.sock" becomes, say, "Listen
        // /tmp/verbalcat-cups-AbC123/cups.sock"; the texts must carry no '@' of their own.
        const QByteArray text = QByteArray(f.text).replace('@', QFile::encodeName(dir_.path()));
        // A short write counts as a failure, just as an open that fails does.
        if (!file.open(QIODevice::WriteOnly) || file.write(text) != text.size()) {
            whyNot_ = QStringLiteral("could not write ") + file.fileName();
            return false;
        }
    }
    return true;
}

bool PrivateCups::start() {
    cupsd_.setProgram(findProgram(QStringLiteral("cupsd")));
    // -f keeps cupsd in the foreground so that QProcess owns it; -c and -s name the two files just
    // written.
    cupsd_.setArguments({QStringLiteral("-f"), QStringLiteral("-c"), path("conf/cupsd.conf"),
                         QStringLiteral("-s"), path("conf/cups-files.conf")});
    cupsd_.setStandardOutputFile(path("log/cupsd.out"));
    // Both streams go to one file: stdout's open truncates it, and stderr appends to it.
    cupsd_.setStandardErrorFile(path("log/cupsd.out"), QIODevice::Append);
    // Should the test process die, the scheduler goes with it.
    cupsd_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
    cupsd_.start();
    if (!cupsd_.waitForStarted(10000)) {
        whyNot_ = QStringLiteral("cupsd could not be started: ") + cupsd_.errorString();
        return false;
    }
    // Polls every 50 ms for at most 20 s; a cupsd that exits early ends the wait at once, with its
    // log in the reason.
    const QDeadlineTimer deadline(20000);
    // lpstat's output is empty when the tool fails, so the loop keeps waiting until the queue is
    // listed or the deadline passes.
    while (!lpstat({QStringLiteral("-p"), QLatin1String(kQueue)}).contains(QLatin1String(kQueue))) {
        if (cupsd_.state() == QProcess::NotRunning || deadline.hasExpired()) {
            whyNot_ = QStringLiteral("cupsd did not start: ") + logTail();
            return false;
        }
        QThread::msleep(50);
    }
    return true;
}

// Runs one of CUPS's tools against this scheduler; false when it did not finish.
bool PrivateCups::runTool(QProcess& p, const QString& program, const QStringList& args) const {
    // The full environment is copied and only CUPS_SERVER is overridden.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("CUPS_SERVER"), server());
    p.setProcessEnvironment(env);
    p.start(findProgram(program), args);
    // The exit code is not checked here: setAccepting checks it, while lpstat only takes the
    // output.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit;
}

QString PrivateCups::lpstat(const QStringList& args) const {
    QProcess p;
    runTool(p, QStringLiteral("lpstat"), args);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

bool PrivateCups::setAccepting(bool accept) {
    QProcess p;
    return runTool(p, accept ? QStringLiteral("cupsaccept") : QStringLiteral("cupsreject"),
                   {QLatin1String(kQueue)}) &&
           p.exitCode() == 0;
}

int PrivateCups::completedJobs() const {
    // One line per completed job, so the newlines count the jobs; a failed run gives empty output
    // and 0.
    return lpstat({QStringLiteral("-W"), QStringLiteral("completed"), QStringLiteral("-o"),
                   QLatin1String(kQueue)})
        .count(QLatin1Char('\n'));
}

bool PrivateCups::waitForCompletedJobs(int count, int ms) {
    const QDeadlineTimer deadline(ms);
    for (;;) {
        // Both the count and a non-empty output file are needed before the wait ends.
        if (completedJobs() >= count && QFileInfo(output()).size() > 0) return true;
        if (deadline.hasExpired()) return false;
        QThread::msleep(50);
    }
}

QString PrivateCups::logTail() const {
    QString text;
    // The last 3000 bytes of cupsd's own output, then of its error log; a file that cannot be
    // opened is skipped.
    for (const char* log : {"log/cupsd.out", "log/error_log"}) {
        QFile f(path(log));
        if (f.open(QIODevice::ReadOnly)) text += QString::fromLocal8Bit(f.readAll().right(3000));
    }
    return text;
}
