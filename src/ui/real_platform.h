#pragma once
// The platform services on the real machine.

#include "platform.h"

#include <QElapsedTimer>
#include <functional>
#include <memory>

class QPixmap;

namespace ui {

// Seconds since the machine started, the time it was suspended included (Linux's boot-time
// clock); where there is none, the monotonic clock.
double secondsSinceBoot();

// Local seconds since midnight read once at start, then advanced by the seconds since boot, so
// a change of the computer's clock or a summer-time jump never moves the section clock, and the
// time the machine spends suspended counts as time of the section.
class RealClock : public Clock {
  public:
    using Source = std::function<double()>; // seconds
    RealClock();                            // the machine's wall clock and secondsSinceBoot
    RealClock(Source wallSecondsSinceMidnight, Source secondsSinceBoot);
    float secondsSinceMidnight() override;

  private:
    Source sinceBoot_;
    double wallAtStart_ = 0;
    double bootAtStart_ = 0;
};

class QtDialogs : public Dialogs {
  public:
    int message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                Buttons buttons, DefaultButton preferred = DefaultButton::First) override;
    void beep() override;
};

class QtScreen : public Screen {
  public:
    int widthTwips() override;
};

class QtProgramEnd : public ProgramEnd {
  public:
    void quit() override;
};

class DesktopLauncher : public Launcher {
  public:
    bool openUrl(const QUrl& url) override;
};

// Why the print spooler refused the last job this thread handed it; empty when it took it. Qt
// does not pass the spooler's answer on, so a refused page would otherwise pass for printed.
QString spoolerRefusal();

// The default printer; with none, a PDF in the documents folder and a message naming it.
class QtPrinter : public Printer {
  public:
    using HasPrinter = std::function<bool()>;
    using Folder = std::function<QString()>;
    QtPrinter(); // the machine's default printer and documents folder
    QtPrinter(HasPrinter hasPrinter, Folder pdfFolder);
    PrintResult printWindow(QWidget* window) override;

  private:
    PrintResult printToPdf(const QPixmap& image);
    HasPrinter hasPrinter_;
    Folder pdfFolder_;
};

class StandardPaths : public Paths {
  public:
    QString savedTestFile() override;
    QString historyFile() override;
};

std::unique_ptr<Timer> makeQtTimer();

// All real services together, for main.
class RealPlatform {
  public:
    Platform platform();

  private:
    RealClock clock_;
    QtDialogs dialogs_;
    QtScreen screen_;
    QtProgramEnd end_;
    DesktopLauncher launcher_;
    QtPrinter printer_;
    StandardPaths paths_;
};

} // namespace ui
