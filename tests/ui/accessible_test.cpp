// What assistive technology reads from a window's controls, in process through QAccessible.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLineEdit>

#include "scaled_window.h"
#include "support/accessible_reader.h"
#include "ui/controls.h"

using namespace ui;

using fixture::reader;
using fixture::showing;

namespace {
// A fixed 640 by 480 window that each test places its controls on.
struct Window : ScaledWindow {
    Window() : ScaledWindow(640, 480) {}
};
} // namespace

// A read-only box offers no editing: neither its text interface nor its value changes it.
TEST(Accessible, ReadOnlyBoxesCannotBeEditedThroughAssistiveTechnology) {
    Window w;
    auto* cell = new QLineEdit(&w);
    cell->setReadOnly(true);
    cell->setText(QStringLiteral("C"));
    cell->setAccessibleName(QStringLiteral("Your answer 5"));
    QTextEdit* stem = makeTextBox(&w, "stem", Scroll::None, Border::None, Edit::ReadOnly);
    stem->setPlainText(QStringLiteral("Which of the following"));
    w.show();

    // The line edit and the read-only text box must both refuse a value set through the accessible
    // interface.
    for (QWidget* box : {static_cast<QWidget*>(cell), static_cast<QWidget*>(stem)}) {
        QAccessibleInterface* r = reader(box);
        EXPECT_EQ(r->role(), QAccessible::EditableText);
        EXPECT_TRUE(r->state().readOnly);
        EXPECT_FALSE(r->state().editable);
        EXPECT_EQ(r->editableTextInterface(), nullptr);
        ASSERT_NE(r->textInterface(), nullptr);
        r->setText(QAccessible::Value, QStringLiteral("B"));
    }
    EXPECT_EQ(cell->text(), QStringLiteral("C"));
    EXPECT_EQ(stem->toPlainText(), QStringLiteral("Which of the following"));
    EXPECT_EQ(reader(cell)->text(QAccessible::Name), QStringLiteral("Your answer 5"));
    EXPECT_EQ(reader(cell)->text(QAccessible::Value), QStringLiteral("C"));
    QAccessibleTextInterface* text = reader(stem)->textInterface();
    // "Which of the following" has 22 characters; offset 7 falls on the f of "of", and start and
    // end receive that word's bounds.
    EXPECT_EQ(text->characterCount(), 22);
    int start = 0, end = 0;
    EXPECT_EQ(text->textAtOffset(7, QAccessible::WordBoundary, &start, &end), QStringLiteral("of"));
}

TEST(Accessible, AnEditableBoxCanBeEditedThroughAssistiveTechnology) {
    Window w;
    QTextEdit* area = makeTextBox(&w, "area", Scroll::Vertical, Border::Fixed, Edit::Editable);
    area->setPlainText(QStringLiteral("note"));
    w.show();
    QAccessibleInterface* r = reader(area);
    // An editable box offers the editable text interface, so inserting at offset 0 puts the text
    // before "note".
    EXPECT_TRUE(r->state().editable);
    ASSERT_NE(r->editableTextInterface(), nullptr);
    r->editableTextInterface()->insertText(0, QStringLiteral("my "));
    EXPECT_EQ(area->toPlainText(), QStringLiteral("my note"));
}

// A figure flagged visible but lying under an opaque box is not showing; moved clear, it is.
TEST(Accessible, ControlsUnderAnotherAreNotShowing) {
    Window w;
    // The circle and the label are made before the area, which is placed over both of them.
    auto* circle = new Shape(&w, "Shape2", Shape::Circle, 0x00FF8080);
    w.place(circle, 6480, 360, 855, 975);
    auto* label = makeLabel(&w, "note", QStringLiteral("under the area"));
    w.place(label, 5000, 3000, 1000, 255);
    QTextEdit* area = makeTextBox(&w, "expq", Scroll::Vertical, Border::Fixed, Edit::Editable);
    w.place(area, 4440, 240, 5415, 6615); // made last, so drawn above the others
    auto* rule = new Line(&w, "Line1");
    w.place(rule, 0, 233, 680, 15);
    w.show();

    EXPECT_EQ(reader(circle)->role(), QAccessible::Graphic);
    EXPECT_EQ(reader(rule)->role(), QAccessible::Separator);
    // The circle spans x 6480 to 7335 and y 360 to 1335, wholly inside the area's x 4440 to 9855
    // and y 240 to 6855, while the rule at x 0 to 680 lies clear of it.
    EXPECT_FALSE(showing(circle));
    EXPECT_TRUE(reader(circle)->state().offscreen) << "visible, not showing";
    EXPECT_FALSE(showing(label));
    EXPECT_TRUE(showing(area));
    EXPECT_TRUE(showing(rule));
    w.place(area, 4440, 1740, 5415, 5115); // the band above the area opens
    // The area now starts at y 1740, below the circle's bottom at 1335, while the label at y 3000
    // stays covered.
    EXPECT_TRUE(showing(circle));
    circle->hide();
    // A hidden control reports invisible, unlike a covered one, which reports offscreen.
    EXPECT_TRUE(reader(circle)->state().invisible);
}

TEST(Accessible, NamesCarryNoSurroundingBlanks) {
    Window w;
    // Blanks around the label text and the accessible name are trimmed, so a label of one blank
    // gives an empty name.
    auto* blinking = makeLabel(&w, "TIMELEFT", QStringLiteral(" 74: 00"));
    auto* named = makeLabel(&w, "named", QStringLiteral("x"));
    named->setAccessibleName(QStringLiteral("Figure picture "));
    w.show();
    EXPECT_EQ(reader(blinking)->text(QAccessible::Name), QStringLiteral("74: 00"));
    EXPECT_EQ(reader(named)->text(QAccessible::Name), QStringLiteral("Figure picture"));
    blinking->setText(QStringLiteral(" "));
    EXPECT_EQ(reader(blinking)->text(QAccessible::Name), QString());
}
