// The real message box, answered from inside its own modal loop.
#include <gtest/gtest.h>

#include <QApplication>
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

// Opens a box and hands it to `inspect` while it is open; `inspect` answers it.
int openBox(QWidget* parent, Buttons buttons, DefaultButton preferred,
            const std::function<void(QMessageBox&)>& inspect) {
    QTimer::singleShot(0, [&inspect] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        inspect(*box);
    });
    QtDialogs dialogs;
    return dialogs.message(parent, QStringLiteral("Are you sure you want to quit?"),
                           QStringLiteral("Quit?"), Icon::Question, buttons, preferred);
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
    QTimer::singleShot(0, [] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        EXPECT_EQ(box->accessibleName(),
                  QStringLiteral("Please enter a choice before pressing 'next question'"));
        pressReturn(*box);
    });
    QtDialogs dialogs;
    dialogs.message(&w, QStringLiteral("Please enter a choice before pressing 'next question'"),
                    QString(), Icon::Information, Buttons::Ok);
}
