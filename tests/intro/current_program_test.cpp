// The current section inside the running program: started from the introduction screen at the
// level chosen there, away from the questions of earlier attempts, to its own answer page; saved
// and reviewed in a later run.
#include <QFile>
#include <QTemporaryDir>

#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "history/practice_history.h"
#include "section/current_run.h"
#include "support/program_run.h"

namespace {

using fixture::ProgramRun;

// Goes to the introduction screen, marks High before pressing Start Current Section, and gives one
// tick so the test screen takes its first step; the High level checked in the tests comes from
// this click.
void startCurrent(ProgramRun& run) {
    run.startToIntro();
    run.program->introScreen().high->click();
    QTest::mouseClick(run.program->introScreen().currentStart, Qt::LeftButton);
    run.ticks(1);
}

// The static_cast assumes the program's answer page is a Form3; when the program has no page yet
// the cast gives null, which is why callers assert non-null first.
answers::Form3* page(ProgramRun& run) {
    return static_cast<answers::Form3*>(run.program->answerPage());
}

// Fails the test and lists every unshown-for dialog text, joined with " | ", so one failure names
// all of them.
void expectNoUnexpectedBox(const ProgramRun& run) {
    EXPECT_TRUE(run.fake.dialogs.unexpected.isEmpty())
        << run.fake.dialogs.unexpected.join(" | ").toStdString();
}

} // namespace

TEST(CurrentProgram, StartCurrentSectionRunsItToItsOwnAnswerPage) {
    ProgramRun run;
    // The seed is set before the start so the record keeps it (3 here).
    run.program->setCurrentSeed(3);
    startCurrent(run);
    section::Form2* screen = run.program->testScreen();
    ASSERT_NE(screen, nullptr);
    EXPECT_EQ(screen->format(), state::SectionFormat::Current);
    ASSERT_NE(run.program->currentRun(), nullptr);
    EXPECT_EQ(run.program->currentRun()->record().level, state::SkillLevel::High);
    EXPECT_EQ(run.program->currentRun()->record().seed, 3u);
    // 125 is the first pace step of the High level in this section, unlike 140 for Medium on the
    // other section.
    EXPECT_EQ(run.m.paceschedule[1].num(), 125) << "the High schedule of the current section";
    // Two spaces before 23 are part of the shown label.
    EXPECT_EQ(ui::Form::textOf(screen->Questnum), QStringLiteral("Question 1 of  23"));
    // Three answers only; endSection finishes the remaining questions of the 23.
    for (int i = 0; i < 3; ++i) run.answer(2, 50);
    run.endSection();
    ASSERT_NE(page(run), nullptr);
    EXPECT_TRUE(page(run)->isVisible());
    EXPECT_TRUE(ui::Form::textOf(page(run)->Text1).startsWith(QStringLiteral("SECTION SCORE:  ")));
    EXPECT_TRUE(page(run)->studyReport->isHidden()) << "the report comes with the history's v2";
    EXPECT_EQ(run.program->currentRecord(), &run.program->currentRun()->record());
    // An empty set shows the current section was not written into the history.
    EXPECT_TRUE(run.program->history().questionsMetBefore().empty())
        << "the history's first version keeps the other section only";
    expectNoUnexpectedBox(run);
}

// Saved on the answer page, the section is reviewed in a later run as the same page.
TEST(CurrentProgram, ReviewPriorTestOpensACurrentSectionsFile) {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("saved.dat"));
    QStringList live;
    {
        ProgramRun run(file);
        startCurrent(run);
        for (int i = 0; i < 5; ++i) run.answer(i % 5 + 1, 70);
        // The expected box is registered before the clock moves, since the tick that follows shows
        // it and any unregistered box counts as unexpected.
        run.fake.dialogs.expect(QStringLiteral("Time has expired!"), ui::kOk);
        run.fake.clock.advance(3000);
        run.ticks(1);
        ASSERT_NE(page(run), nullptr);
        // The section is saved here, and the snapshot after it is what the later run must
        // reproduce.
        page(run)->Command3_Click();
        live = fixture::pageSnapshot(*page(run));
        expectNoUnexpectedBox(run);
    }
    ProgramRun later(file);
    later.startToIntro();
    later.fake.dialogs.expect(QStringLiteral("Have you saved a test?"), ui::kYes);
    QTest::mouseClick(later.program->introScreen().Command1, Qt::LeftButton);
    ASSERT_NE(page(later), nullptr);
    EXPECT_TRUE(page(later)->isVisible());
    ASSERT_NE(later.program->currentRecord(), nullptr);
    // Five answered out of 23 leaves 23 - 5 = 18 unanswered in the saved record.
    EXPECT_EQ(later.program->currentRecord()->unanswered, 18);
    EXPECT_EQ(fixture::pageSnapshot(*page(later)), live);
    ProgramRun::settle();
    expectNoUnexpectedBox(later);
}

// The engine takes the questions of earlier attempts, of either section, only where no unseen
// one fits.
TEST(CurrentProgram, TheEngineAvoidsTheQuestionsOfEarlierAttempts) {
    QTemporaryDir dir;
    const QString history = dir.filePath(QStringLiteral("history.sqlite"));
    {
        // No saved-test file, only the shared history file, so the second run sees this attempt.
        ProgramRun first({}, history);
        first.startSection();
        // Four answers and then endSection leave one question shown but open, which gives five
        // seen questions.
        for (int i = 0; i < 4; ++i) first.answer(3, 60);
        first.endSection();
    }
    ProgramRun run({}, history);
    run.program->setCurrentSeed(11);
    startCurrent(run);
    const std::set<int> seen = run.program->history().questionsMetBefore();
    EXPECT_EQ(seen.size(), 5u) << "four answered and the one left open";
    // The first question of the new run, chosen with seed 11, must be outside the seen set.
    const int first = run.program->currentRun()->record().at(1).poolId;
    EXPECT_EQ(seen.count(first), 0u);
    expectNoUnexpectedBox(run);
}
