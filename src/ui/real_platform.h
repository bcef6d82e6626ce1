#pragma once
// The platform services on the real machine.

#include "platform.h"

#include <QElapsedTimer>
#include <functional>
#include <memory>

class QPixmap;

namespace ui {

// Local seconds since midnight read once at start, then advanced by a monotonic source, so a
// change of the computer's clock or a summer-time jump never moves the section clock.
class RealClock : public Clock {
public:
    using Source = std::function<double()>; // seconds
    RealClock();                            // wall clock and monotonic clock of the machine
    RealClock(Source wallSecondsSinceMidnight, Source monotonicSeconds);
    float secondsSinceMidnight() override;

private:
    Source monotonic_;
    double wallAtStart_ = 0;
    double monoAtStart_ = 0;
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
