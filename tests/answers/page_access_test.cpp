// The answer page from the keyboard and as assistive technology reads it.
#include <QAccessible>
#include <QApplication>
#include <QTest>
#include <gtest/gtest.h>

#include "answers/answer_table.h"
#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "support/accessible_reader.h"
#include "ui/fake_platform.h"
#include "ui/focus_ring.h"

using namespace answers;
using fixture::reader;
using fixture::showing;
using ui::Form;

namespace {

// Each test fills the record m before calling open(), which builds the page from it.
class PageAccess : public ::testing::Test {
  protected:
    // Activating the window lets focus changes and simulated key clicks reach its widgets.
    // Reassigning page destroys any earlier page.
    Form3& open() {
        page = std::make_unique<Form3>(m, platform, bank::builtInBank());
        page->showMaximizedForm();
        QApplication::setActiveWindow(page.get());
        return *page;
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
    // The click goes to whatever widget holds focus at that moment, so successive calls follow
    // focus as it moves.
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QTest::keyClick(focused(), Qt::Key(k), mods);
    }
    // The controls Tab visits, from `start` round to it again.
    QList<QWidget*> tabStops(QWidget* start) {
        // The Tab reason makes start receive focus as if Tab had reached it.
        start->setFocus(Qt::TabFocusReason);
        QList<QWidget*> stops{start};
        // The cap of 300 presses ends the walk if Tab never returns to start.
        for (int i = 0; i < 300; ++i) {
            key(Qt::Key_Tab);
            if (focused() == start) break;
            stops << focused();
        }
        return stops;
    }
    ui::FakePlatform fake;
    // Declared after fake, so fake is built first and platform can be taken from it.
    ui::Platform platform = fake.platform();
    state::Module1 m;
    std::unique_ptr<Form3> page;
};

} // namespace

// The 41 rows cost one Tab stop; arrows move between them, Return shows a row's explanation,
// and Tab comes back to the row last reached.
TEST_F(PageAccess, TheTableIsOneTabStopCrossedByArrows) {
    fixture::completedSection(m);
    Form3& f = open();
    const QList<QWidget*> stops = tabStops(f.rows[1].exp);
    // A cap of 12 leaves room for only one stop per row region.
    EXPECT_LE(stops.size(), 12) << "one stop for the table, a few for the rest";
    // Counts how many of the 41 row explanation controls are stops; exactly one means the table
    // costs a single stop.
    int rowStops = 0;
    for (QWidget* w : stops)
        for (int p = 1; p <= 41; ++p)
            rowStops += w == f.rows[p].exp;
    EXPECT_EQ(rowStops, 1);
    EXPECT_TRUE(stops.contains(f.Command1));
    EXPECT_TRUE(stops.contains(f.Text2))
        << "the help, shown over the text area when the page opens";
    EXPECT_FALSE(stops.contains(f.rows[1].ans));

    struct Move {
        int key, to;
    };
    // Right from 2 reaches 29 and Left from 30 returns to 3, an offset of 27. End and Home reach
    // 41 and 1. Down or Right at 41, and Up or Left at 1, stay put.
    const Move moves[] = {{Qt::Key_Down, 2},   {Qt::Key_Right, 29}, {Qt::Key_Down, 30},
                          {Qt::Key_Left, 3},   {Qt::Key_End, 41},   {Qt::Key_Down, 41},
                          {Qt::Key_Right, 41}, {Qt::Key_Up, 40},    {Qt::Key_Home, 1},
                          {Qt::Key_Up, 1},     {Qt::Key_Left, 1},   {Qt::Key_Down, 2},
                          {Qt::Key_Down, 3},   {Qt::Key_Down, 4},   {Qt::Key_Down, 5}};
    // The moves start from row 1 wherever the Tab walk left focus.
    f.rows[1].exp->setFocus(Qt::TabFocusReason);
    for (const Move& mv : moves) {
        key(mv.key);
        EXPECT_EQ(focused(), f.rows[mv.to].exp) << mv.key << " to " << mv.to;
    }
    // The moves end on row 5, so Return writes row 5's explanation into expq.
    key(Qt::Key_Return);
    EXPECT_TRUE(Form::textOf(f.expq).startsWith(QStringLiteral("Question # 5, your answer = ")));
    // Tab leaves the table instead of moving on to row 6.
    key(Qt::Key_Tab);
    EXPECT_NE(focused(), f.rows[6].exp);
    key(Qt::Key_Backtab);
    EXPECT_EQ(focused(), f.rows[5].exp) << "back to the row last reached";
}

TEST_F(PageAccess, ShortSectionsMoveOnlyAmongTheirRows) {
    fixture::configure(m, 2, 2); // GRE Math: 28 rows
    // The question counter is one past the 28 rows, marking each as passed.
    m.questnum = 29;
    Form3& f = open();
    f.rows[27].exp->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), f.rows[28].exp);
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), f.rows[28].exp);
    // With the offset of 27, Left from 28 reaches row 1, and End stops at 28 instead of 41.
    key(Qt::Key_Left);
    EXPECT_EQ(focused(), f.rows[1].exp);
    key(Qt::Key_End);
    EXPECT_EQ(focused(), f.rows[28].exp);
}

TEST_F(PageAccess, TabInTheTextAreaMovesOn) {
    fixture::completedSection(m);
    Form3& f = open();
    f.Command2_Click(); // the help off: the text area is in view
    f.expq->setFocus(Qt::TabFocusReason);
    const QString before = Form::textOf(f.expq);
    // Tab is not taken as typed input: focus leaves and the text is unchanged.
    key(Qt::Key_Tab);
    EXPECT_NE(focused(), f.expq);
    EXPECT_EQ(Form::textOf(f.expq), before);
}

// The help lies over the text area: Tab passes the area by while the help is shown.
TEST_F(PageAccess, TheTextAreaUnderTheHelpIsPassedByAndNotShowing) {
    fixture::completedSection(m);
    Form3& f = open();
    // Stops early if the help is already hidden, since the checks below assume it covers the area.
    ASSERT_FALSE(f.Text2->isHidden());
    EXPECT_FALSE(tabStops(f.Command1).contains(f.expq));
    EXPECT_FALSE(showing(f.expq));
    EXPECT_TRUE(showing(f.Text2));
    // Turning the help off puts the text area into the Tab order and in view.
    f.Command2_Click();
    EXPECT_TRUE(tabStops(f.Command1).contains(f.expq));
    EXPECT_TRUE(showing(f.expq));
}

TEST_F(PageAccess, EachRowReadsAsOneSentence) {
    fixture::configure(m);
    // Positions 1 to 10 are confirmed: 1 right and 3 wrong. Position 12 is never reached.
    fixture::takePositions(m, QStringLiteral("1101101101"));
    fixture::leaveOpen(m, 0); // position 11 open, nothing chosen
    Form3& f = open();
    // Reads the Description that assistive technology gets for a row's explanation control.
    const auto said = [&](int p) { return reader(f.rows[p].exp)->text(QAccessible::Description); };
    const auto letter = [&](int p) { return Form::textOf(f.rows[p].rans); };
    // Position 1 took secondsFor(1) = 37 seconds, shown as 0:37, and being right it shows the same
    // letter twice.
    EXPECT_EQ(said(1), QStringLiteral("Question 1: your answer %1, right answer %1, right, %2")
                           .arg(letter(1), QStringLiteral("0:37, 0.2 times the time allowed")));
    // Position 3 took secondsFor(3) = 310 seconds, shown as 5:10.
    EXPECT_TRUE(said(3).startsWith(QStringLiteral("Question 3: your answer %1, right answer %2, "
                                                  "wrong, 5:10, 2.2 times")
                                       .arg(Form::textOf(f.rows[3].ans), letter(3))))
        << said(3).toStdString();
    // leaveOpen adds no time, so the open row has none recorded.
    EXPECT_EQ(said(11), QStringLiteral("Question 11: no answer, right answer %1, wrong, no time "
                                       "recorded")
                            .arg(letter(11)));
    EXPECT_EQ(said(12), QStringLiteral("Question 12: no answer, no time recorded"));
    EXPECT_EQ(reader(f.rows[1].exp)->text(QAccessible::Name), QStringLiteral("Explanation 1"));
}

TEST_F(PageAccess, CellsAreReadOnlyToAssistiveTechnology) {
    fixture::completedSection(m);
    Form3& f = open();
    const QString yours = Form::textOf(f.rows[5].ans);
    // The text is set through the accessible interface even though each cell reports read-only.
    // The check after the loop shows the answer kept its text.
    for (QWidget* cell : {f.rows[5].ans, f.rows[5].rans, f.rows[5].sec}) {
        QAccessibleInterface* r = reader(cell);
        EXPECT_TRUE(r->state().readOnly);
        EXPECT_EQ(r->editableTextInterface(), nullptr);
        r->setText(QAccessible::Value, QStringLiteral("E"));
    }
    EXPECT_EQ(Form::textOf(f.rows[5].ans), yours);
    EXPECT_EQ(reader(f.rows[5].ans)->text(QAccessible::Name), QStringLiteral("Your answer 5"));
    EXPECT_EQ(reader(f.rows[5].ans)->text(QAccessible::Value), yours);
    EXPECT_EQ(reader(f.Command1)->text(QAccessible::Name), QStringLiteral("Quit"));
    // The accessible name drops the trailing blank that the caption keeps.
    EXPECT_EQ(Form::textOf(f.Command1), QStringLiteral("Quit ")) << "the caption keeps its blank";
}

// Positions 2 and 9 flag the figures visible in every section; under the text area they are
// not showing, and they are once the text area moves down to uncover them.
TEST_F(PageAccess, FiguresUnderTheTextAreaAreNotShowing) {
    fixture::completedSection(m);
    Form3& f = open();
    // Showing position 9's explanation shows its figure, which the text area still covers.
    f.exp_Click(9);
    ASSERT_FALSE(f.test1q9pic->isHidden());
    EXPECT_FALSE(showing(f.test1q9pic));
    f.exp_Click(2);
    ASSERT_FALSE(f.Shape1->isHidden());
    EXPECT_FALSE(showing(f.Shape1));
    EXPECT_FALSE(showing(f.Shape2));
    // Assistive technology also reports the covered figure as invisible.
    EXPECT_TRUE(reader(f.test1q9pic)->state().invisible);

    state::Module1 maths;
    // Type 0, number 1, with the counter one past its 37 rows.
    fixture::configure(maths, 0, 1);
    maths.questnum = 38;
    // Any dialog the tests do not expect is answered OK.
    fake.dialogs.fallback = [](const QString&, ui::Buttons) { return ui::kOk; };
    Form3 g(maths, platform, bank::builtInBank());
    g.showMaximizedForm();
    g.exp_Click(2);
    EXPECT_TRUE(showing(g.Shape1));
    EXPECT_TRUE(showing(g.Shape2));
}

// Print Screen prints the page as displayed, but without the ring of the button that printed it.
TEST_F(PageAccess, PrintScreenLeavesTheFocusRingOut) {
    // Counts each print and whether ring is visible at that moment. ring must be set before any
    // print, since printWindow dereferences it.
    struct Watching : ui::Printer {
        QWidget* ring = nullptr;
        int printed = 0, ringsSeen = 0;
        ui::PrintResult printWindow(QWidget*) override {
            ++printed;
            ringsSeen += ring->isVisible();
            return {true, {}};
        }
    } printer;
    // The fake's services, with only the printer swapped for the watching one.
    ui::Platform watched{fake.clock,    fake.dialogs, fake.screen, fake.end,
                         fake.launcher, printer,      fake.paths,  platform.makeTimer};
    fixture::completedSection(m);
    Form3 f(m, watched, bank::builtInBank());
    f.showMaximizedForm();
    QApplication::setActiveWindow(&f);
    printer.ring = f.focusRing();
    f.Command5->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(f.focusRing()->isVisible());
    // Return on Command5 prints. The ring must be hidden during the print and visible again
    // afterward.
    key(Qt::Key_Return);
    EXPECT_EQ(printer.printed, 1);
    EXPECT_EQ(printer.ringsSeen, 0);
    EXPECT_TRUE(f.focusRing()->isVisible()) << "back once the page is printed";
}
