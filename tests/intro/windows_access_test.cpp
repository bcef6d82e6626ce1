// Every window of a run as assistive technology reads it, in process through QAccessible: each
// window named, no name with blanks around it, every control the keyboard reaches named.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTableView>
#include <QTest>

#include "answers/form3.h"
#include "bank/bank.h"
#include "history/attempt_view.h"
#include "history/history_window.h"
#include "history/practice_history.h"
#include "intro/frm_splash.h"
#include "intro/program.h"
#include "report/study_report.h"
#include "section/form2.h"
#include "support/program_run.h"
#include "ui/fake_platform.h"
#include "ui/focus_ring.h"

namespace {

using namespace intro;

// What is wrong with how a window reads, one line a fault.
QStringList faults(QWidget* window) {
    QStringList found;
    QAccessibleInterface* top = QAccessible::queryAccessibleInterface(window);
    const QString title = top->text(QAccessible::Name);
    if (title.isEmpty()) found << window->objectName() + QStringLiteral(" has no name");
    std::function<void(QAccessibleInterface*)> walk = [&](QAccessibleInterface* node) {
        const QString name = node->text(QAccessible::Name);
        // A table's cells are no objects of their own.
        const QObject* o = node->object();
        const QString where =
            title + QStringLiteral(" / ") +
            (!o                          ? QStringLiteral("role %1").arg(node->role())
             : o->objectName().isEmpty() ? QString::fromLatin1(o->metaObject()->className())
                                         : o->objectName());
        if (name != name.trimmed()) found << where + QStringLiteral(": \"") + name + u'"';
        const QAccessible::State s = node->state();
        if (s.focusable && !s.invisible && !s.offscreen && name.isEmpty())
            found << where + QStringLiteral(" is reached by Tab but has no name");
        for (int i = 0; i < node->childCount(); ++i)
            walk(node->child(i));
    };
    walk(top);
    return found;
}

TEST(WindowsAsRead, EveryWindowIsNamedAndNoNameHasBlanksAround) {
    state::Module1 m;
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    fake.dialogs.fallback = [](const QString&, ui::Buttons b) {
        return b == ui::Buttons::YesNo ? ui::kYes : ui::kOk;
    };
    Program program(m, platform, &bank::builtInBank);
    program.start();
    ASSERT_NE(program.introScreen().splash(), nullptr);
    EXPECT_EQ(faults(program.introScreen().splash()), QStringList());
    QTest::keyClick(program.introScreen().splash(), Qt::Key_Space);
    EXPECT_EQ(faults(&program.introScreen()), QStringList());

    program.introScreen().Command4->click();
    section::Form2* screen = program.testScreen();
    for (int i = 0; i < 3; ++i)
        fake.timers.back()->fire();
    EXPECT_EQ(faults(screen), QStringList());
    // The time left blinks in the last five minutes: blank every other second.
    fake.clock.advance(4200.5);
    fake.timers.back()->fire();
    ASSERT_EQ(ui::Form::textOf(screen->TIMELEFT), QStringLiteral(" "));
    EXPECT_EQ(faults(screen), QStringList());

    screen->Command1->click(); // End Section, Yes
    auto* page = static_cast<answers::Form3*>(program.answerPage());
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(faults(page), QStringList());
    page->Command4->click(); // Print Text Area
    ASSERT_NE(program.printScreen(), nullptr);
    EXPECT_EQ(faults(program.printScreen()), QStringList());
}

// The windows beyond the designs (the study report, the history, an attempt) read as the designed
// ones do, and the keyboard's focus shows in them by the same ring.
TEST(WindowsAsRead, TheReportTheHistoryAndAnAttemptToo) {
    fixture::ProgramRun run;
    run.startSection();
    run.answer(2, 60);
    run.answer(4, 70);
    run.endSection();
    QTest::mouseClick(run.pageButton("studyReport"), Qt::LeftButton);
    report::StudyReport* report = run.program->studyReport();
    ASSERT_NE(report, nullptr);
    ASSERT_NE(report->history, nullptr);
    QTest::mouseClick(report->history, Qt::LeftButton);
    history::HistoryWindow* window = run.program->history().window();
    ASSERT_NE(window, nullptr);
    window->table->selectRow(0);
    history::AttemptView* attempt = window->openSelected();
    ASSERT_NE(attempt, nullptr);

    for (QWidget* w : std::initializer_list<QWidget*>{report, window, attempt}) {
        SCOPED_TRACE(w->metaObject()->className());
        EXPECT_EQ(faults(w), QStringList());
        const auto* ring = w->findChild<ui::FocusRing*>(QString(), Qt::FindDirectChildrenOnly);
        ASSERT_NE(ring, nullptr);
        QApplication::setActiveWindow(w);
        ASSERT_TRUE(QTest::qWaitForWindowActive(w));
        for (int stop = 0; stop < 3; ++stop) {
            QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w,
                            Qt::Key_Tab);
            QWidget* focused = QApplication::focusWidget();
            ASSERT_NE(focused, nullptr);
            EXPECT_EQ(ring->ringed(), focused) << focused->metaObject()->className();
            EXPECT_GE(ring->thickness(), 2);
        }
    }
    EXPECT_TRUE(run.fake.dialogs.unexpected.isEmpty())
        << run.fake.dialogs.unexpected.join(" / ").toStdString();
}

} // namespace
