// The real windows in the real start-up order, on the offscreen platform with a fake clock and
// fake message boxes: splash, introduction screen, a short section to its end.
#include <gtest/gtest.h>

#include <QFile>
#include <QMap>
#include <QTemporaryDir>
#include <QTest>

#include "bank/bank.h"
#include "intro/frm_splash.h"
#include "intro/program.h"
#include "section/form2.h"
#include "support/program_run.h"
#include "ui/fake_platform.h"

namespace {

using namespace intro;

using fixture::ProgramRun;

// start() loads the introduction screen hidden and shows the splash over it; the test and answer
// screens do not exist until asked for.
TEST(RealStartUp, StartsWithTheHiddenIntroductionScreenAndTheSplash) {
    ProgramRun run;
    // Before start nothing is loaded, so the program must be started explicitly.
    EXPECT_FALSE(run.program->introScreen().isLoaded());
    run.program->start();
    EXPECT_TRUE(run.program->introScreen().isLoaded());
    EXPECT_FALSE(run.program->introScreen().isVisible());
    ASSERT_NE(run.program->introScreen().splash(), nullptr);
    EXPECT_TRUE(run.program->introScreen().splash()->isVisible());
    // Only the splash window's timer exists: the other windows are made when first shown.
    EXPECT_EQ(run.fake.timers.size(), 1u);
    EXPECT_EQ(run.program->testScreen(), nullptr);
    EXPECT_EQ(run.program->answerPage(), nullptr);
}

// Walks through the splash, the introduction, three answers and the end of the section by real
// clicks.
TEST(RealStartUp, SectionRunsFromTheSplashToItsEnd) {
    ProgramRun run;
    run.program->start();
    run.fake.timers.front()->fire(); // the splash window's 5.5 s
    ASSERT_TRUE(run.program->introScreen().isVisible());
    // Command4 on the introduction screen starts the section, and the test screen takes that
    // screen's place.
    QTest::mouseClick(run.program->introScreen().Command4, Qt::LeftButton);
    section::Form2* form2 = run.program->testScreen();
    ASSERT_NE(form2, nullptr);
    EXPECT_TRUE(form2->isVisible());
    EXPECT_FALSE(run.program->introScreen().isVisible());

    run.answer(1, 95);
    run.answer(2, 130);
    run.answer(3, 61);
    // Three questions have been answered, so the current question stands one past the last
    // answered.
    EXPECT_EQ(run.m.questnum, 4);
    EXPECT_EQ(run.m.useranswer[2], 2);
    EXPECT_EQ(run.m.qminutes[2], 2);

    // The answer is registered before the click because the box is raised inside the click and the
    // fake answers it at once.
    run.fake.dialogs.expect("Are you sure you want to end the test section?", ui::kYes);
    QTest::mouseClick(form2->Command1, Qt::LeftButton);
    EXPECT_EQ(run.m.running, 0);
    EXPECT_FALSE(form2->isVisible());
    ASSERT_NE(run.program->answerPage(), nullptr);
    EXPECT_TRUE(run.program->answerPage()->isVisible());
    EXPECT_TRUE(run.fake.dialogs.unexpected.isEmpty());
}

// The print screen opens over the answer page. Its Command1 prints and closes it, and its Command2
// closes it without printing.
TEST(RealStartUp, PrintTextAreaGoesThroughThePrintScreenAndBack) {
    ProgramRun run;
    run.startToIntro();
    QTest::mouseClick(run.program->introScreen().Command4, Qt::LeftButton);
    run.answer(2, 80);
    run.fake.dialogs.expect("Are you sure you want to end the test section?", ui::kYes);
    QTest::mouseClick(run.program->testScreen()->Command1, Qt::LeftButton);
    ui::Form* page = run.program->answerPage();
    ASSERT_NE(page, nullptr);
    auto* printText = page->findChild<QPushButton*>(QStringLiteral("Command4"));
    ASSERT_TRUE(printText && printText->isVisible());

    QTest::mouseClick(printText, Qt::LeftButton);
    ui::Form* printScreen = run.program->printScreen();
    ASSERT_NE(printScreen, nullptr) << "Print Text Area opens the print screen";
    EXPECT_TRUE(printScreen->isVisible());
    EXPECT_TRUE(page->isVisible()) << "the answer page stays open beneath it";
    QTest::mouseClick(printScreen->findChild<QPushButton*>(QStringLiteral("Command1")),
                      Qt::LeftButton);
    // The fake printer records each printed window, so a single entry equal to the print screen
    // shows that this window was the one printed.
    ASSERT_EQ(run.fake.printer.printedWindows.size(), 1u);
    EXPECT_EQ(run.fake.printer.printedWindows[0], printScreen);
    EXPECT_FALSE(printScreen->isVisible());
    EXPECT_TRUE(page->isVisible());

    // The second opening shows the same print screen object again.
    QTest::mouseClick(printText, Qt::LeftButton);
    EXPECT_TRUE(printScreen->isVisible());
    QTest::mouseClick(printScreen->findChild<QPushButton*>(QStringLiteral("Command2")),
                      Qt::LeftButton);
    EXPECT_FALSE(printScreen->isVisible());
    EXPECT_EQ(run.fake.printer.printedWindows.size(), 1u) << "Cancel printing prints nothing";
    EXPECT_TRUE(run.fake.dialogs.unexpected.isEmpty());
}

// Counts the paint events of one window.
struct PaintCounter : QObject {
    // The filter sits on one window only, so paints of its child widgets are not counted.
    explicit PaintCounter(QWidget* w) { w->installEventFilter(this); }
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        // Returning false lets each paint reach the window; the filter only watches.
        return false;
    }
    int paints = 0;
};

// The bank check must wait until the splash has been painted at least once, then run once and
// never again.
TEST(RealStartUp, BankIsCheckedOnceTheFirstWindowHasBeenDrawn) {
    int checks = 0;
    int splashPaintsAtCheck = -1;
    PaintCounter* splashPaints = nullptr;
    // The third argument stands in for the bank check. It counts calls, records the splash paints
    // seen at that moment and returns an empty string.
    ProgramRun run({}, {}, [&] {
        ++checks;
        // -1 marks a check that ran before the counter was attached.
        splashPaintsAtCheck = splashPaints ? splashPaints->paints : -1;
        return QString();
    });
    run.program->start();
    ASSERT_NE(run.program->introScreen().splash(), nullptr);
    PaintCounter counter(run.program->introScreen().splash());
    splashPaints = &counter;
    EXPECT_EQ(checks, 0) << "nothing is checked before the splash window is drawn";
    // qWaitFor spins the event loop, which lets the splash paint and the deferred check run.
    ASSERT_TRUE(QTest::qWaitFor([&] { return checks == 1; }));
    EXPECT_GT(splashPaintsAtCheck, 0);

    // The introduction screen's first frame and the section do not check again.
    run.fake.timers.front()->fire();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&run.program->introScreen()));
    QCoreApplication::processEvents();
    QTest::mouseClick(run.program->introScreen().Command4, Qt::LeftButton);
    EXPECT_NE(run.program->testScreen(), nullptr);
    EXPECT_EQ(checks, 1);
    EXPECT_FALSE(run.program->bankDamaged());
    EXPECT_TRUE(run.fake.dialogs.unexpected.isEmpty());
}

// Work queued before the first frame runs after that frame. Work queued after it still runs later
// from the event loop, and neither runs again when the introduction screen draws its own first
// frame.
TEST(RealStartUp, WorkForAfterTheFirstFrameRunsOnceWhenItComesLate) {
    ProgramRun run;
    int early = 0, late = 0;
    run.program->afterFirstFrame([&] { ++early; });
    run.program->start();
    EXPECT_EQ(early, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return early == 1; }));
    run.program->afterFirstFrame([&] { ++late; });
    // The late callback must not run inside afterFirstFrame itself.
    EXPECT_EQ(late, 0) << "not inside the caller";
    ASSERT_TRUE(QTest::qWaitFor([&] { return late == 1; }));
    run.fake.timers.front()->fire(); // the introduction screen's own first frame
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&run.program->introScreen()));
    QCoreApplication::processEvents();
    EXPECT_EQ(early, 1);
    EXPECT_EQ(late, 1);
}

// The real reader's verdict on a bank cut off in the middle.
QString damagedBank() {
    // The text stops in the middle of an object, so the parser reports an error, and that error is
    // what the check returns.
    return bank::parseBank(R"({"questions_per_block": 41, "questions": [{"id": 42,)").error;
}

// There are three routes to a damaged bank: the check after the splash's first frame, or a start
// or a review clicked on the introduction screen before any frame was drawn.
TEST(RealStartUp, DamagedBankEndsTheProgramBeforeASectionOrAReview) {
    enum class Way { FirstFrame, StartBeforeTheFrame, ReviewBeforeTheFrame };
    for (Way way : {Way::FirstFrame, Way::StartBeforeTheFrame, Way::ReviewBeforeTheFrame}) {
        SCOPED_TRACE(static_cast<int>(way));
        ProgramRun run({}, {}, damagedBank);
        // Each route expects one message box with this text, answered OK.
        run.fake.dialogs.expect("The question bank is damaged:\nnot JSON", ui::kOk);
        run.program->start();
        Form1& intro = run.program->introScreen();
        if (way == Way::FirstFrame) {
            // run.fake.end counts calls that end the program; on this route the end comes from the
            // first-frame check alone.
            ASSERT_TRUE(QTest::qWaitFor([&] { return run.fake.end.calls == 1; }));
            run.fake.timers.front()->fire(); // the splash window's time runs out after the message
        } else {
            run.fake.timers.front()->fire(); // on the introduction screen before any frame
            ASSERT_TRUE(intro.isVisible());
            // Command4 starts a section and Command1 reviews a saved test, as in the other tests.
            QTest::mouseClick(way == Way::StartBeforeTheFrame ? intro.Command4 : intro.Command1,
                              Qt::LeftButton);
        }
        EXPECT_EQ(run.fake.end.calls, 1);
        EXPECT_TRUE(run.program->bankDamaged());
        EXPECT_FALSE(intro.isVisible()) << "the introduction screen is not shown again";
        // Whatever still reaches the screen starts nothing and asks nothing.
        intro.Command4_Click();
        intro.Command1_Click();
        // Still only the one bank message, so neither handler raised a box of its own.
        ASSERT_EQ(run.fake.dialogs.shown.size(), 1u);
        EXPECT_EQ(run.fake.dialogs.shown[0].title, "Question bank");
        EXPECT_EQ(run.program->testScreen(), nullptr);
        EXPECT_EQ(run.program->answerPage(), nullptr);
        EXPECT_EQ(run.m.running, 0);
        EXPECT_TRUE(run.fake.dialogs.unexpected.isEmpty());
    }
}

// Everything the answer page shows, control by control.
QMap<QString, QString> pageTexts(const QWidget* page) {
    QMap<QString, QString> out;
    for (const QWidget* w : page->findChildren<QWidget*>()) {
        // Unnamed widgets could not be matched between runs, and hidden ones are not shown to the
        // user.
        if (w->objectName().isEmpty() || !w->isVisibleTo(page)) continue;
        out[w->objectName()] = ui::Form::textOf(w);
    }
    return out;
}

// Two runs share one saved file: the first ends a section and saves it, and the second reviews it
// and must show the same page.
TEST(RealStartUp, SavedTestReviewsToTheSamePageInASecondRun) {
    // The saved file outlives the first run, as it does on disk between two program starts.
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString savedFile = home.filePath(QStringLiteral("data/savetestkelvra.dat"));
    QMap<QString, QString> afterSection;
    {
        ProgramRun first(savedFile);
        first.startToIntro();
        QTest::mouseClick(first.program->introScreen().Command4, Qt::LeftButton);
        first.answer(2, 100);
        first.answer(4, 150);
        first.answer(1, 70);
        first.answer(5, 40);
        first.fake.dialogs.expect("Are you sure you want to end the test section?", ui::kYes);
        QTest::mouseClick(first.program->testScreen()->Command1, Qt::LeftButton);
        ui::Form* page = first.program->answerPage();
        ASSERT_NE(page, nullptr);
        ASSERT_TRUE(page->isVisible());
        afterSection = pageTexts(page);
        auto* save = page->findChild<QPushButton*>(QStringLiteral("Command3"));
        ASSERT_NE(save, nullptr);
        QTest::mouseClick(save, Qt::LeftButton);
        EXPECT_EQ(first.m.testsaved, 1);
        EXPECT_TRUE(QFile::exists(savedFile));
        EXPECT_TRUE(first.fake.dialogs.unexpected.isEmpty());
    }
    ProgramRun second(savedFile);
    second.startToIntro();
    second.fake.dialogs.expect("Have you saved a test?", ui::kYes);
    // Reviewing asks whether a test was saved. Yes opens the answer page straight from the file,
    // with no test screen.
    QTest::mouseClick(second.program->introScreen().Command1, Qt::LeftButton);
    ui::Form* page = second.program->answerPage();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isVisible());
    EXPECT_FALSE(second.program->introScreen().isVisible());
    EXPECT_EQ(second.program->testScreen(), nullptr);
    // The text of every visible named control must match, control by control.
    EXPECT_EQ(pageTexts(page), afterSection);
    EXPECT_TRUE(second.fake.dialogs.unexpected.isEmpty());
}

} // namespace
