#pragma once
// The program's view of the machine: one small interface per platform need. Each has a real
// implementation (real_platform.h) and a fake for tests (fake_platform.h).

#include <QString>
#include <QUrl>
#include <functional>
#include <memory>

class QWidget;

namespace ui {

// Seconds since local midnight, single precision, wrapping to 0 at midnight.
class Clock {
public:
    virtual ~Clock() = default;
    virtual float secondsSinceMidnight() = 0;
};

enum class Icon { Information, Question, Warning };
enum class Buttons { Ok, YesNo };
inline constexpr int kOk = 1;
inline constexpr int kYes = 6;
inline constexpr int kNo = 7;

// The button Return presses in a box: its first (OK or Yes), or No where a Return meant for the
// window behind, which presses Next Question there, would otherwise lose the candidate's work.
enum class DefaultButton { First, No };

// The answer Return gives in a box with these buttons.
inline int defaultAnswer(Buttons buttons, DefaultButton preferred) {
    if (buttons == Buttons::Ok) return kOk;
    return preferred == DefaultButton::No ? kNo : kYes;
}

// Modal message boxes and the beep. A box returns 1 (OK), 6 (Yes) or 7 (No). It is drawn in the
// program's font at the scale of the window that opens it.
class Dialogs {
public:
    virtual ~Dialogs() = default;
    virtual int message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                        Buttons buttons, DefaultButton preferred = DefaultButton::First) = 0;
    virtual void beep() = 0;
};

// A periodic timer. The real one is a QTimer; the fake never fires by itself.
class Timer {
public:
    virtual ~Timer() = default;
    virtual void setInterval(int ms) = 0;
    virtual void start() = 0;
    virtual void stop() = 0;
    virtual bool isActive() const = 0;
    virtual void onTimeout(std::function<void()> handler) = 0;
};

class Screen {
public:
    virtual ~Screen() = default;
    virtual int widthTwips() = 0;
};

class ProgramEnd {
public:
    virtual ~ProgramEnd() = default;
    virtual void quit() = 0; // close every window and end the event loop
};

class Launcher {
public:
    virtual ~Launcher() = default;
    virtual bool openUrl(const QUrl& url) = 0; // never through a shell
};

struct PrintResult {
    bool ok = false;
    QString message; // what the candidate is told: where a PDF went, or why printing failed
};

class Printer {
public:
    virtual ~Printer() = default;
    virtual PrintResult printWindow(QWidget* window) = 0; // the window's image on one page
};

class Paths {
public:
    virtual ~Paths() = default;
    virtual QString savedTestFile() = 0; // the one saved-test file
    virtual QString historyFile() = 0;   // the practice history, beside the saved test
};

// Everything a window may ask of the machine, handed to each window by main (or by a test).
struct Platform {
    Clock& clock;
    Dialogs& dialogs;
    Screen& screen;
    ProgramEnd& end;
    Launcher& launcher;
    Printer& printer;
    Paths& paths;
    std::function<std::unique_ptr<Timer>()> makeTimer;
};

} // namespace ui
