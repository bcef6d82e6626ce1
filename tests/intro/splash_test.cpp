// The splash window: what closes it, in which order, and only once.
#include <gtest/gtest.h>

#include <QPointer>
#include <QTest>

#include "intro/frm_splash.h"
#include "intro/startup_rules.h"
#include "state/catalogue.h"
#include "ui/fake_platform.h"

namespace {

using namespace intro;

// Each test gets a fresh splash window built over a module holding this build's configuration. The
// callback records how the window stood at the moment the introduction was asked for.
class Splash : public ::testing::Test {
protected:
    void SetUp() override {
        state::writeBuildConfiguration(m, state::kThisBuild);
        // The callback reads splash through the QPointer, so it sees the window's state during the
        // call, not after the call returns.
        splash = new frmSplash(m, platform, [this] {
            ++introShown;
            visibleWhenIntroShown = splash->isVisible();
            unloadedWhenIntroShown = splash->isUnloaded();
        });
        splash->ensureLoaded();
        // Taken after ensureLoaded, so back() is the timer that the load armed.
        timer = fake.timers.back();
    }
    void TearDown() override {
        EXPECT_TRUE(fake.dialogs.unexpected.isEmpty());
        // Tests that let the window unload and then settle have already deleted it; data() is then
        // null, and deleting null does nothing.
        delete splash.data();
    }
    // Runs the deferred deletion an unloaded window asked for.
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    state::Module1 m;
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    // Becomes null by itself when the deferred deletion runs, which is how tests see that the
    // window is gone.
    QPointer<frmSplash> splash;
    ui::FakeTimer* timer = nullptr; // valid while the splash window exists
    int introShown = 0;
    bool visibleWhenIntroShown = false;
    bool unloadedWhenIntroShown = false;
};

TEST_F(Splash, LoadShowsItAndArmsItsTimer) {
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(timer->interval, 5500);
    EXPECT_TRUE(timer->active);
    EXPECT_EQ(introShown, 0);
    EXPECT_EQ(splash->windowTitle(), QString());
    EXPECT_TRUE(splash->windowFlags() & Qt::Tool); // kept out of the task bar
}

// The timer path hides the window first and unloads it only after the introduction is shown, the
// reverse of the key path below.
TEST_F(Splash, TimerHidesThenShowsTheIntroductionThenUnloads) {
    timer->fire();
    EXPECT_EQ(introShown, 1);
    EXPECT_FALSE(visibleWhenIntroShown);
    EXPECT_FALSE(unloadedWhenIntroShown);
    EXPECT_TRUE(splash->isUnloaded());
    EXPECT_FALSE(timer->active);
    settle();
    EXPECT_TRUE(splash.isNull());
}

TEST_F(Splash, KeyPressUnloadsThenShowsTheIntroduction) {
    QTest::keyClick(splash.data(), Qt::Key_A);
    EXPECT_EQ(introShown, 1);
    EXPECT_TRUE(unloadedWhenIntroShown);
    EXPECT_FALSE(splash->isVisible());
    EXPECT_FALSE(timer->active);
}

// The space unloads the window. The later direct tick, the fired timer and the second key must
// each find the work done and show nothing more.
TEST_F(Splash, KeyJustBeforeTheTimerShowsTheIntroductionOnce) {
    QTest::keyClick(splash.data(), Qt::Key_Space);
    // A tick already on its way when the key arrived, and a second key.
    splash->Timer1_Timer();
    timer->fire();
    QTest::keyClick(splash.data(), Qt::Key_B);
    EXPECT_EQ(introShown, 1);
    settle();
    EXPECT_TRUE(splash.isNull());
}

// Rebuilt with the {2, 0} configuration so that the launcher buttons exist and one of them can
// take focus.
TEST_F(Splash, KeysAreSeenBeforeAFocusedButton) {
    state::writeBuildConfiguration(m, {2, 0});
    delete splash.data();
    splash = new frmSplash(m, platform, [this] { ++introShown; });
    splash->ensureLoaded();
    bool clicked = false;
    QObject::connect(splash->grebut[4], &QPushButton::clicked, [&] { clicked = true; });
    splash->grebut[4]->setFocus();
    // Keys that produce no character leave the window up.
    for (Qt::Key key : {Qt::Key_Shift, Qt::Key_Tab, Qt::Key_F1, Qt::Key_Left})
        QTest::keyClick(splash->grebut[4], key);
    EXPECT_EQ(introShown, 0);
    // Space would click a focused push button, so a button that stays unclicked shows the window
    // took the key first.
    QTest::keyClick(splash->grebut[4], Qt::Key_Space);
    EXPECT_EQ(introShown, 1);
    EXPECT_FALSE(clicked);
}

TEST_F(Splash, FirstLauncherButtonShowsTheIntroductionThenUnloads) {
    splash->grebut[0]->show();
    QTest::mouseClick(splash->grebut[0], Qt::LeftButton);
    EXPECT_EQ(introShown, 1);
    EXPECT_TRUE(visibleWhenIntroShown);
    EXPECT_FALSE(unloadedWhenIntroShown);
    EXPECT_TRUE(splash->isUnloaded());
}

TEST_F(Splash, OtherLauncherButtonsDoNothing) {
    // Index 3 is left out because it shows a message, covered by the next tests; index 0 is
    // covered above.
    for (int i : {1, 2, 4, 5, 6, 7, 8}) {
        splash->grebut[i]->show();
        QTest::mouseClick(splash->grebut[i], Qt::LeftButton);
    }
    EXPECT_EQ(introShown, 0);
    EXPECT_TRUE(fake.dialogs.shown.empty());
    EXPECT_TRUE(timer->active);
}

TEST_F(Splash, VerbalLauncherButtonShowsItsMessageAndLeavesTheWindow) {
    fake.dialogs.expect("Press the green buttons", ui::kOk);
    splash->grebut[3]->show();
    QTest::mouseClick(splash->grebut[3], Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    const ui::ShownBox& box = fake.dialogs.shown[0];
    EXPECT_EQ(box.text, "Press the green buttons to view each question's explanation");
    EXPECT_EQ(box.title, "Explanations");
    EXPECT_EQ(box.icon, ui::Icon::Information);
    EXPECT_EQ(box.buttons, ui::Buttons::Ok);
    // Answered with kOk, the box's result is stored in the module as 1.
    EXPECT_EQ(m.msgresult, 1);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_TRUE(timer->active);
    EXPECT_EQ(introShown, 0);
}

TEST_F(Splash, TimerDuringTheMessageClosesOnlyWhenItIsAnswered) {
    fake.dialogs.expect("Press the green buttons", ui::kOk);
    int shownWhileOpen = -1;
    // Runs while the message box is open, so the tick lands in the middle of the click.
    fake.dialogs.whileOpen = [&] {
        timer->fire();
        shownWhileOpen = introShown;
    };
    // Called directly rather than through a mouse click; it shows the same message the previous
    // test expects.
    splash->grebut4_Click();
    EXPECT_EQ(shownWhileOpen, 0);
    EXPECT_EQ(introShown, 1);
    EXPECT_TRUE(splash->isUnloaded());
}

TEST_F(Splash, ClosingTheWindowIsLikeAKeyPress) {
    // close() returning false means the close was refused, yet the introduction is shown and the
    // window unloaded, as for a key.
    EXPECT_FALSE(splash->close());
    EXPECT_EQ(introShown, 1);
    EXPECT_TRUE(splash->isUnloaded());
}

} // namespace
