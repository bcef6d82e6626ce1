#include "real_platform.h"

#include <QApplication>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>
#include <QMessageBox>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QScreen>
#include <QStandardPaths>
#include <QStyle>
#include <QTime>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cmath>
#include <ctime>

#include "form.h"

namespace ui {

namespace {
double wallNow() {
    return QTime::currentTime().msecsSinceStartOfDay() / 1000.0;
}
} // namespace

double secondsSinceBoot() {
#ifdef CLOCK_BOOTTIME
    // The monotonic clock stops while the machine sleeps; a section left open over a suspend
    // would get the time asleep for free. The boot-time clock keeps counting through it.
    timespec now{};
    if (clock_gettime(CLOCK_BOOTTIME, &now) == 0) return double(now.tv_sec) + now.tv_nsec / 1e9;
#endif
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

RealClock::RealClock() : RealClock(wallNow, secondsSinceBoot) {}

RealClock::RealClock(Source wall, Source sinceBoot)
    : sinceBoot_(std::move(sinceBoot)), wallAtStart_(wall()), bootAtStart_(sinceBoot_()) {}

float RealClock::secondsSinceMidnight() {
    // Never before the start, whatever a source does.
    const double advanced = std::max(0.0, sinceBoot_() - bootAtStart_);
    return static_cast<float>(std::fmod(wallAtStart_ + advanced, 86400.0));
}

namespace {
// The design's message boxes use the system font the windows use, 8.25 points.
constexpr double kBoxPoints = 8.25;

QMessageBox::Icon boxIcon(Icon icon) {
    return icon == Icon::Question  ? QMessageBox::Question
           : icon == Icon::Warning ? QMessageBox::Warning
                                   : QMessageBox::Information;
}

QStyle::StandardPixmap iconPicture(Icon icon) {
    return icon == Icon::Question  ? QStyle::SP_MessageBoxQuestion
           : icon == Icon::Warning ? QStyle::SP_MessageBoxWarning
                                   : QStyle::SP_MessageBoxInformation;
}

// A box opened by one of the program's windows takes that window's font and scale, so that on a
// large screen it is not a small box of system-sized text beside a scaled-up window.
void matchWindow(QMessageBox& box, const QWidget* parent, Icon icon) {
    const auto* form = qobject_cast<const Form*>(parent);
    if (!form) return;
    box.setFont(form->scaledFont(kBoxPoints));
    if (form->scale() <= 1.0) return;
    const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    const int scaled = qRound(side * form->scale());
    // The style may not hold the picture that large: it is drawn larger rather than left small.
    const QPixmap picture =
        box.style()->standardIcon(iconPicture(icon), nullptr, &box).pixmap(scaled);
    box.setIconPixmap(
        picture.scaled(scaled, scaled, Qt::KeepAspectRatio, Qt::SmoothTransformation));
}
} // namespace

int QtDialogs::message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                       Buttons buttons, DefaultButton preferred) {
    QMessageBox box(parent);
    box.setText(text);
    box.setWindowTitle(title);
    // A box without a title is still named for a screen reader.
    if (title.isEmpty()) box.setAccessibleName(text.simplified());
    box.setIcon(boxIcon(icon));
    matchWindow(box, parent, icon);
    if (buttons == Buttons::YesNo) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(preferred == DefaultButton::No ? QMessageBox::No : QMessageBox::Yes);
        return box.exec() == QMessageBox::Yes ? kYes : kNo;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
    return kOk;
}

void QtDialogs::beep() {
    QApplication::beep();
}

int QtScreen::widthTwips() {
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->geometry().width() * 15 : 12000;
}

void QtProgramEnd::quit() {
    QApplication::closeAllWindows();
    QApplication::quit();
}

bool DesktopLauncher::openUrl(const QUrl& url) {
    return QDesktopServices::openUrl(url);
}

namespace {
// Draws the image as large as the page allows, keeping its proportions.
bool paintPage(QPrinter& printer, const QPixmap& image) {
    QPainter painter;
    if (!painter.begin(&printer)) return false;
    const QRect page = painter.viewport();
    QSize size = image.size();
    size.scale(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(image.rect());
    painter.drawPixmap(0, 0, image);
    return painter.end();
}

// A new file name in the folder; prints within the same second do not overwrite each other.
QString freshPdfName(const QDir& folder) {
    const QString stem = QStringLiteral("printout-") +
                         QDateTime::currentDateTime().toString(QStringLiteral("yyyyMMdd-hhmmss"));
    QString name = folder.filePath(stem + QStringLiteral(".pdf"));
    for (int n = 2; QFileInfo::exists(name); ++n)
        name = folder.filePath(stem + QStringLiteral("-%1.pdf").arg(n));
    return name;
}
} // namespace

QtPrinter::QtPrinter()
    : QtPrinter(
          [] { return !QPrinterInfo::defaultPrinter().isNull(); },
          [] { return QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation); }) {}

QtPrinter::QtPrinter(HasPrinter hasPrinter, Folder pdfFolder)
    : hasPrinter_(std::move(hasPrinter)), pdfFolder_(std::move(pdfFolder)) {}

// The spooler's answer to the last request of this thread, which for a page just printed is its
// job. The CUPS library is the one Qt's print support has loaded to send the page: linking it
// into the program would load it, and the twenty libraries it needs, at every start.
QString spoolerRefusal() {
    constexpr int kLastSuccessStatus = 0x0007; // IPP's successful-ok-events-complete
    QLibrary cups(QStringLiteral("cups"), 2);
    const auto lastError = reinterpret_cast<int (*)()>(cups.resolve("cupsLastError"));
    const auto lastErrorText =
        reinterpret_cast<const char* (*)()>(cups.resolve("cupsLastErrorString"));
    if (!lastError || !lastErrorText || lastError() <= kLastSuccessStatus) return {};
    return QString::fromLocal8Bit(lastErrorText());
}

PrintResult QtPrinter::printWindow(QWidget* window) {
    const QPixmap image = window->grab();
    if (image.isNull())
        return {false, QStringLiteral("The page could not be printed: the window shows nothing.")};
    if (!hasPrinter_()) return printToPdf(image);
    QPrinter printer(QPrinter::HighResolution);
    if (!paintPage(printer, image))
        return {false, QStringLiteral("The page could not be printed: the printer could not be "
                                      "opened.")};
    // Qt hands the page to the spooler when the painter ends.
    if (const QString refusal = spoolerRefusal(); !refusal.isEmpty())
        return {false, QStringLiteral("The page could not be printed: the printer %1 refused it "
                                      "(%2).")
                           .arg(printer.printerName(), refusal)};
    return {true, {}};
}

PrintResult QtPrinter::printToPdf(const QPixmap& image) {
    QString folder = pdfFolder_();
    if (folder.isEmpty()) folder = QDir::homePath();
    if (!QDir().mkpath(folder))
        return {false, QStringLiteral("No printer is available, and the page could not be saved "
                                      "as a PDF: the folder %1 could not be created.")
                           .arg(QDir::toNativeSeparators(folder))};
    const QString pdf = freshPdfName(QDir(folder));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(pdf);
    if (!paintPage(printer, image) || QFileInfo(pdf).size() == 0) {
        QFile::remove(pdf);
        return {false, QStringLiteral("No printer is available, and the page could not be saved "
                                      "as a PDF in %1.")
                           .arg(QDir::toNativeSeparators(folder))};
    }
    return {true, QStringLiteral("No printer is available. The page was saved as %1")
                      .arg(QDir::toNativeSeparators(pdf))};
}

QString StandardPaths::savedTestFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("savetestkelvra.dat"));
}

QString StandardPaths::historyFile() {
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation))
        .filePath(QStringLiteral("history.sqlite"));
}

namespace {
class QtTimer : public Timer {
  public:
    QtTimer() { timer_.setTimerType(Qt::PreciseTimer); }
    void setInterval(int ms) override { timer_.setInterval(ms); }
    void start() override { timer_.start(); }
    void stop() override { timer_.stop(); }
    bool isActive() const override { return timer_.isActive(); }
    void onTimeout(std::function<void()> handler) override {
        QObject::connect(&timer_, &QTimer::timeout, std::move(handler));
    }

  private:
    QTimer timer_;
};
} // namespace

std::unique_ptr<Timer> makeQtTimer() {
    return std::make_unique<QtTimer>();
}

Platform RealPlatform::platform() {
    return Platform{clock_, dialogs_, screen_, end_, launcher_, printer_, paths_, makeQtTimer};
}

} // namespace ui
