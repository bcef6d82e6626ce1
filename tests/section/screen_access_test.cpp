// The test screen as assistive technology reads it, in process through QAccessible.
#include "form2_fixture.h"
#include "support/accessible_reader.h"

using fixture::reader;
using fixture::showing;

TEST_F(Form2Test, ChoicesAreNamedByLetterAndText) {
    // Before the ticks fill the screen, option B is named by its letter alone; after two ticks the
    // name is its letter and choice text, 42B.
    EXPECT_EQ(reader(form->options[1])->text(QAccessible::Name), QStringLiteral("Choice B"));
    tick();
    tick();
    EXPECT_EQ(reader(form->options[1])->text(QAccessible::Name), QStringLiteral("B: 42B"));
    // After choice 1 is confirmed and a tick passes, option E's name follows the new choice text
    // read from answers[4].
    confirm(1);
    tick();
    const QString next = text(form->answers[4]);
    EXPECT_EQ(reader(form->options[4])->text(QAccessible::Name), QStringLiteral("E: ") + next);
    EXPECT_EQ(reader(form->options[4])->role(), QAccessible::RadioButton);
    // The letter under the button labels it.
    const auto labels = reader(form->options[2])->relations(QAccessible::Label);
    // The option's Label relation points at the letter widget, and that letter reads C.
    ASSERT_FALSE(labels.isEmpty());
    EXPECT_EQ(labels.first().first->object(), form->letters[2]);
    EXPECT_EQ(reader(form->letters[2])->text(QAccessible::Name), QStringLiteral("C"));
}

TEST_F(Form2Test, PaceAndTimeLeftAreDescribedForAListener) {
    tick();
    // After 60 s the time-left description reads 73 minutes and pace says question 1; after 260 s
    // in all, pace says question 2.
    run(60);
    EXPECT_EQ(reader(form->TIMELEFT)->text(QAccessible::Description),
              QStringLiteral("Time left: 73 minutes"));
    EXPECT_EQ(reader(form->pace)->text(QAccessible::Description),
              QStringLiteral("Pace: you should be on question 1"));
    run(200);
    EXPECT_EQ(reader(form->pace)->text(QAccessible::Description),
              QStringLiteral("Pace: you should be on question 2"));
    // At 4200.5 s the caption is in a blank blink second, yet the description still gives the time
    // and the accessible name is empty.
    run(4200.5 - 260);
    EXPECT_EQ(text(form->TIMELEFT), QStringLiteral(" ")) << "the blink's blank second";
    EXPECT_EQ(reader(form->TIMELEFT)->text(QAccessible::Description),
              QStringLiteral("Time left: 4 minutes 58 seconds"));
    EXPECT_EQ(reader(form->TIMELEFT)->text(QAccessible::Name), QString());
}

// Hidden figures are not showing; nor are controls the open help text lies over whole.
TEST_F(Form2Test, HiddenAndCoveredControlsAreNotShowing) {
    build(19200, {0, 1}); // GMAT Quantitative, test 1: figures at positions 2 and 9
    tick();
    for (QWidget* figure :
         {static_cast<QWidget*>(form->Shape1), static_cast<QWidget*>(form->Shape2),
          static_cast<QWidget*>(form->test1q9pic)}) {
        EXPECT_FALSE(showing(figure));
        EXPECT_EQ(reader(figure)->role(), QAccessible::Graphic);
    }
    // At position 1 every figure is hidden but keeps the Graphic role; at position 2 Shape1 shows
    // until the open help text covers it and the first letter, while Questnum stays showing.
    m.questnum = 2;
    tick();
    EXPECT_TRUE(showing(form->Shape1));
    EXPECT_TRUE(showing(form->letters[0]));
    form->helpbutt->click();
    EXPECT_TRUE(showing(form->Text2));
    EXPECT_FALSE(showing(form->Shape1)) << "under the help text";
    EXPECT_FALSE(showing(form->letters[0]));
    EXPECT_TRUE(showing(form->Questnum));
    form->helpbutt->click();
    EXPECT_TRUE(showing(form->Shape1));
}
