/*
 * Drives the older section through Form2Test's real screen on the fake clock: a whole 41-question
 * section with its ability path, per-question times and pace factors, a section and a pause across
 * midnight, the passage layouts on wide and narrow screens, and presses made before a tick has put
 * a question on screen. Each answer goes through the fixture's confirm (mark, Next twice, tick),
 * and the checks read the Module1 record the screen fills.
 */
#include <cmath>

#include "form2_fixture.h"

using ui::kOk;

namespace {
// The answer the fixture bank counts right for the question on screen, or a wrong one.
int choiceFor(const state::Module1& m, bool right) {
    // The bank id on screen is blockoffset plus the position, as qdisplayed shows; key % 5 + 1 is
    // never the key for keys 1 to 5, e.g. 5 gives 1 and 3 gives 4.
    const int key = fixture::keyOf(m.blockoffset + m.questnum);
    return right ? key : key % 5 + 1;
}
} // namespace

TEST_F(Form2Test, AWholeSectionThroughTheRealScreen) {
    tick();
    // Ability starts at 30, and each confirmed answer moves it by the weight of the following
    // position, up when right and down when wrong.
    double expectedAbility = 30;
    fake.dialogs.expect(QStringLiteral("You have finished all questions"), kOk);
    for (int p = 1; p <= 41; ++p) {
        run(100);
        ASSERT_EQ(m.questnum.num(), p);
        EXPECT_EQ(text(form->Questnum), QStringLiteral("Question %1 of  41").arg(p));
        EXPECT_EQ(m.qdisplayed[p].num(), m.blockoffset + p);
        const bool right = p % 3 != 0;
        confirm(choiceFor(m, right));
        expectedAbility += (right ? 1 : -1) * state::gmatWeight(p + 1);
        EXPECT_NEAR(m.ability.num(), expectedAbility, 1e-9) << p;
        EXPECT_EQ(m.qclock[p].num(), 100 * p);
        // Each question takes the 100 s of run(100), split as 1 minute and 40 seconds.
        EXPECT_EQ(m.qseconds[p].num(), 100);
        EXPECT_EQ(m.qminutes[p].num(), 1);
        EXPECT_EQ(m.qsecpart[p].num(), 40);
    }
    EXPECT_EQ(m.pacefactor[1].num(), 7 * 0.1);  // 100 s of 140
    EXPECT_EQ(m.pacefactor[23].num(), 9 * 0.1); // 100 s of 105
    EXPECT_EQ(m.pacefactor[24].num(), 10 * 0.1); // 100 s of 100
    EXPECT_EQ(m.pacefactor[41].num(), 9 * 0.1); // 100 s of 110
    EXPECT_EQ(m.questnum.num(), 42);
    EXPECT_EQ(m.running.num(), 0);
    EXPECT_TRUE(form->isHidden());
    EXPECT_EQ(answerPageShown, 1);
    const QString caption = text(form->TIMELEFT);
    run(30);
    EXPECT_EQ(text(form->TIMELEFT), caption); // no clock step after the end
}

TEST_F(Form2Test, ASectionAcrossMidnightKeepsContinuousTimes) {
    fake.clock.set(86340); // 23:59:00
    tick();
    run(100);
    confirm(1);
    EXPECT_EQ(m.qclock[1].num(), 100);
    // The clock passes 00:00 during question 1, so one day is carried in midnightoffset and
    // qclock[1] stays 100 instead of wrapping.
    EXPECT_EQ(m.midnightoffset.num(), 86400);
    run(50);
    confirm(1);
    EXPECT_EQ(m.qseconds[2].num(), 50);
    fake.dialogs.expect(QStringLiteral("Time has expired!"), kOk);
    // 150 s have elapsed, so this stops half a second short of 4497 s and no expiry may show yet;
    // the next 0.6 s crosses it, leaving elapsed at 4497.1.
    run(4497 - 150 - 0.5);
    EXPECT_EQ(answerPageShown, 0);
    run(0.6);
    EXPECT_EQ(answerPageShown, 1);
    EXPECT_NEAR(m.elapsed.num(), 4497.1, 0.01);
}

TEST_F(Form2Test, APauseAcrossMidnightIsNotCounted) {
    fake.clock.set(86300);
    tick();
    run(60);
    const double elapsed = m.elapsed;
    fake.dialogs.expect(QStringLiteral("Test is now paused"), kOk);
    fake.dialogs.whileOpen = [this] { fake.clock.advance(200); }; // resumed at 00:02:40
    form->pause->click();
    fake.dialogs.whileOpen = nullptr;
    tick();
    // The 200 s spent in the pause box, across midnight, add nothing to elapsed.
    EXPECT_NEAR(m.elapsed.num(), elapsed, 0.01);
    run(10);
    EXPECT_NEAR(m.elapsed.num(), elapsed + 10, 0.01);
}

TEST_F(Form2Test, WideScreenPassageLayout) {
    tick();
    // Eleven right answers bring the screen to position 12, a passage question.
    for (int p = 1; p < 12; ++p) confirm(choiceFor(m, true));
    tick();
    ASSERT_EQ(m.questnum.num(), 12);
    EXPECT_FALSE(form->rcbox->isHidden());
    EXPECT_EQ(text(form->rcbox),
              QStringLiteral("Passage 12 first paragraph.\nPassage 12 second paragraph."));
    // On the wide screen the question and choices move right of the passage, and Next Question
    // moves left.
    EXPECT_EQ(form->twips(form->Questiontext), QRect(4450, 450, 5000, 2300));
    EXPECT_EQ(form->twips(form->answers[2]), QRect(4810, 4080, 4500, 600));
    EXPECT_EQ(form->twips(form->options[0]).left(), 4450);
    EXPECT_EQ(form->twips(form->Nextquestion).left(), 2380);
    EXPECT_EQ(form->fontPoints(form->answers[0]), 8);
    EXPECT_TRUE(form->fontBold(form->answers[0]));
    for (int p = 12; p <= 16; ++p) confirm(choiceFor(m, true));
    EXPECT_TRUE(form->rcbox->isHidden()); // position 17: full width again within one tick
    EXPECT_EQ(form->twips(form->Questiontext), QRect(1080, 480, 7485, 2230));
    EXPECT_EQ(form->twips(form->answers[4]), QRect(1400, 5280, 8000, 840));
}

TEST_F(Form2Test, NarrowScreenLayout) {
    build(9600); // a 640-pixel screen
    tick();
    confirm(choiceFor(m, true));
    confirm(choiceFor(m, true));
    ASSERT_EQ(m.questnum.num(), 3);
    // At position 3 the passage box begins with the heading of the questions it serves.
    EXPECT_TRUE(text(form->rcbox).startsWith(QStringLiteral("Questions 2 - 4\nPassage 2 first")));
    EXPECT_EQ(form->fontPoints(form->answers[0]), 6);
    EXPECT_FALSE(form->fontBold(form->answers[0]));
    EXPECT_FALSE(form->fontBold(form->Questiontext));
    EXPECT_EQ(form->twips(form->Questiontext), QRect(4450, 450, 4900, 2300));
    EXPECT_EQ(form->twips(form->Nextquestion).left(), 1180);
    confirm(choiceFor(m, true));
    confirm(choiceFor(m, true));
    EXPECT_TRUE(form->rcbox->isHidden()); // position 5
    EXPECT_EQ(form->twips(form->Questiontext), QRect(980, 450, 7485, 2235));
}

TEST_F(Form2Test, PressesTypedAheadOfTheNextQuestionAreIgnored) {
    // Before the first tick no question is on screen and the bank is not loaded yet.
    mark(choiceFor(m, true));
    next();
    next();
    // Without a question on screen the presses neither turn the button to Confirm nor advance the
    // position.
    EXPECT_EQ(text(form->Nextquestion), QStringLiteral("Next Question"));
    EXPECT_EQ(m.questnum.num(), 1);
    tick();
    next();
    next();
    ASSERT_EQ(m.questnum.num(), 2);
    EXPECT_EQ(m.ability.num(), 30 + state::gmatWeight(2)) << "judged against its own question";

    // Position 2 answered before a tick has put it on screen: nothing is confirmed.
    mark(choiceFor(m, true));
    next();
    next();
    EXPECT_EQ(m.questnum.num(), 2);
    // Nothing confirmed at position 2, so no time is recorded for it.
    EXPECT_FALSE(m.qclock[2].isSet());
    tick();
    EXPECT_EQ(m.qdisplayed[2].num(), m.blockoffset + 2);
    next();
    next();
    EXPECT_EQ(m.questnum.num(), 3);
    EXPECT_EQ(m.ability.num(), 30 + state::gmatWeight(2) + state::gmatWeight(3));
}
