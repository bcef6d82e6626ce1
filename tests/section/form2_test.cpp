/*
 * Exercises the section's test screen, Form2, through its fixture. Tests step the form's timer
 * with tick and advance the fake clock by seconds with run, mark and confirm choices, and read
 * back widget text and the module state m that the form writes. Message boxes go through
 * fake.dialogs, which is told beforehand which text to expect and which button to answer, records
 * each box shown with its title and default answer, and runs whileOpen while a box is up. The
 * cases cover the first ticks, the Confirm step, keys, help, pause, hidden time, expiry, ending,
 * quitting and the section log of interruptions.
 */
#include <QTest>

#include "form2_fixture.h"
#include "ui/colors.h"

using ui::kNo;
using ui::kOk;
using ui::kYes;

TEST_F(Form2Test, LoadStartsTheTimerAndTheFirstTicksFillTheScreen) {
    EXPECT_TRUE(timer().isActive());
    // Loading alone starts the timer at interval 1, and TIMELEFT keeps its placeholder caption
    // until the first tick replaces it.
    EXPECT_EQ(timer().interval, 1);
    // crlf is a bare carriage return while newline is CRLF here; the help case shows newline
    // doubled while help is open.
    EXPECT_EQ(m.crlf.text(), QStringLiteral("\r"));
    EXPECT_EQ(m.newline.text(), QStringLiteral("\r\n")); // verbal section
    EXPECT_EQ(text(form->TIMELEFT), QStringLiteral("time"));
    tick();
    // The first tick stamps starttime with the fake clock's time and writes the counter, time-left
    // and pace captions, with 74 minutes shown as " 74: 00".
    EXPECT_EQ(m.starttime.num(), fake.clock.now());
    EXPECT_EQ(text(form->Questnum), QStringLiteral("Question 1 of  41"));
    EXPECT_EQ(text(form->TIMELEFT), QStringLiteral(" 74: 00"));
    EXPECT_EQ(text(form->pace), QStringLiteral(" 1 . 0"));
    EXPECT_TRUE(text(form->Questiontext).isEmpty()); // the bank arrives in the first tick's end
    tick();
    // The stem shown is the stored text of bank entry 42 with its CRLF break shown as one newline,
    // though the counter reads position 1.
    EXPECT_EQ(text(form->Questiontext), QStringLiteral("Argument 42.\nQuestion 42?"));
    EXPECT_EQ(text(form->answers[4]), QStringLiteral("42E"));
    EXPECT_EQ(m.qtext[42].text(), QStringLiteral("Argument 42.\r\nQuestion 42?"));
    EXPECT_TRUE(form->Questiontext->isReadOnly());
    EXPECT_TRUE(form->answers[0]->isReadOnly());
}

TEST_F(Form2Test, StartLabelGivesWayToTheSectionNameAfterTwentySeconds) {
    tick();
    run(20);
    EXPECT_TRUE(form->sectionname->isHidden());
    EXPECT_FALSE(form->startlabel->isHidden());
    // The start label holds for the full 20 s and gives way to the section name on a tick just
    // past it.
    run(0.01);
    EXPECT_TRUE(form->startlabel->isHidden());
    EXPECT_FALSE(form->sectionname->isHidden());
    EXPECT_EQ(text(form->sectionname), QStringLiteral("Verbal"));
}

TEST_F(Form2Test, AChangeOfChoiceDisarmsConfirm) {
    tick();
    mark(2);
    next();
    // The first Next Question with a choice marked only arms Confirm in light yellow, and marking
    // choice 4 disarms it back to grey.
    EXPECT_EQ(text(form->Nextquestion), QStringLiteral("Confirm"));
    EXPECT_EQ(form->backColor(form->Nextquestion), ui::color::lightYellow);
    mark(4);
    EXPECT_EQ(text(form->Nextquestion), QStringLiteral("Next Question"));
    EXPECT_EQ(form->backColor(form->Nextquestion), ui::color::grey);
    // This press re-arms Confirm with answer 4 and the next one confirms it, storing 4 in
    // useranswer[1] and clearing every option for position 2.
    next();
    EXPECT_EQ(m.questnum.num(), 1);
    next();
    EXPECT_EQ(m.questnum.num(), 2);
    EXPECT_EQ(m.useranswer[1].num(), 4);
    for (auto* o : form->options) EXPECT_FALSE(o->isChecked());
}

TEST_F(Form2Test, ReturnAndEnterPressNextQuestion) {
    tick();
    mark(1);
    // Return on the form arms Confirm and keypad Enter on a choice text confirms it, so both keys
    // act as Next Question.
    QTest::keyClick(form.get(), Qt::Key_Return);
    EXPECT_EQ(text(form->Nextquestion), QStringLiteral("Confirm"));
    QTest::keyClick(form->answers[0], Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(m.questnum.num(), 2);
}

TEST_F(Form2Test, NextWithoutAChoiceOrWhilePausedIsRefused) {
    tick();
    fake.dialogs.expect(QStringLiteral("Please enter a choice before pressing 'next question'"), kOk);
    // Without a choice, next beeps and shows an untitled box; with choice 3 marked but help open,
    // it beeps again with a shorter message, and neither nextpresses nor questnum moves.
    next();
    EXPECT_EQ(fake.dialogs.beeps, 1);
    EXPECT_EQ(fake.dialogs.shown.back().title, QString());

    mark(3);
    form->helpbutt->click();
    fake.dialogs.expect(QStringLiteral("Please enter a choice"), kOk);
    next();
    EXPECT_EQ(fake.dialogs.beeps, 2);
    EXPECT_EQ(m.nextpresses.num(), 0);
    EXPECT_EQ(m.questnum.num(), 1);
}

TEST_F(Form2Test, HelpTogglesAndItsTimeIsNotCounted) {
    tick();
    run(30);
    // elapsed is read after 30 s; help is then opened and closed twice, each opening lasting 120.3
    // s, and one tick after the last close elapsed is within 0.01 s of this value.
    const double elapsed = m.elapsed;
    const QStringList captions = {"Continue?", "Help", "Continue?", "Help"};
    for (const QString& caption : captions) {
        form->helpbutt->click();
        EXPECT_EQ(text(form->helpbutt), caption);
        if (caption == QLatin1String("Continue?")) {
            EXPECT_FALSE(form->Text2->isHidden());
            EXPECT_FALSE(form->pauseflash->isHidden());
            EXPECT_TRUE(text(form->Text2).startsWith(QStringLiteral("GMAT Instructions\n\nHOW TO")));
            // While help is open newline is doubled to two CRLFs, and it goes back to one CRLF
            // when help closes.
            EXPECT_EQ(m.newline.text(), QStringLiteral("\r\n\r\n"));
            run(120.3); // reading the help: the clock stands still
            EXPECT_EQ(text(form->pauseflash), QStringLiteral("test is paused"));
        } else {
            EXPECT_TRUE(form->Text2->isHidden());
            EXPECT_EQ(m.newline.text(), QStringLiteral("\r\n"));
        }
    }
    tick();
    EXPECT_NEAR(m.elapsed.num(), elapsed, 0.01);
}

TEST_F(Form2Test, HideTimeToggles) {
    tick();
    const QStringList captions = {"show time", "hide time", "show time"};
    for (const QString& c : captions) {
        form->Command2->click();
        EXPECT_EQ(text(form->Command2), c);
    }
    // Three clicks leave the clock hidden with the caption "show time", yet after 61 s TIMELEFT
    // has still gone from " 74: 00" to " 73: 00".
    EXPECT_TRUE(form->TIMELEFT->isHidden());
    EXPECT_TRUE(form->pace->isHidden());
    run(61);
    EXPECT_EQ(text(form->TIMELEFT), QStringLiteral(" 73: 00")); // still kept while hidden
}

TEST_F(Form2Test, PauseLeavesTheClockWhereItStood) {
    tick();
    run(100);
    const QString caption = text(form->TIMELEFT);
    const double elapsed = m.elapsed;
    fake.dialogs.expect(QStringLiteral("Test is now paused"), kOk);
    fake.dialogs.whileOpen = [this] {
        EXPECT_EQ(form->backColor(form->pause), ui::color::lightYellow);
        for (int i = 0; i < 5; ++i) run(120); // ten minutes of ticks under the box
    };
    // The 600 s run inside whileOpen changes neither elapsed nor the time-left caption, and the
    // pause button turns from light yellow back to grey once the box is answered.
    form->pause->click();
    fake.dialogs.whileOpen = nullptr;
    EXPECT_EQ(form->backColor(form->pause), ui::color::grey);
    tick();
    EXPECT_NEAR(m.elapsed.num(), elapsed, 0.01);
    EXPECT_EQ(text(form->TIMELEFT), caption);
}

TEST_F(Form2Test, ExpiryShowsOneBoxAndNoTickStepRunsUnderIt) {
    tick();
    fake.dialogs.expect(QStringLiteral("Time has expired!"), kOk);
    fake.dialogs.whileOpen = [this] {
        const QString pace = text(form->pace);
        for (int i = 0; i < 3; ++i) run(5);
        EXPECT_EQ(text(form->pace), pace);
    };
    mark(2); // marked but never confirmed
    // This run lets the time expire: exactly one box, titled End of Test, is shown and the 15 s
    // run under it leaves pace unchanged. Afterwards the section is stopped, the form hidden and
    // the answer page shown once, with qclock[1] unset because choice 2 was never confirmed and
    // ability at 30.0.
    run(4497.5);
    EXPECT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].title, QStringLiteral("End of Test"));
    EXPECT_EQ(m.running.num(), 0);
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(answerPageShown, 1);
    EXPECT_FALSE(m.qclock[1].isSet());
    EXPECT_EQ(m.ability.num(), 30.0);
    // Ten more seconds do not show the answer page a second time.
    run(10);
    EXPECT_EQ(answerPageShown, 1);
}

TEST_F(Form2Test, EndSectionAsksFirst) {
    tick();
    fake.dialogs.expect(QStringLiteral("Are you sure you want to end the test section?"), kNo);
    // No keeps running at 1 and shows no answer page; Yes stops the section, hides the form and
    // shows the page once, and the last box is titled Quit?.
    form->Command1->click();
    EXPECT_EQ(m.running.num(), 1);
    EXPECT_EQ(answerPageShown, 0);
    fake.dialogs.expect(QStringLiteral("Are you sure you want to end the test section?"), kYes);
    form->Command1->click();
    EXPECT_EQ(fake.dialogs.shown.back().title, QStringLiteral("Quit?"));
    EXPECT_EQ(m.running.num(), 0);
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(answerPageShown, 1);
    // Return is the key for Next Question: in this question it keeps the section going.
    for (const ui::ShownBox& box : fake.dialogs.shown)
        EXPECT_EQ(box.defaultAnswer, kNo);
}

TEST_F(Form2Test, QuitAndTheTitleBarCloseAskTheSameQuestion) {
    tick();
    fake.dialogs.expect(QStringLiteral("Are you sure you want to quit?"), kNo);
    // Closing from the title bar asks the quit question, and when it is answered No, close()
    // returns false, end is not called and the form stays visible.
    EXPECT_FALSE(form->close());
    EXPECT_EQ(fake.end.calls, 0);
    EXPECT_TRUE(form->isVisible());
    fake.dialogs.expect(QStringLiteral("Are you sure you want to quit?"), kYes);
    form->quit->click();
    EXPECT_EQ(fake.end.calls, 1); // no parting message in this build
    for (const ui::ShownBox& box : fake.dialogs.shown)
        EXPECT_EQ(box.defaultAnswer, kNo);
}

TEST_F(Form2Test, FreeTestsSayGoodbyeBeforeEnding) {
    // With testtype 0 and testnumber 1, a Yes to quit is followed by a GMAT box titled Online Prep
    // Course, whose OK is kept in msgresult before end is called.
    m.testtype = 0;
    m.testnumber = 1;
    fake.dialogs.expect(QStringLiteral("Are you sure you want to quit?"), kYes);
    fake.dialogs.expect(QStringLiteral("GMAT"), kOk);
    form->quit->click();
    EXPECT_EQ(fake.dialogs.shown.back().title, QStringLiteral("Online Prep Course"));
    EXPECT_EQ(m.msgresult.num(), kOk);
    EXPECT_EQ(fake.end.calls, 1);
}

// The buttons that interrupt a section log what they did, where and for how long; the tick
// writes nothing there.
TEST_F(Form2Test, TheSectionLogRecordsPausesHelpHiddenClockAndAnEarlyEnd) {
    using state::Interruption;
    tick();
    // Section clock: a pause at 100 s lasting 240 s at position 1, then 20 s, a confirm to
    // position 2, 45 s of help there, 5 s, then the clock is hidden for 60 s until End Section.
    // Pause and help time are not counted, so the early end lands at 100 + 20 + 5 + 60 = 185 s.
    run(100);
    // The log already reports recorded() after 100 s, before any interruption.
    EXPECT_TRUE(form->sectionLog().recorded());
    fake.dialogs.expect(QStringLiteral("Test is now paused"), kOk);
    fake.dialogs.whileOpen = [this] { fake.clock.advance(240); };
    form->pause->click();
    fake.dialogs.whileOpen = nullptr;
    run(20);
    confirm(1);
    form->helpbutt->click();
    fake.clock.advance(45);
    form->helpbutt->click();
    run(5);
    form->Command2->click(); // hide the clock until the section ends
    run(60);
    fake.dialogs.expect(QStringLiteral("Are you sure you want to end the test section?"), kYes);
    form->Command1->click();

    const state::SectionLog& log = form->sectionLog();
    // The three spans come in the order they began: the pause, the help and the hidden clock.
    ASSERT_EQ(log.spans().size(), 3u);
    EXPECT_EQ(log.spans()[0].kind, Interruption::Pause);
    EXPECT_EQ(log.spans()[0].position, 1);
    EXPECT_NEAR(log.spans()[0].at, 100, 0.01);
    EXPECT_NEAR(log.spans()[0].seconds, 240, 0.01);
    EXPECT_EQ(log.spans()[1].kind, Interruption::Help);
    EXPECT_EQ(log.spans()[1].position, 2);
    EXPECT_NEAR(log.spans()[1].seconds, 45, 0.01);
    EXPECT_EQ(log.spans()[2].kind, Interruption::HiddenClock);
    EXPECT_NEAR(log.spans()[2].seconds, 60, 0.01); // closed by the section's end
    ASSERT_TRUE(log.earlyEnd());
    EXPECT_EQ(log.earlyEnd()->position, 2);
    EXPECT_NEAR(log.earlyEnd()->at, 185, 0.01);
}
