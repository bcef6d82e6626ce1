// The keyboard and the mouse beside the option buttons: letters and digits, arrows, clicks on a
// choice's text or letter, Return on a focused button.
#include <QApplication>
#include <QTest>

#include "form2_fixture.h"
#include "ui/focus_ring.h"

using ui::kOk;

namespace {

class ScreenKeys : public Form2Test {
  protected:
    void SetUp() override {
        Form2Test::SetUp();
        QApplication::setActiveWindow(form.get());
        tick();
    }
    void key(int k, Qt::KeyboardModifiers mods = Qt::NoModifier) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus ? focus : form.get(), Qt::Key(k), mods);
    }
    int marked() const {
        for (int k = 0; k < 5; ++k)
            if (form->options[k]->isChecked()) return k + 1;
        return 0;
    }
    QWidget* focused() const { return QApplication::focusWidget(); }
};

} // namespace

// Each key marks its choice as a click on the option button does: the mark raises the choice's
// handler (an armed Confirm is disarmed) and the focus moves to the button.
TEST_F(ScreenKeys, LettersAndDigitsMarkTheirChoice) {
    struct Case {
        int key;
        Qt::KeyboardModifiers mods;
        int choice;
    };
    const Case cases[] = {
        {Qt::Key_A, Qt::NoModifier, 1}, {Qt::Key_B, Qt::ShiftModifier, 2},
        {Qt::Key_C, Qt::NoModifier, 3}, {Qt::Key_E, Qt::NoModifier, 5},
        {Qt::Key_1, Qt::NoModifier, 1}, {Qt::Key_4, Qt::KeypadModifier, 4},
        {Qt::Key_5, Qt::NoModifier, 5},
    };
    for (const Case& c : cases) {
        form->options[c.choice == 1 ? 1 : 0]->click(); // another choice, then Confirm armed
        form->Nextquestion->click();
        ASSERT_EQ(text(form->Nextquestion), QStringLiteral("Confirm"));
        form->Questiontext->setFocus();
        key(c.key, c.mods);
        EXPECT_EQ(marked(), c.choice) << c.key;
        EXPECT_EQ(m.useranswer[1].num(), c.choice) << c.key;
        EXPECT_EQ(text(form->Nextquestion), QStringLiteral("Next Question")) << c.key;
        EXPECT_EQ(focused(), form->options[c.choice - 1]) << c.key;
    }
    key(Qt::Key_B, Qt::ControlModifier);
    key(Qt::Key_F);
    key(Qt::Key_6);
    EXPECT_EQ(m.useranswer[1].num(), 5);
}

TEST_F(ScreenKeys, KeysTypeIntoNothing) {
    const QString stem = text(form->Questiontext);
    form->Questiontext->setFocus();
    for (int k : {Qt::Key_X, Qt::Key_D, Qt::Key_Space, Qt::Key_2}) {
        if (!form->Questiontext->hasFocus()) form->Questiontext->setFocus();
        key(k);
    }
    EXPECT_EQ(text(form->Questiontext), stem);
    for (QTextEdit* t : form->answers)
        EXPECT_EQ(t->focusPolicy(), Qt::NoFocus);
}

// While the help text or a message box is open, and before a new question is on screen, a key
// that would mark a choice changes nothing.
TEST_F(ScreenKeys, KeysWaitForTheQuestionAndLeaveBoxesAndHelpAlone) {
    form->helpbutt->click();
    key(Qt::Key_C);
    EXPECT_EQ(m.useranswer[1].num(), 0);
    form->helpbutt->click();

    fake.dialogs.expect(QStringLiteral("Test is now paused"), kOk);
    fake.dialogs.whileOpen = [this] {
        QTest::keyClick(form.get(), Qt::Key_D);
        QTest::keyClick(form.get(), Qt::Key_3);
    };
    form->pause->click();
    fake.dialogs.whileOpen = nullptr;
    EXPECT_EQ(m.useranswer[1].num(), 0);

    confirm(2);
    key(Qt::Key_A); // marks position 2, now on screen
    form->Nextquestion->click();
    form->Nextquestion->click();
    key(Qt::Key_B); // typed ahead of position 3's first tick
    EXPECT_EQ(m.useranswer[2].num(), 1);
    EXPECT_EQ(m.useranswer[3].num(), 0);
    EXPECT_EQ(marked(), 0);
    tick();
    key(Qt::Key_B);
    EXPECT_EQ(m.useranswer[3].num(), 2);
}

// The arrows move and mark within the choices, whether or not one is marked, and pass over a
// hidden choice; they do not leave the group.
TEST_F(ScreenKeys, ArrowsMoveAndMarkWithinTheChoices) {
    form->options[0]->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(marked(), 0);
    key(Qt::Key_Down);
    EXPECT_EQ(marked(), 2);
    EXPECT_EQ(focused(), form->options[1]);
    key(Qt::Key_Right);
    EXPECT_EQ(marked(), 3);
    key(Qt::Key_Up);
    key(Qt::Key_Left);
    EXPECT_EQ(marked(), 1);
    EXPECT_EQ(m.useranswer[1].num(), 1);
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), form->options[0]) << "the first choice is the end";

    build(19200, {2, 2}); // GRE Math: at position 8 the fifth choice is hidden
    QApplication::setActiveWindow(form.get());
    m.questnum = 8;
    tick();
    ASSERT_TRUE(form->options[4]->isHidden());
    ASSERT_TRUE(form->letters[4]->isHidden());
    form->options[3]->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Down);
    EXPECT_EQ(focused(), form->options[3]);
    key(Qt::Key_E);
    EXPECT_EQ(m.useranswer[8].num(), 0);
}

TEST_F(ScreenKeys, ClickOnAChoicesTextOrLetterMarksIt) {
    QTest::mouseClick(form->answers[3]->viewport(), Qt::LeftButton);
    EXPECT_EQ(marked(), 4);
    QTest::mouseClick(form->letters[1], Qt::LeftButton);
    EXPECT_EQ(marked(), 2);
    EXPECT_TRUE(form->answers[3]->isReadOnly());
    // A press on one text and a release on another is no click.
    QTest::mousePress(form->answers[0]->viewport(), Qt::LeftButton);
    QTest::mouseRelease(form->answers[2]->viewport(), Qt::LeftButton);
    EXPECT_EQ(marked(), 2);
    form->helpbutt->click();
    QTest::mouseClick(form->answers[4]->viewport(), Qt::LeftButton);
    EXPECT_EQ(m.useranswer[1].num(), 2);
}

TEST_F(ScreenKeys, ReturnPressesTheFocusedButtonAndOtherwiseNextQuestion) {
    form->options[2]->click();
    form->Command2->setFocus(Qt::TabFocusReason); // Hide Time
    key(Qt::Key_Return);
    EXPECT_EQ(text(form->Command2), QStringLiteral("show time"));
    EXPECT_EQ(m.nextpresses.num(), 0);
    form->options[2]->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Return);
    EXPECT_EQ(text(form->Nextquestion), QStringLiteral("Confirm"));
}

// A new question takes the focus on the question: the ring does not stay on the choice Return
// confirmed last time, which would read as a hint; the letters, digits and arrows work from there.
TEST_F(ScreenKeys, ANewQuestionTakesTheFocusOnTheQuestion) {
    EXPECT_EQ(focused(), form->Questiontext) << "the first question too";
    form->options[2]->setFocus(Qt::TabFocusReason);
    key(Qt::Key_Space);
    key(Qt::Key_Return);
    key(Qt::Key_Return);
    ASSERT_EQ(m.questnum.num(), 2);
    tick();
    EXPECT_EQ(focused(), form->Questiontext);
    EXPECT_EQ(form->focusRing()->ringed(), form->Questiontext);
    key(Qt::Key_D);
    EXPECT_EQ(m.useranswer[2].num(), 4);
    confirm(1);
    key(Qt::Key_2);
    EXPECT_EQ(m.useranswer[3].num(), 2);
    confirm(2);
    ASSERT_EQ(focused(), form->Questiontext);
    key(Qt::Key_Right);
    EXPECT_EQ(focused(), form->options[0]);
    EXPECT_EQ(m.useranswer[4].num(), 1);
    confirm(1);
    key(Qt::Key_Up);
    EXPECT_EQ(focused(), form->options[4]) << "Up from the question goes to the last choice";
    EXPECT_EQ(m.useranswer[5].num(), 5);
    // A candidate working with the mouse sees no ring appear on the question.
    QTest::mouseClick(form->options[1], Qt::LeftButton);
    QTest::mouseClick(form->Nextquestion, Qt::LeftButton);
    QTest::mouseClick(form->Nextquestion, Qt::LeftButton);
    tick();
    EXPECT_EQ(focused(), form->Questiontext);
    EXPECT_EQ(form->focusRing()->ringed(), nullptr);
}
