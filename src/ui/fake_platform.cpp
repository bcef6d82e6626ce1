/*
 * Implements the recording and answering parts of the test doubles. Message boxes are answered
 * from an ordered queue of expectations, then a fallback, then a default. The printer records the
 * windows it is given. Paths live in a fresh temporary folder that is removed on destruction. The
 * platform bundle keeps every timer it makes so tests can fire it.
 */
#include "fake_platform.h"

#include <QDir>
#include <QUuid>
#include <cmath>

namespace ui {

// Example: from 86000, advancing 1000 gives 600, because fmod wraps at 86400.
void FakeClock::advance(double s) { now_ = std::fmod(now_ + s, 86400.0); }

void FakeDialogs::expect(const QString& textPart, int answer) {
    expected_.push_back({textPart, answer});
}

int FakeDialogs::message(QWidget*, const QString& text, const QString& title, Icon icon,
                         Buttons buttons, DefaultButton preferred) {
    // Without a matching expectation or a fallback, a Yes/No box answers No and any other box
    // answers OK.
    int answer = buttons == Buttons::YesNo ? kNo : kOk;
    // Only the front expectation is tried, so a box that does not match it falls through even when
    // a later expectation would match.
    if (!expected_.empty() && text.contains(expected_.front().part)) {
        answer = expected_.front().answer;
        expected_.pop_front();
    } else if (fallback) {
        answer = fallback(text, buttons);
    } else {
        unexpected << text;
    }
    // Every box is recorded however it was answered, together with the answer Return would have
    // given.
    shown.push_back({text, title, icon, buttons, answer, defaultAnswer(buttons, preferred)});
    if (whileOpen) whileOpen();
    return answer;
}

QStringList FakeDialogs::pendingExpectations() const {
    QStringList out;
    for (const auto& e : expected_) out << e.part;
    return out;
}

PrintResult FakePrinter::printWindow(QWidget* window) {
    printedWindows.push_back(window);
    return result;
}

FakePaths::FakePaths() {
    folder = QDir::temp().filePath(QStringLiteral("verbalcat-test-") +
                                   QUuid::createUuid().toString(QUuid::WithoutBraces));
    QDir().mkpath(folder);
    file = QDir(folder).filePath(QStringLiteral("data/savetestkelvra.dat"));
    history = QDir(folder).filePath(QStringLiteral("data/history.sqlite"));
}

FakePaths::~FakePaths() { QDir(folder).removeRecursively(); }

Platform FakePlatform::platform() {
    // The timer factory keeps a raw pointer to each timer it makes, while ownership passes to the
    // caller through the unique_ptr.
    return Platform{clock, dialogs, screen, end, launcher, printer, paths, [this] {
                        auto t = std::make_unique<FakeTimer>();
                        timers.push_back(t.get());
                        return std::unique_ptr<Timer>(std::move(t));
                    }};
}

} // namespace ui
