// The report as a window: opened from the answer page's button or Alt+R, placed where it covers
// nothing; closable with Escape; its optional History button and seen-before lines; named for
// screen readers and usable on small screens.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTest>
#include <QTextDocument>

#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "charts/chart_drawing.h"
#include "scripted_section.h"

namespace {

using fixture::ScriptedSection;

// Every control of the page, shown or hidden, at the three screen sizes: none meets the button.
void expectButtonCoversNothing(answers::Form3& page) {
    // The loop below would pass trivially for a hidden button, so it must be visible before any
    // geometry is compared.
    ASSERT_TRUE(page.studyReport->isVisible());
    // Each size resizes the page and reads the button's geometry again, so the layout has to keep
    // the button clear at every size, not only where it was first placed.
    for (const QSize size : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        page.resize(size);
        const QRect button = page.studyReport->geometry();
        // The width is streamed so that a failure names the screen size that pushed the button off
        // the page.
        EXPECT_TRUE(page.rect().contains(button)) << size.width();
        // Only direct children are compared, because their geometries are in the page's
        // coordinates, like the button's; a nested widget's geometry is relative to its own
        // parent.
        for (QWidget* w : page.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w == page.studyReport) continue;
            EXPECT_FALSE(w->geometry().intersects(button))
                << w->objectName().toStdString() << " at " << size.width();
        }
    }
}

} // namespace

// With no opener set, the page keeps its old look; setting a callback is what shows the button,
// and each click calls the callback once.
TEST(StudyReportButton, HiddenUntilThePageCanOpenTheReport) {
    state::Module1 m;
    fixture::completedSection(m);
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    answers::Form3 page(m, platform, bank::builtInBank());
    page.show();
    EXPECT_FALSE(page.studyReport->isVisible()) << "the page alone stays as it was";
    int opened = 0;
    // The layout check has to come after this call, because the button is hidden until an opener
    // is set.
    page.setShowStudyReport([&] { ++opened; });
    expectButtonCoversNothing(page);
    page.studyReport->click();
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(page.studyReport->accessibleName(), QStringLiteral("Study Report"));
}

TEST(StudyReportButton, OnTheLiveAndTheReviewedPageAndByAltR) {
    // One temporary file serves two sections: the live one writes it with saveTest, and the
    // reviewed one reads it back, so the button is checked on both pages that can show it.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("savetestkelvra.dat"));
    ScriptedSection live(file);
    live.start();
    live.answers(QStringLiteral("1011"), 80);
    live.endSection();
    answers::Form3& page = live.answerPage();
    expectButtonCoversNothing(page);
    page.activateWindow();
    // Alt+R only reaches the active window, so the test waits until the page has focus before
    // pressing it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTest::keyClick(&page, Qt::Key_R, Qt::AltModifier);
    // A mnemonic presses its button the way a click looks: a moment later.
    ASSERT_TRUE(QTest::qWaitFor([&] { return live.program->studyReport() != nullptr; }));
    // After the key, the program holds a shown report, and the answer page beside it stays open.
    EXPECT_TRUE(live.program->studyReport()->isVisible());
    EXPECT_TRUE(page.isVisible()) << "the answer page stays as it was";
    live.saveTest();

    // A new section built on the same file opens it for review; its answer page must also keep the
    // button clear.
    ScriptedSection reviewed(file);
    reviewed.review();
    expectButtonCoversNothing(reviewed.answerPage());
}

// Each test gets a section that has run to its end, with the program's report opened once.
class ReportWindow : public ::testing::Test {
  protected:
    void SetUp() override {
        run.start();
        // Two stuck questions, one of them missed.
        run.answers(QStringLiteral("101"), 90);
        // The 400 and 300 second answers, against 90 everywhere else, are what make positions 4
        // and 7 stuck, so the table is expected to have exactly two rows.
        run.answer(false, 400);
        run.answers(QStringLiteral("11"), 90);
        run.answer(true, 300);
        run.endSection();
        // The pointer is kept so that a test can check that reopening gives back this same object.
        report = &run.openReport();
    }
    ScriptedSection run;
    report::StudyReport* report = nullptr;
};

TEST_F(ReportWindow, EscapeClosesItAndTheAnswerPageStays) {
    report->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(report));
    // Escape goes to the tabs, a child widget, so closing has to work from wherever focus sits
    // inside the window.
    QTest::keyClick(report->tabs, Qt::Key_Escape);
    EXPECT_FALSE(report->isVisible());
    EXPECT_TRUE(run.answerPage().isVisible());
    run.answerPage().studyReport->click(); // opens the same report again
    EXPECT_TRUE(report->isVisible());
    // Reopening reuses the object: the program still returns the report from SetUp.
    EXPECT_EQ(run.program->studyReport(), report);
}

TEST_F(ReportWindow, HistoryButtonOnlyWhenTheHistoryCanBeShown) {
    // A report built directly, without the program, gets no History button, and a count of three
    // push buttons shows that no fourth one was added.
    report::StudyReport bare(report::finishedSectionFrom(run.m, state::SectionLog{}, QDateTime()),
                             bank::builtInBank(), run.fake.dialogs, run.output);
    EXPECT_EQ(bare.history, nullptr);
    EXPECT_EQ(bare.findChildren<QPushButton*>().size(), 3);
    ASSERT_NE(report->history, nullptr) << "the program's report opens the practice history";
    int shown = 0;
    // Setting the callback keeps the existing button and sends its click to the callback, counted
    // once.
    report->setShowHistory([&] { ++shown; });
    ASSERT_NE(report->history, nullptr);
    EXPECT_TRUE(report->history->isVisible());
    // The ampersand is removed because it only marks the Alt letter; the label itself must read
    // History with an ellipsis.
    EXPECT_EQ(report->history->text().remove(u'&'), QStringLiteral("History…"));
    report->history->click();
    EXPECT_EQ(shown, 1);
}

TEST_F(ReportWindow, SeenBeforeLinesWithTheStuckAndTheMissedQuestions) {
    // "101" fills positions 1-3, the missed long answer is 4, "11" fills 5-6 and the right long
    // answer is 7, so qdisplayed[4] and qdisplayed[7] hold the two stuck questions' ids.
    const int stuckMissedId = run.m.qdisplayed[4];
    const int stuckRightId = run.m.qdisplayed[7];
    ASSERT_EQ(report->stuckTable->rowCount(), 2);
    // Column 5 holds the seen-before line and stays hidden until a lookup is set.
    EXPECT_TRUE(report->stuckTable->isColumnHidden(5));
    // The lookup takes a question id and returns an empty string when there is nothing to say;
    // rows follow position order, so row 0 is position 4 and row 1 is position 7.
    report->setSeenBefore([&](int id) {
        return id == stuckMissedId ? QStringLiteral("Seen before: missed on 3 May") : QString();
    });
    EXPECT_FALSE(report->stuckTable->isColumnHidden(5));
    EXPECT_EQ(report->stuckTable->item(0, 5)->text(),
              QStringLiteral("Seen before: missed on 3 May"));
    EXPECT_EQ(report->stuckTable->item(1, 5)->text(), QString());
    EXPECT_NE(stuckRightId, stuckMissedId);

    // The printable packet carries the line exactly once, next to the wrong answer at question 4,
    // so an empty lookup result adds nothing to it.
    const QString packet = report->packet()->toPlainText();
    EXPECT_EQ(packet.count(QStringLiteral("Seen before: missed on 3 May")), 1);
    EXPECT_TRUE(packet.contains(QStringLiteral("Question 4: answered wrong")));
}

TEST_F(ReportWindow, NamedForScreenReadersAndUsableOnSmallScreens) {
    EXPECT_EQ(report->windowTitle(), QStringLiteral("Study Report"));
    EXPECT_EQ(report->paceChart->accessibleName(), QStringLiteral("Pace curve"));
    EXPECT_EQ(report->paceChart->accessibleDescription(), report->paceSentence->text());
    EXPECT_EQ(report->pathChart->accessibleName(), QStringLiteral("Adaptive path"));
    EXPECT_EQ(report->stuckTable->accessibleName(), QStringLiteral("Stuck questions"));
    for (QPushButton* b : {report->printMisses, report->saveMissesPdf, report->closeButton})
        EXPECT_FALSE(b->accessibleName().isEmpty());
    // Every view and button has an Alt key of its own.
    report->setShowHistory([] {});
    QStringList keys;
    for (int i = 0; i < report->tabs->count(); ++i)
        keys << QKeySequence::mnemonic(report->tabs->tabText(i)).toString();
    for (QPushButton* b : report->findChildren<QPushButton*>())
        keys << QKeySequence::mnemonic(b->text()).toString();
    EXPECT_EQ(keys.size(), 9);
    // A set as large as the list proves that no two views or buttons share a letter.
    EXPECT_EQ(QSet<QString>(keys.begin(), keys.end()).size(), keys.size())
        << keys.join(u' ').toStdString();
    EXPECT_FALSE(keys.contains(QString()));
    // A normal window: it can be made as small as a 1024x768 screen leaves, and larger.
    EXPECT_LE(report->minimumSizeHint().width(), 1000);
    EXPECT_LE(report->minimumSizeHint().height(), 700);
    EXPECT_GE(report->maximumWidth(), 1920);
    report->resize(1000, 700);
    EXPECT_EQ(report->size(), QSize(1000, 700));
    // Even at the smallest size, the pace chart keeps at least 220 pixels of height.
    EXPECT_GE(report->paceChart->height(), 220);
}

// The program finds the charts' module where the build, and an installation, put it beside it.
TEST(ChartsModule, LiesWhereTheProgramLooksForIt) {
    // Both macros are paths defined by the build; comparing canonical paths keeps links and
    // relative parts from mattering.
    const QString beside =
        charts::moduleFileBeside(QFileInfo(QStringLiteral(VERBALCAT_PROGRAM)).path());
    EXPECT_EQ(QFileInfo(beside).canonicalFilePath(),
              QFileInfo(QStringLiteral(VERBALCAT_BUILT_CHARTS)).canonicalFilePath());
    // Loading from the found path must give a drawing, and problem() explains any failure; the
    // path is then set back to the build's module for later tests.
    charts::setModuleFile(beside);
    EXPECT_NE(charts::drawing(), nullptr) << charts::problem().toStdString();
    charts::setModuleFile(QStringLiteral(VERBALCAT_BUILT_CHARTS));
}

// Without its module (a damaged installation) the report still opens, every view but the two
// charts whole, and says in the charts' place what is missing.
TEST(ChartsModule, AMissingModuleIsToldWhereTheChartsWouldBe) {
    ScriptedSection run;
    run.start();
    run.answers(QStringLiteral("10"), 90);
    run.answer(false, 400);
    run.endSection();
    // The module path points at a file that does not exist before the report is built, and is
    // restored right after so later tests draw charts again.
    charts::setModuleFile(QDir(QDir::tempPath()).filePath(QStringLiteral("no-such-charts.so")));
    report::StudyReport& r = run.openReport();
    charts::setModuleFile(QStringLiteral(VERBALCAT_BUILT_CHARTS));
    for (QWidget* chart : {r.paceChart, r.pathChart}) {
        // A label stands in each chart's place, so the cast must succeed, and its text names the
        // missing file.
        auto* label = qobject_cast<QLabel*>(chart);
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(label->text().startsWith(QStringLiteral("The charts cannot be drawn:")));
        EXPECT_TRUE(label->text().contains(QStringLiteral("no-such-charts.so")));
    }
    // The accessible name, the pace sentence and the one stuck question (400 seconds) all survive
    // the missing charts.
    EXPECT_EQ(r.pathChart->accessibleName(), QStringLiteral("Adaptive path"));
    EXPECT_FALSE(r.paceSentence->text().isEmpty());
    EXPECT_EQ(r.stuckTable->rowCount(), 1);
    EXPECT_TRUE(r.isVisible());
}
