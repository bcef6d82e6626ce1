// Every window of a run as assistive technology reads it, in process through QAccessible: each
// window named, no name with blanks around it, every control the keyboard reaches named.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QTest>

#include "answers/form3.h"
#include "bank/bank.h"
#include "intro/frm_splash.h"
#include "intro/program.h"
#include "section/form2.h"
#include "ui/fake_platform.h"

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
        const QString where = title + QStringLiteral(" / ") + node->object()->objectName();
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

} // namespace
