#pragma once
// Test doubles for the platform services. They record what they were asked; a message box
// nobody told them to expect is recorded as unexpected, and fixtures fail on it.

#include "platform.h"

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

namespace ui {

class FakeClock : public Clock {
public:
    float secondsSinceMidnight() override { return static_cast<float>(now_); }
    double now() const { return now_; }
    // Sets the reading; moving backwards is allowed only as a wrap past midnight.
    void set(double seconds) { now_ = seconds; }
    // Advances by s seconds, wrapping at midnight as the real clock does.
    void advance(double s);

private:
    double now_ = 36000; // 10:00
};

struct ShownBox {
    QString text, title;
    Icon icon;
    Buttons buttons;
    int answer;
    int defaultAnswer; // what Return would have answered
};

class FakeDialogs : public Dialogs {
public:
    // The next box whose text contains `textPart` answers `answer`; boxes are matched in order.
    void expect(const QString& textPart, int answer);
    int message(QWidget* parent, const QString& text, const QString& title, Icon icon,
                Buttons buttons, DefaultButton preferred = DefaultButton::First) override;
    void beep() override { ++beeps; }

    // Called while a box is "open", as a nested event loop would deliver timer events.
    std::function<void()> whileOpen;

    std::vector<ShownBox> shown;
    QStringList unexpected; // texts of boxes nobody expected
    QStringList pendingExpectations() const;
    int beeps = 0;
    // When set, an unexpected box is answered with this instead of being recorded as unexpected.
    std::function<int(const QString& text, Buttons)> fallback;

private:
    struct Expectation {
        QString part;
        int answer;
    };
    std::deque<Expectation> expected_;
};

class FakeTimer : public Timer {
public:
    void setInterval(int ms) override { interval = ms; }
    void start() override { active = true; }
    void stop() override { active = false; }
    bool isActive() const override { return active; }
    void onTimeout(std::function<void()> h) override { handler = std::move(h); }
    void fire() {
        if (active && handler) handler();
    }
    int interval = 0;
    bool active = false;
    std::function<void()> handler;
};

class FakeScreen : public Screen {
public:
    int widthTwips() override { return width; }
    int width = 19200; // a 1280-pixel screen
};

class FakeProgramEnd : public ProgramEnd {
public:
    void quit() override { ++calls; }
    int calls = 0;
};

class FakeLauncher : public Launcher {
public:
    bool openUrl(const QUrl& url) override {
        opened.push_back(url);
        return true;
    }
    std::vector<QUrl> opened;
};

class FakePrinter : public Printer {
public:
    PrintResult printWindow(QWidget* window) override;
    std::vector<QWidget*> printedWindows;
    PrintResult result{true, {}};
};

class FakePaths : public Paths {
public:
    FakePaths(); // a file inside a fresh temporary folder
    ~FakePaths() override;
    QString savedTestFile() override { return file; }
    QString historyFile() override { return history; }
    QString file;
    QString history;
    QString folder;
};

// All fakes together; every timer a window makes is kept so tests can fire it.
class FakePlatform {
public:
    Platform platform();
    FakeClock clock;
    FakeDialogs dialogs;
    FakeScreen screen;
    FakeProgramEnd end;
    FakeLauncher launcher;
    FakePrinter printer;
    FakePaths paths;
    std::vector<FakeTimer*> timers; // owned by the windows that asked for them
};

} // namespace ui
