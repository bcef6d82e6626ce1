// The practice history inside the running program: sections taken through the real test screen
// are recorded once scored, a reviewed saved test is not, the answer page says what was seen
// before (the test screen never does), and the introduction screen opens the window.
#include <QApplication>
#include <QTemporaryDir>
#include <algorithm>
#include <gtest/gtest.h>

#include "answers/explanations.h"
#include "answers/form3.h"
#include "history/attempt_list.h"
#include "history/attempt_reader.h"
#include "history/attempt_view.h"
#include "history/attempts_model.h"
#include "history/csv_export.h"
#include "history/history_window.h"
#include "history/practice_history.h"
#include "history/seen_before.h"
#include "history/store.h"
#include "report/finished_section.h"
#include "report/study_report.h"
#include "same_section.h"
#include "support/program_run.h"
#include "ui/focus_ring.h"

namespace {

using fixture::ProgramRun;

class ProgramHistory : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(home.isValid()); }
    QString historyFile() const { return home.filePath(QStringLiteral("data/history.sqlite")); }
    QString savedFile() const { return home.filePath(QStringLiteral("data/savetestkelvra.dat")); }
    std::vector<report::FinishedSection> stored() const {
        history::Store store(historyFile());
        std::vector<report::FinishedSection> out;
        if (!store.open().ok()) return out;
        for (qint64 id = 1; auto s = history::readAttempt(store.db(), id); ++id)
            out.push_back(*s);
        return out;
    }
    static void expectNoUnexpectedBox(const ProgramRun& run) {
        EXPECT_TRUE(run.fake.dialogs.unexpected.isEmpty())
            << run.fake.dialogs.unexpected.join(" / ").toStdString();
    }
    QTemporaryDir home;
};

// However the section ends, the attempt holds what the scored record and the section log hold.
TEST_F(ProgramHistory, EachWayASectionEndsIsRecordedFieldByField) {
    enum Ending { EndSection, AllConfirmed, TimeExpired };
    for (Ending ending : {EndSection, AllConfirmed, TimeExpired}) {
        SCOPED_TRACE(int(ending));
        QFile::remove(historyFile());
        ProgramRun run({}, historyFile());
        run.startSection();
        const int answered = ending == AllConfirmed ? 41 : 6;
        for (int p = 1; p <= answered; ++p) {
            if (p == 3) { // a pause, which makes the attempt not comparable
                run.fake.dialogs.expect("Test is now paused", ui::kOk);
                QTest::mouseClick(run.program->testScreen()->pause, Qt::LeftButton);
            }
            if (p == 41) run.fake.dialogs.expect("You have finished all questions", ui::kOk);
            run.answer(p % 5 + 1, 40 + p);
        }
        if (ending == EndSection) run.endSection();
        if (ending == AllConfirmed) ProgramRun::settle();
        if (ending == TimeExpired) {
            run.fake.dialogs.expect("Time has expired!", ui::kOk);
            run.fake.clock.advance(4600);
            run.ticks(1);
            ProgramRun::settle();
        }
        ASSERT_NE(run.program->answerPage(), nullptr);
        EXPECT_TRUE(run.program->answerPage()->isVisible());
        const auto attempts = stored();
        ASSERT_EQ(attempts.size(), 1u);
        // Medium, the level marked when the introduction screen opens.
        report::FinishedSection expected = report::finishedSectionFrom(
            run.m, run.program->sectionLog(), {}, state::SkillLevel::Medium);
        expected.finishedAt = attempts[0].finishedAt;
        EXPECT_LE(qAbs(attempts[0].finishedAt.secsTo(QDateTime::currentDateTime())), 60);
        fixture::expectSameSection(attempts[0], expected);
        EXPECT_EQ(attempts[0].confirmedCount, answered);
        EXPECT_FALSE(state::judgeValidity(attempts[0].log).comparable);
        EXPECT_EQ(attempts[0].log.earlyEnd().has_value(), ending == EndSection);
        expectNoUnexpectedBox(run);
    }
}

// A second section's answer page says what the first section answered, on a line of its own
// under the text area: the explanation text stays the page's own, whole and alone, and Print
// Text Area prints only that. The test screen shows nothing of it.
TEST_F(ProgramHistory, SeenBeforeStandsUnderTheExplanationAndNeverInIt) {
    int firstAnswer = 0;
    {
        ProgramRun first({}, historyFile());
        first.startSection();
        first.answer(3, 80);
        first.answer(1, 90);
        firstAnswer = 3;
        first.endSection();
    }
    ProgramRun second({}, historyFile());
    second.startSection();
    section::Form2* screen = second.program->testScreen();
    for (QWidget* w : screen->findChildren<QWidget*>())
        EXPECT_FALSE(ui::Form::textOf(w).contains(QStringLiteral("Seen on")))
            << w->objectName().toStdString();
    second.answer(2, 60);
    second.endSection();

    auto* page = static_cast<answers::Form3*>(second.program->answerPage());
    // The text box keeps line breaks as LF alone.
    const auto own = [&](int p) {
        return answers::explanationText(second.m, p)
            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    };
    page->exp_Click(1);
    EXPECT_EQ(ui::Form::textOf(page->expq), own(1));
    const int key = second.m.qanswer[second.m.qdisplayed[1]];
    const history::Sighting then{QDateTime::currentDateTime(), firstAnswer, firstAnswer == key};
    EXPECT_TRUE(page->seenBefore->isVisible());
    EXPECT_EQ(page->seenBefore->text(), history::seenBeforeLine(then));
    page->Command4_Click(); // Print Text Area
    EXPECT_EQ(second.m.printtext.text().replace(QStringLiteral("\r\n"), QStringLiteral("\n")),
              own(1));
    EXPECT_FALSE(second.m.printtext.text().contains(QStringLiteral("Seen on")));
    second.program->answerPage()->showMaximizedForm();

    // Under the text area at the sizes the program is used at, covering no control of the page.
    for (QSize size : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        page->resize(size);
        const QRect line = page->seenBefore->geometry();
        EXPECT_TRUE(page->rect().contains(line)) << size.width();
        EXPECT_GE(line.top(), page->expq->geometry().bottom()) << size.width();
        for (QWidget* w : page->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (w == page->seenBefore || w == page->focusRing()) continue;
            EXPECT_FALSE(w->geometry().intersects(line))
                << w->objectName().toStdString() << " at " << size.width();
        }
        EXPECT_GE(line.width(), page->seenBefore->sizeHint().width()) << "the line fits";
    }

    // The help covers the explanation, and its line with it.
    QTest::mouseClick(page->Command2, Qt::LeftButton);
    EXPECT_FALSE(page->seenBefore->isVisible());
    QTest::mouseClick(page->Command2, Qt::LeftButton);
    EXPECT_TRUE(page->seenBefore->isVisible());
    // Position 3 was never reached in the first section: there is no line.
    page->exp_Click(3);
    EXPECT_EQ(ui::Form::textOf(page->expq), own(3));
    EXPECT_FALSE(page->seenBefore->isVisible());
    expectNoUnexpectedBox(second);
}

// Reviewing a saved test adds no attempt, and counts as seen before only what came before it.
TEST_F(ProgramHistory, ReviewedSavedTestIsNotRecordedAndLooksOnlyBackwards) {
    {
        ProgramRun first(savedFile(), historyFile());
        first.startSection();
        first.answer(2, 70);
        first.endSection();
        QTest::mouseClick(first.pageButton("Command3"), Qt::LeftButton); // Save Test
        ASSERT_EQ(first.m.testsaved, 1);
    }
    {
        ProgramRun second(savedFile(), historyFile());
        second.startSection();
        second.answer(4, 70);
        second.endSection();
    }
    ASSERT_EQ(stored().size(), 2u);
    ProgramRun review(savedFile(), historyFile());
    review.program->start();
    QTest::keyClick(review.program->introScreen().splash(), Qt::Key_Space);
    review.fake.dialogs.expect("Have you saved a test?", ui::kYes);
    QTest::mouseClick(review.program->introScreen().Command1, Qt::LeftButton);
    ProgramRun::settle();
    EXPECT_EQ(stored().size(), 2u);
    auto* page = static_cast<answers::Form3*>(review.program->answerPage());
    page->exp_Click(1);
    EXPECT_FALSE(page->seenBefore->isVisible())
        << "the only other sighting is the later second section";
    expectNoUnexpectedBox(review);
}

// While a section runs nothing of earlier attempts is on screen, right answers included: the
// history window, an attempt's window and an old attempt's study report, open when the section
// starts, close, and none of them opens again until the section is over.
TEST_F(ProgramHistory, NothingOfEarlierAttemptsIsOpenOrOpensWhileASectionRuns) {
    {
        ProgramRun first({}, historyFile());
        first.startSection();
        first.answer(3, 80);
        first.endSection();
    }
    ProgramRun run({}, historyFile());
    run.startToIntro();
    const auto earlierWindows = [] {
        QStringList open;
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->isVisible() &&
                (qobject_cast<history::HistoryWindow*>(w) ||
                 qobject_cast<history::AttemptView*>(w) || qobject_cast<report::StudyReport*>(w)))
                open << QString::fromLatin1(w->metaObject()->className());
        open.sort();
        return open;
    };
    QPushButton* historyButton = run.program->introScreen().historybutt;
    ASSERT_NE(historyButton, nullptr);
    EXPECT_EQ(historyButton->text(), QStringLiteral("History"));
    QTest::mouseClick(historyButton, Qt::LeftButton);
    history::HistoryWindow* window = run.program->history().window();
    ASSERT_NE(window, nullptr);
    window->table->selectRow(0);
    ASSERT_NE(window->openSelected(), nullptr);
    QTest::mouseClick(window->reportButton, Qt::LeftButton);
    ASSERT_EQ(earlierWindows(), (QStringList{"history::AttemptView", "history::HistoryWindow",
                                             "report::StudyReport"}));

    QTest::mouseClick(run.program->introScreen().Command4, Qt::LeftButton);
    run.ticks(1);
    EXPECT_EQ(earlierWindows(), QStringList()) << "the exam shows nothing of earlier attempts";
    historyButton->click();
    run.program->history().showWindow();
    EXPECT_EQ(run.program->history().openAttempt(1), nullptr);
    EXPECT_EQ(earlierWindows(), QStringList());

    run.answer(2, 60);
    run.endSection();
    run.program->history().showWindow();
    EXPECT_EQ(earlierWindows(), QStringList{"history::HistoryWindow"}) << "the section is over";
    expectNoUnexpectedBox(run);
}

// The level chosen on the introduction screen is the one stored and shown, Low included, whose
// schedule is Medium's: in the table, the attempt's headline, the CSV and the study report, and
// in the report of the saved test reviewed later.
TEST_F(ProgramHistory, TheLevelChosenIsStoredAndShown) {
    {
        ProgramRun run(savedFile(), historyFile());
        run.startToIntro();
        QTest::mouseClick(run.program->introScreen().low, Qt::LeftButton);
        ASSERT_TRUE(run.program->introScreen().low->isChecked());
        QTest::mouseClick(run.program->introScreen().Command4, Qt::LeftButton);
        run.ticks(1);
        run.answer(2, 60);
        run.endSection();
        QTest::mouseClick(run.pageButton("studyReport"), Qt::LeftButton);
        ASSERT_NE(run.program->studyReport(), nullptr);
        EXPECT_TRUE(
            run.program->studyReport()->model().summary.contains(QStringLiteral("Level: Low.")))
            << run.program->studyReport()->model().summary.toStdString();
        QTest::mouseClick(run.pageButton("Command3"), Qt::LeftButton); // Save Test
        ASSERT_EQ(run.m.testsaved, 1);

        const auto attempts = stored();
        ASSERT_EQ(attempts.size(), 1u);
        EXPECT_EQ(attempts[0].level, state::SkillLevel::Low);
        EXPECT_TRUE(attempts[0].levelChosen);
        EXPECT_TRUE(history::attemptHeadline(attempts[0])
                        .contains(QStringLiteral("GMAT Verbal, Low \u00b7")));
        run.program->history().showWindow();
        history::HistoryWindow* window = run.program->history().window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->model()->index(0, int(history::Column::Level)).data().toString(),
                  QStringLiteral("Low"));
        const QString csv = home.filePath(QStringLiteral("export.csv"));
        ASSERT_TRUE(history::exportCsv(run.program->history().store().db(), csv).ok);
        QFile f(csv);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QList<QByteArray> lines = f.readAll().split('\n');
        ASSERT_GE(lines.size(), 2);
        EXPECT_EQ(lines[1].split(',').value(3), QByteArray("Low"));
    }
    ProgramRun review(savedFile(), historyFile());
    review.startToIntro();
    review.fake.dialogs.expect("Have you saved a test?", ui::kYes);
    QTest::mouseClick(review.program->introScreen().Command1, Qt::LeftButton);
    ProgramRun::settle();
    QTest::mouseClick(review.pageButton("studyReport"), Qt::LeftButton);
    ASSERT_NE(review.program->studyReport(), nullptr);
    EXPECT_TRUE(
        review.program->studyReport()->model().summary.contains(QStringLiteral("Level: Low.")))
        << "the saved file keeps no level; the history does";
    expectNoUnexpectedBox(review);
}

// The button sits inside the design's own area (so the layout keeps its scale) and covers none
// of the introduction screen's controls at the sizes the program is used at.
TEST_F(ProgramHistory, HistoryButtonCoversNoControlOfTheIntroductionScreen) {
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    state::Module1 m;
    intro::Form1 form(m, platform, {0, 1}); // every design control visible
    form.ensureLoaded();
    QTest::keyClick(form.splash(), Qt::Key_Space);
    EXPECT_TRUE(QRect(QPoint(0, 0), form.designSize()).contains(form.twips(form.historybutt)));
    for (QSize size : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
        form.resize(size);
        const QRect button = form.historybutt->geometry();
        EXPECT_TRUE(form.rect().contains(button)) << size.width();
        for (QWidget* w : form.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (w == form.historybutt || !w->isVisibleTo(&form)) continue;
            EXPECT_FALSE(w->geometry().intersects(button))
                << w->objectName().toStdString() << " at " << size.width();
        }
    }
}

} // namespace

// The study report and the practice history open each other: the section's report offers the
// history window and says what was seen before; an attempt opened from the history gets a report
// of its own, with the same score, beside the section's.
TEST_F(ProgramHistory, ReportAndHistoryOpenEachOther) {
    {
        ProgramRun first({}, historyFile());
        first.startSection();
        first.answer(3, 80);
        first.endSection();
    }
    ProgramRun second({}, historyFile());
    second.startSection();
    second.answer(3, 70);
    second.answer(1, 50);
    second.endSection();
    QTest::mouseClick(second.pageButton("studyReport"), Qt::LeftButton);
    report::StudyReport* own = second.program->studyReport();
    ASSERT_NE(own, nullptr);
    ASSERT_NE(own->history, nullptr);
    EXPECT_TRUE(own->packet()->toPlainText().contains(QStringLiteral("Seen on")))
        << "the first question, missed in both sections, was seen before";

    QTest::mouseClick(own->history, Qt::LeftButton);
    history::HistoryWindow* window = second.program->history().window();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    window->table->selectRow(1); // the first attempt: the latest is on top
    QTest::mouseClick(window->reportButton, Qt::LeftButton);
    const auto reports = QApplication::topLevelWidgets();
    const auto opened = std::count_if(reports.begin(), reports.end(), [&](QWidget* w) {
        return qobject_cast<report::StudyReport*>(w) && w != own && w->isVisible();
    });
    EXPECT_EQ(opened, 1);
    expectNoUnexpectedBox(second);
}
