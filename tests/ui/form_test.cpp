/*
 * Checks Form's twip-based layout, its run-once load hook, text, colour and option-group helpers,
 * and its keyboard handling: Return, Tab order and the focus ring. Each test builds a Probe,
 * places controls in twips with place, and reads back pixel geometry or focus. Tests that look at
 * focus or key presses first call activate, because focus only settles in the active window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QButtonGroup>
#include <QScrollBar>
#include <QTest>

#include "ui/controls.h"
#include "ui/focus_ring.h"
#include "ui/form.h"

using namespace ui;

namespace {
// Counts each call to Form_Load, so a test can tell how many times loading ran.
class Probe : public Form {
public:
    int loads = 0;

protected:
    void Form_Load() override { ++loads; }
};
} // namespace

TEST(Form, PlacesInTwipsAndScalesUniformly) {
    Probe f;
    f.setDesignSize(9600, 7200);
    QLabel* l = makeLabel(&f, "l", QStringLiteral("x"));
    f.place(l, 1500, 750, 3000, 300);
    f.show();
    f.resize(640, 480); // 9600 x 7200 twips at 15 twips a pixel
    // At 15 twips a pixel, 1500, 750, 3000 and 300 twips become 100, 50, 200 and 20 pixels.
    EXPECT_EQ(l->geometry(), QRect(100, 50, 200, 20));
    // Doubling the window halves the twips a pixel to 7.5, so every pixel value doubles.
    f.resize(1280, 960);
    EXPECT_EQ(l->geometry(), QRect(200, 100, 400, 40));
    EXPECT_EQ(f.twips(l), QRect(1500, 750, 3000, 300)); // design values read back unchanged
    f.setLeft(l, 3000);
    // 3000 twips at 7.5 twips a pixel is 400 pixels.
    EXPECT_EQ(l->geometry().x(), 400);
}

TEST(Form, ControlsOutsideTheDesignSizeStillFit) {
    Probe f;
    f.setDesignSize(9600, 7200);
    QLabel* wide = makeLabel(&f, "wide", QString());
    f.place(wide, 0, 0, 19200, 300); // twice the design width
    f.resize(640, 480);
    // The control is twice the design width, yet it is still kept inside the 640-pixel window.
    EXPECT_LE(wide->geometry().right(), 640);
}

TEST(Form, LoadRunsOnceOnFirstShow) {
    Probe f;
    EXPECT_EQ(f.loads, 0);
    f.show();
    f.hide();
    f.show();
    // A second show and an explicit ensureLoaded after the first show must not load again.
    f.ensureLoaded();
    EXPECT_EQ(f.loads, 1);
}

TEST(Form, UnchangedTextIsNotSetAgain) {
    Probe f;
    QTextEdit* box = makeTextBox(&f, "box", Scroll::Vertical, Border::Fixed, Edit::ReadOnly);
    f.resize(300, 200);
    f.place(box, 0, 0, 1500, 900);
    f.show();
    QString text;
    for (int i = 0; i < 200; ++i) text += QStringLiteral("line %1\r\n").arg(i);
    f.setText(box, text);
    box->verticalScrollBar()->setValue(40);
    // Setting text equal to the current text leaves the scroll position where the user put it.
    f.setText(box, text); // a tick repeating the same text
    EXPECT_EQ(box->verticalScrollBar()->value(), 40);
    // Different text is set again, which puts the view back at the top.
    f.setText(box, text + QStringLiteral("more"));
    EXPECT_EQ(box->verticalScrollBar()->value(), 0);
}

TEST(Form, ColoursAreKeptAsBgrValues) {
    Probe f;
    QPushButton* b = makeButton(&f, "b", QStringLiteral("b"));
    f.setBackColor(b, 0x0080FFFF);
    EXPECT_EQ(f.backColor(b), 0x0080FFFFu);
    // The value is read as BGR, so its low byte is red: FF red, FF green and 80 blue.
    EXPECT_EQ(b->palette().color(QPalette::Button), QColor(0xFF, 0xFF, 0x80));
}

TEST(Form, ClearGroupUnmarksEveryOption) {
    Probe f;
    QButtonGroup g;
    QRadioButton* a = makeOption(&f, "a");
    QRadioButton* b = makeOption(&f, "b");
    g.addButton(a);
    g.addButton(b);
    b->setChecked(true);
    clearGroup(&g);
    EXPECT_FALSE(a->isChecked());
    EXPECT_FALSE(b->isChecked());
    // Every option ends unmarked, even though the group stays exclusive.
    EXPECT_TRUE(g.exclusive());
}

namespace {
// A window whose focus is looked at: it needs to be the active window.
void activate(QWidget& w) {
    w.show();
    QApplication::setActiveWindow(&w);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
}
} // namespace

TEST(Form, ReturnPressesTheFocusedButtonOnly) {
    Probe f;
    f.resize(640, 480);
    QPushButton* b = makeButton(&f, "b", QStringLiteral("Press to Start"));
    f.place(b, 0, 0, 1800, 700);
    QTextEdit* box = makeTextBox(&f, "box", Scroll::None, Border::None, Edit::ReadOnly);
    f.place(box, 0, 1000, 1800, 700);
    int presses = 0;
    QObject::connect(b, &QPushButton::clicked, [&] { ++presses; });
    activate(f);
    b->setFocus();
    QTest::keyClick(b, Qt::Key_Return);
    // Keypad Enter presses the button just as Return does.
    QTest::keyClick(b, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(presses, 2);
    box->setFocus();
    // Return in a text box does not reach the button.
    QTest::keyClick(box, Qt::Key_Return);
    EXPECT_EQ(presses, 2);
}

// Tab moves on from a text box, and passes over a control that lies wholly under another.
TEST(Form, TabLeavesTextBoxesAndSkipsCoveredControls) {
    Probe f;
    f.resize(640, 480);
    QTextEdit* area = makeTextBox(&f, "area", Scroll::Vertical, Border::Fixed, Edit::Editable);
    f.place(area, 0, 0, 3000, 3000);
    QTextEdit* help = makeTextBox(&f, "help", Scroll::Vertical, Border::Fixed, Edit::ReadOnly);
    f.place(help, 0, 0, 3000, 3000); // same place, above the area
    QPushButton* b = makeButton(&f, "b", QStringLiteral("Quit"));
    f.place(b, 4000, 0, 1000, 300);
    activate(f);

    // With help hidden, the area is the only text box and takes part in Tab order; Tab must move
    // focus on and not type a tab character.
    help->hide();
    area->setFocus();
    QTest::keyClick(area, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), b);
    EXPECT_FALSE(area->toPlainText().contains(u'\t'));

    help->show();
    // Once help is shown it covers the whole area, so Tab goes from b to help and then past the
    // area back to b.
    QTest::keyClick(b, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), help);
    QTest::keyClick(help, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), b) << "the covered area is passed over";
    QTest::keyClick(b, Qt::Key_Backtab);
    EXPECT_EQ(QApplication::focusWidget(), help);
}

// The focus ring: on a control reached by the keyboard, not on one clicked; at least 2 px of
// black inside the control's own rectangle, so it covers nothing else.
TEST(Form, KeyboardFocusShowsARingInsideTheControl) {
    Probe f;
    f.setDesignSize(9600, 7200);
    // 1280 pixels across a 9600-twip design is 7.5 twips a pixel.
    f.resize(1280, 960);
    f.setBackColor(&f, 0x00C0C0C0);
    QPushButton* first = makeButton(&f, "first", QStringLiteral("Instructions"));
    f.place(first, 240, 480, 1815, 375);
    f.setBackColor(first, 0x0080FFFF);
    QRadioButton* option = makeOption(&f, "medium", QStringLiteral("Medium"));
    f.place(option, 120, 5040, 2175, 495);
    f.setBackColor(option, 0x00C0C0C0);
    activate(f);
    FocusRing* ring = f.focusRing();

    // A Tab focus reason counts as keyboard focus, so the button gets the ring.
    first->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(ring->ringed(), first);
    QTest::keyClick(first, Qt::Key_Tab);
    ASSERT_EQ(ring->ringed(), option);
    EXPECT_EQ(ring->geometry(), option->geometry());
    EXPECT_GE(ring->thickness(), 2);
    const QImage image = f.grab().toImage();
    const QRect r = option->geometry();
    // Each of the ring's rows from the top edge, and each column from the left edge, is checked at
    // the control's centre line.
    for (int d = 0; d < ring->thickness(); ++d) {
        EXPECT_EQ(image.pixelColor(r.center().x(), r.top() + d), QColor(Qt::black)) << d;
        EXPECT_EQ(image.pixelColor(r.left() + d, r.center().y()), QColor(Qt::black)) << d;
    }
    // The pixel just outside the top edge is not black, so the ring stays inside the control.
    EXPECT_NE(image.pixelColor(r.center().x(), r.top() - 1), QColor(Qt::black));

    // Focus from a mouse click moves to the button but takes the ring away.
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(QApplication::focusWidget(), first);
    EXPECT_EQ(ring->ringed(), nullptr);
}
