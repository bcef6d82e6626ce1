// A current section through the real test screen and review screen, on the fake clock: the
// whole section, bookmarks, the review's edits, and time running out before the end and during
// the review.
#include <QHeaderView>

#include "current_fixture.h"
#include "support/accessible_reader.h"
#include "ui/colors.h"
#include "ui/focus_ring.h"

using fixture::reader;

namespace {
// What a text box shows of a text joined with CR LF.
QString shown(QString s) {
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}
} // namespace
using ui::kNo;
using ui::kOk;
using ui::kYes;

TEST_F(CurrentScreen, AWholeSectionThroughTheRealScreens) {
    tick();
    EXPECT_EQ(text(form->TIMELEFT), QStringLiteral(" 44: 00")) << "45 minutes, as 75 read 74";
    adaptive::AdaptiveSection engine(adaptive::shippedPool(), adaptive::currentSectionPlan(), {},
                                     7);
    for (int p = 1; p <= 23; ++p) {
        run(60);
        ASSERT_EQ(m.questnum.num(), p);
        EXPECT_EQ(text(form->Questnum), QStringLiteral("Question %1 of  23").arg(p));
        const int id = engine.nextItem();
        const bank::Record& r = *bank::findRecord(adaptive::shippedPoolQuestions(), id);
        EXPECT_EQ(text(form->Questiontext), shown(r.stem.join(state::kCrLf))) << p;
        EXPECT_EQ(text(form->answers[2]), r.choices.value(2)) << p;
        const bool reading = r.kind == bank::Kind::Reading;
        EXPECT_EQ(form->rcbox->isVisible(), reading) << p;
        if (reading)
            EXPECT_EQ(text(form->rcbox),
                      shown(adaptive::shippedPoolQuestions()
                                .passages.value(adaptive::shippedPool().find(id)->passage)
                                .join(state::kCrLf)));
        const bool right = p % 3 != 0;
        mark(choiceFor(right));
        next();
        EXPECT_EQ(text(form->Nextquestion), QStringLiteral("Confirm"));
        next();
        engine.answer(right);
        EXPECT_EQ(m.qclock[p].num(), 60 * p);
        EXPECT_EQ(current->record().at(p).firstAnswer, m.useranswer[p].num());
        tick();
    }
    EXPECT_EQ(m.pacefactor[1].num(), 4 * 0.1) << "60 s of Medium's 135";
    EXPECT_EQ(m.blockoffset.num(), 0);
    EXPECT_TRUE(form->isHidden());
    ASSERT_NE(review(), nullptr);
    EXPECT_TRUE(review()->isVisible());
    EXPECT_EQ(review()->windowTitle(), QStringLiteral("Question Review & Edit"));
    EXPECT_EQ(review()->list->topLevelItemCount(), 23);
    EXPECT_EQ(text(review()->editsLeft), QStringLiteral("Edits left: 3"));
    run(30);
    EXPECT_EQ(text(review()->timeLeft), QStringLiteral("Time left: 21 minutes"));

    fake.dialogs.expect(QStringLiteral("Are you sure you want to end the review?"), kNo);
    review()->endButton->click();
    EXPECT_EQ(answerPageShown, 0);
    EXPECT_EQ(fake.dialogs.shown.back().defaultAnswer, kNo);
    fake.dialogs.expect(QStringLiteral("Are you sure you want to end the review?"), kYes);
    review()->endButton->click();
    EXPECT_EQ(answerPageShown, 1);
    EXPECT_FALSE(review()->isVisible());
    EXPECT_EQ(current->record().ending, state::CurrentEnding::Completed);
    EXPECT_EQ(current->record().unanswered, 0);
    EXPECT_EQ(m.running.num(), 0);
    EXPECT_EQ(m.questnum.num(), 24);
}

TEST_F(CurrentScreen, TheReviewListIsReadAndWorkedFromTheKeyboard) {
    answerUpTo(23);
    QTreeWidget* list = review()->list;
    EXPECT_EQ(list->headerItem()->text(3), QStringLiteral("Answer"));
    const QTreeWidgetItem* row = list->topLevelItem(4);
    EXPECT_EQ(row->text(0), QStringLiteral("5"));
    EXPECT_EQ(row->text(3), section::answerLetter(m.useranswer[5]));
    // Whichever cell a listener stands on, the row is one sentence.
    const QString sentence = section::reviewRows(current->record())[4].sentence;
    for (int c = 0; c < 4; ++c)
        EXPECT_EQ(row->data(c, Qt::AccessibleTextRole).toString(), sentence);
    QApplication::setActiveWindow(review());
    list->setFocus();
    list->setCurrentItem(list->topLevelItem(0));
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    tick();
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(m.questnum.num(), 3);
    EXPECT_EQ(text(form->Questnum), QStringLiteral("Question 3 of  23"));
}

TEST_F(CurrentScreen, BookmarksMarkTheQuestionAndShowInTheReview) {
    QApplication::setActiveWindow(form.get());
    tick();
    ASSERT_NE(form->bookmark, nullptr);
    EXPECT_EQ(form->bookmark->accessibleName(), QStringLiteral("Bookmark"));
    EXPECT_TRUE(form->bookmark->isCheckable());
    form->bookmark->click();
    EXPECT_TRUE(current->bookmarked(1));
    EXPECT_TRUE(reader(form->bookmark)->state().checked);
    EXPECT_EQ(form->backColor(form->bookmark), ui::color::lightYellow) << "its state shows";
    confirm(choiceFor(true));
    EXPECT_FALSE(form->bookmark->isChecked()) << "a new question is not bookmarked";
    // Alt+M: M alone and the choice keys do nothing to it. The button shows itself pressed for
    // a moment before it toggles, as on a click.
    const auto altM = [this](bool expected) {
        QTest::keyClick(form.get(), Qt::Key_M, Qt::AltModifier);
        return QTest::qWaitFor([&] { return form->bookmark->isChecked() == expected; }, 2000);
    };
    QTest::keyClick(form.get(), Qt::Key_M);
    QTest::keyClick(form.get(), Qt::Key_B);
    EXPECT_FALSE(form->bookmark->isChecked());
    EXPECT_EQ(m.useranswer[2].num(), 2);
    EXPECT_TRUE(altM(true));
    EXPECT_TRUE(current->bookmarked(2));
    EXPECT_EQ(m.useranswer[2].num(), 2) << "the bookmark's key marks no choice";
    EXPECT_TRUE(altM(false));
    EXPECT_FALSE(current->bookmarked(2));
    EXPECT_TRUE(altM(true));
    answerUpTo(23);
    const std::vector<section::ReviewRow> rows = section::reviewRows(current->record());
    EXPECT_EQ(review()->list->topLevelItem(0)->text(2), QStringLiteral("Bookmarked"));
    EXPECT_EQ(review()->list->topLevelItem(1)->text(2), QStringLiteral("Bookmarked"));
    EXPECT_EQ(review()->list->topLevelItem(2)->text(2), QString());
    // Opened from the review, a question shows its bookmark, which may change there.
    openRow(2);
    EXPECT_TRUE(form->bookmark->isChecked());
    form->bookmark->click();
    form->backToReview->click();
    EXPECT_EQ(review()->list->topLevelItem(1)->text(2), QString());
}

// The Bookmark button and the review's controls stand where they cover nothing, beside a passage
// and without one, on narrow and wide screens, at the sizes the program is used at.
TEST_F(CurrentScreen, TheNewControlsCoverNothing) {
    for (int screen : {15360, 19200, 28800}) {
        build(screen);
        answerUpTo(23);
        for (int position : {1, 2, 7, 23}) {
            openRow(position);
            for (QSize size : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
                form->resize(size);
                for (QWidget* added : {static_cast<QWidget*>(form->bookmark),
                                       static_cast<QWidget*>(form->backToReview),
                                       static_cast<QWidget*>(form->editsLeft)}) {
                    ASSERT_TRUE(added->isVisible());
                    EXPECT_TRUE(form->rect().contains(added->geometry()));
                    for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                        if (w == added || !w->isVisibleTo(form.get()) || w == form->focusRing())
                            continue;
                        EXPECT_FALSE(w->geometry().intersects(added->geometry()))
                            << added->objectName().toStdString() << " covers "
                            << w->objectName().toStdString() << " at " << size.width() << ", "
                            << screen << ", position " << position;
                    }
                }
            }
            form->backToReview->click();
        }
    }
}

// Three changes in all: each spends an edit and the count goes down; the same answer spends
// none; Back to Review keeps the answer; a fourth change is refused and the answer stays.
TEST_F(CurrentScreen, ThreeEditsAllowedAndTheFourthRefused) {
    answerUpTo(23);
    const auto changeTo = [this](int position) { return m.useranswer[position] % 5 + 1; };
    openRow(4);
    EXPECT_TRUE(form->isVisible());
    EXPECT_FALSE(review()->isVisible());
    EXPECT_TRUE(form->options[m.useranswer[4] - 1]->isChecked()) << "the answer shows marked";
    EXPECT_EQ(text(form->editsLeft), QStringLiteral("Edits left: 3"));
    confirm(m.useranswer[4]); // the same answer
    EXPECT_TRUE(review()->isVisible());
    EXPECT_EQ(text(review()->editsLeft), QStringLiteral("Edits left: 3"));

    openRow(5);
    const int kept = m.useranswer[5];
    mark(changeTo(5));
    form->backToReview->click();
    EXPECT_EQ(m.useranswer[5].num(), kept) << "Back to Review keeps the answer";
    EXPECT_EQ(current->record().at(5).finalAnswer, kept);

    int left = 3;
    for (int position : {5, 9, 9}) {
        openRow(position);
        const int first = current->record().at(position).firstAnswer;
        const int to = changeTo(position);
        confirm(to);
        --left;
        EXPECT_EQ(m.useranswer[position].num(), to);
        EXPECT_EQ(text(review()->editsLeft), QStringLiteral("Edits left: %1").arg(left));
        if (to != first)
            EXPECT_EQ(review()->list->topLevelItem(position - 1)->text(3),
                      QStringLiteral("%1 (was %2)")
                          .arg(section::answerLetter(to), section::answerLetter(first)));
    }
    openRow(12);
    EXPECT_EQ(text(form->editsLeft), QStringLiteral("Edits left: 0"));
    const int answer12 = m.useranswer[12];
    fake.dialogs.expect(
        QStringLiteral("Your answer to question 12 stays %1").arg(section::answerLetter(answer12)),
        kOk);
    confirm(changeTo(12));
    EXPECT_EQ(m.useranswer[12].num(), answer12);
    EXPECT_TRUE(form->options[answer12 - 1]->isChecked()) << "the answer stays marked";
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(fake.dialogs.beeps, 1);
    form->backToReview->click();
    EXPECT_EQ(current->record().editsUsed, 3);
    EXPECT_EQ(current->record().at(12).finalAnswer, answer12);
}

TEST_F(CurrentScreen, TimeRunningOutBeforeTheLastAnswerCountsTheRestAsWrong) {
    answerUpTo(9);
    run(30);
    mark(choiceFor(true)); // marked, never confirmed
    fake.dialogs.expect(QStringLiteral("Time has expired!"), kOk);
    run(2700);
    EXPECT_EQ(answerPageShown, 1);
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(review(), nullptr);
    const state::CurrentRecord& r = current->record();
    EXPECT_EQ(r.ending, state::CurrentEnding::TimeRanOut);
    EXPECT_EQ(r.unanswered, 14);
    EXPECT_FALSE(m.useranswer[10].isSet()) << "a choice not confirmed is no answer";
    EXPECT_EQ(m.questnum.num(), 10);
    for (int p = 10; p <= 23; ++p) {
        EXPECT_NE(r.at(p).poolId, 0) << p;
        EXPECT_FALSE(r.at(p).rightFinal()) << p;
    }
}

// In the review the clock runs on. While End Review asks, the clock stands aside (as for any
// box of the test screen); once it is answered No, time runs out: every confirmed answer and
// confirmed edit is kept, a change not confirmed is not.
TEST_F(CurrentScreen, TimeRunningOutDuringTheReviewKeepsTheConfirmedAnswers) {
    answerUpTo(23, 100);
    openRow(2);
    const int edited = m.useranswer[2] % 5 + 1;
    confirm(edited);
    const int kept = m.useranswer[3];

    fake.dialogs.expect(QStringLiteral("Are you sure you want to end the review?"), kNo);
    fake.dialogs.whileOpen = [this] { run(1000); };
    review()->endButton->click();
    fake.dialogs.whileOpen = nullptr;
    EXPECT_EQ(answerPageShown, 0) << "no tick while the question is open";
    form->openForEdit(3);
    mark(kept % 5 + 1); // a change not yet confirmed when time runs out
    fake.dialogs.expect(QStringLiteral("Time has expired!"), kOk);
    tick();
    EXPECT_EQ(answerPageShown, 1);
    EXPECT_FALSE(review()->isVisible());
    const state::CurrentRecord& r = current->record();
    EXPECT_EQ(r.ending, state::CurrentEnding::TimeRanOut);
    EXPECT_EQ(r.unanswered, 0);
    EXPECT_EQ(r.at(2).finalAnswer, edited);
    EXPECT_EQ(r.at(3).finalAnswer, kept);
    EXPECT_EQ(m.useranswer[3].num(), kept);
    EXPECT_EQ(m.questnum.num(), 24);
}

TEST_F(CurrentScreen, EndSectionBeforeTheLastAnswerEndsItEarly) {
    answerUpTo(4);
    fake.dialogs.expect(QStringLiteral("Are you sure you want to end the test section?"), kYes);
    form->Command1->click();
    EXPECT_EQ(answerPageShown, 1);
    EXPECT_EQ(current->record().ending, state::CurrentEnding::EndedEarly);
    EXPECT_EQ(current->record().unanswered, 19);
    ASSERT_TRUE(form->sectionLog().earlyEnd().has_value());
    EXPECT_EQ(form->sectionLog().earlyEnd()->position, 5);
}

// A new question takes the focus on the question: the ring does not stay on the choice marked
// last time; the keys and the arrows work from there.
TEST_F(CurrentScreen, ANewQuestionTakesTheFocus) {
    QApplication::setActiveWindow(form.get());
    tick();
    EXPECT_EQ(QApplication::focusWidget(), form->Questiontext);
    const int k = choiceFor(true);
    form->options[k - 1]->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->options[k - 1], Qt::Key_Space);
    QTest::keyClick(form->options[k - 1], Qt::Key_Return);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    ASSERT_EQ(m.questnum.num(), 2);
    tick();
    EXPECT_EQ(QApplication::focusWidget(), form->Questiontext);
    EXPECT_EQ(form->focusRing()->ringed(), form->Questiontext);
    QTest::keyClick(form->Questiontext, Qt::Key_Down);
    EXPECT_EQ(m.useranswer[2].num(), 1);
    EXPECT_EQ(QApplication::focusWidget(), form->options[0]);
}

// Pause, Help and Hide Time do in the current section what they do in the other one: the clock
// stands still while paused or while the help is open.
TEST_F(CurrentScreen, PauseHelpAndHideTimeWorkAsInTheOtherSection) {
    tick();
    run(100);
    const double elapsed = m.elapsed;
    fake.dialogs.expect(QStringLiteral("Test is now paused"), kOk);
    fake.dialogs.whileOpen = [this] { run(500); };
    form->pause->click();
    fake.dialogs.whileOpen = nullptr;
    tick();
    EXPECT_NEAR(m.elapsed.num(), elapsed, 0.01);
    form->helpbutt->click();
    EXPECT_TRUE(form->Text2->isVisible());
    run(300);
    form->helpbutt->click();
    tick();
    EXPECT_NEAR(m.elapsed.num(), elapsed, 0.01);
    form->Command2->click();
    EXPECT_TRUE(form->TIMELEFT->isHidden());
    EXPECT_TRUE(form->pace->isHidden());
    EXPECT_EQ(form->sectionLog().count(state::Interruption::Pause), 1);
    EXPECT_EQ(form->sectionLog().count(state::Interruption::Help), 1);
}
