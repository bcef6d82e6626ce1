// The real message box, answered from inside its own modal loop.
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QTest>
#include <QTimer>
#include <functional>

#include "scaled_window.h"
#include "ui/form.h"
#include "ui/real_platform.h"

using namespace ui;

namespace {

// A window of the program at twice the design scale.
struct Window : ScaledWindow {
    Window() : ScaledWindow(1280, 960) {}
};

// The message box on screen, if one is.
QMessageBox* shownBox() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) return box;
    return nullptr;
}

// Opens a box and hands it to `inspect` while it is open; `inspect` answers it. A check that
// fails inside `inspect` returns before the answer, and a box that never shows leaves nothing to
// answer: either way the box is closed here and the test fails, rather than waiting for ever in
// the box's modal loop.
int openBox(QWidget* parent, Buttons buttons, DefaultButton preferred,
            const std::function<void(QMessageBox&)>& inspect,
            const QString& text = QStringLiteral("Are you sure you want to quit?"),
            const QString& title = QStringLiteral("Quit?")) {
    bool inspected = false;
    QElapsedTimer waiting;
    waiting.start();
    QTimer watch; // ends with this call, so it never fires into a later test
    QObject::connect(&watch, &QTimer::timeout, [&] {
        QMessageBox* box = shownBox();
        if (!box && waiting.elapsed() < 5000) return;
        watch.stop();
        if (!box) return;
        inspected = true;
        inspect(*box);
        if (box->isVisible()) box->done(QMessageBox::Cancel);
    });
    watch.start(10);
    QtDialogs dialogs;
    const int answer = dialogs.message(parent, text, title, Icon::Question, buttons, preferred);
    EXPECT_TRUE(inspected) << "no message box was shown";
    return answer;
}

void pressReturn(QMessageBox& box) {
    QTest::keyClick(&box, Qt::Key_Return);
}

} // namespace

TEST(QtDialogs, ReturnGivesTheDefaultAnswer) {
    Window w;
    w.show();
    EXPECT_EQ(openBox(&w, Buttons::YesNo, DefaultButton::No,
                      [](QMessageBox& box) {
                          EXPECT_EQ(box.defaultButton(), box.button(QMessageBox::No));
                          pressReturn(box);
                      }),
              kNo);
    EXPECT_EQ(openBox(&w, Buttons::YesNo, DefaultButton::First, pressReturn), kYes);
    EXPECT_EQ(openBox(&w, Buttons::Ok, DefaultButton::First, pressReturn), kOk);
}

TEST(QtDialogs, BoxTakesTheFontAndScaleOfItsWindow) {
    Window w;
    w.show();
    ASSERT_DOUBLE_EQ(w.scale(), 2.0);
    const QFont expected = w.scaledFont(8.25);
    openBox(&w, Buttons::YesNo, DefaultButton::No, [&](QMessageBox& box) {
        EXPECT_EQ(box.font().family(), QStringLiteral("Liberation Sans"));
        EXPECT_DOUBLE_EQ(box.font().pointSizeF(), expected.pointSizeF());
        EXPECT_DOUBLE_EQ(box.button(QMessageBox::No)->font().pointSizeF(), expected.pointSizeF());
        const int side = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
        EXPECT_GE(box.iconPixmap().deviceIndependentSize().width(), 2 * side - 1);
        pressReturn(box);
    });
}

TEST(QtDialogs, BoxWithoutATitleIsNamedByItsText) {
    Window w;
    w.show();
    const QString text = QStringLiteral("Please enter a choice before pressing 'next question'");
    openBox(
        &w, Buttons::Ok, DefaultButton::First,
        [&](QMessageBox& box) {
            EXPECT_EQ(box.accessibleName(), text);
            pressReturn(box);
        },
        text, QString());
}
