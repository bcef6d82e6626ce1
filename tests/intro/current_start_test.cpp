// The current section on the introduction screen: its text, its start from the keyboard at the
// level chosen on the screen, and its buttons covering nothing.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QTest>

#include "intro/form1.h"
#include "intro/frm_splash.h"
#include "intro/intro_texts.h"
#include "ui/colors.h"
#include "ui/fake_platform.h"
#include "ui/focus_ring.h"

namespace {

using namespace intro;

// Each test gets a fresh Form1 whose start callbacks only record what they were asked, so nothing
// opens another screen; the splash is passed with Return before any test body runs.
class CurrentStart : public ::testing::Test {
  protected:
    void SetUp() override {
        // Build {0, 1} also shows the how-to-buy button, so the overlap test meets every button
        // the screen can have.
        form = std::make_unique<Form1>(m, platform, state::BuildConfig{0, 1}); // every button
        // Each start of the current section records the level it was given.
        form->setShowCurrentSection([this](state::SkillLevel level) { started.push_back(level); });
        form->setShowTestScreen([this] { ++otherStarted; });
        form->ensureLoaded();
        QTest::keyClick(form->splash(), Qt::Key_Return);
        ASSERT_TRUE(form->isVisible());
    }
    // Any dialog shown without a matching expectation fails the test here.
    void TearDown() override { EXPECT_TRUE(fake.dialogs.unexpected.isEmpty()); }

    state::Module1 m;
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    std::unique_ptr<Form1> form;
    std::vector<state::SkillLevel> started;
    // Counts starts of the other section, which must stay zero when the current one starts.
    int otherStarted = 0;
};

} // namespace

TEST_F(CurrentStart, TheTextSaysWhatTheSectionIsInTheScreensOwnWay) {
    QTest::mouseClick(form->currentAbout, Qt::LeftButton);
    // The text is composed with CR LF breaks, while the box keeps one line break for each CR LF,
    // hence the replace before comparing.
    QString expected = currentSectionText(QStringLiteral("\r\n\r\n"));
    EXPECT_EQ(ui::Form::textOf(form->Text2), expected.replace(QStringLiteral("\r\n"), "\n"));
    for (const char* part : {"23 questions in 45 minutes", "bookmark", "three answers",
                             "60 to 90", "estimate", "skill level"})
        EXPECT_TRUE(ui::Form::textOf(form->Text2).contains(QLatin1String(part))) << part;
    // The pressed text button is marked light yellow, and pressing Instructions returns it to the
    // plain button face.
    EXPECT_EQ(form->backColor(form->currentAbout), ui::color::lightYellow);
    QTest::mouseClick(form->helpbutt, Qt::LeftButton);
    EXPECT_EQ(form->backColor(form->currentAbout), Form1::buttonFace());
}

// Tab reaches the button after History; Return presses it and the section starts at the level
// marked on the screen. Press to Start still starts the other section.
TEST_F(CurrentStart, StartsFromTheKeyboardAtTheChosenLevel) {
    EXPECT_EQ(form->currentStart->text(), QStringLiteral("Start Current Section"));
    EXPECT_EQ(QAccessible::queryAccessibleInterface(form->currentStart)->text(QAccessible::Name),
              QStringLiteral("Start Current Section"));
    // Low is marked before the keyboard walk, so the level passed on Return must be Low, not the
    // default Medium.
    form->low->click();
    // The form must be the active window for focus and key clicks to reach its widgets.
    QApplication::setActiveWindow(form.get());
    form->historybutt->setFocus(Qt::TabFocusReason);
    QTest::keyClick(form->historybutt, Qt::Key_Tab);
    // The two added buttons follow History in the tab chain, About first and then Start.
    EXPECT_EQ(QApplication::focusWidget(), form->currentAbout);
    QTest::keyClick(form->currentAbout, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->currentStart);
    // The focus ring follows keyboard focus onto the start button.
    EXPECT_EQ(form->focusRing()->ringed(), form->currentStart);
    QTest::keyClick(form->currentStart, Qt::Key_Return);
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0], state::SkillLevel::Low);
    // Starting marks the program as running and hides the introduction screen.
    EXPECT_EQ(m.running.num(), 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(otherStarted, 0);
}

TEST_F(CurrentStart, PressToStartStillStartsTheOtherSection) {
    QTest::mouseClick(form->Command4, Qt::LeftButton);
    EXPECT_EQ(otherStarted, 1);
    EXPECT_TRUE(started.empty());
}

// Inside the design's own area, covering no control, at the sizes the program is used at.
TEST_F(CurrentStart, TheButtonsCoverNothing) {
    for (QPushButton* added : {form->currentAbout, form->currentStart}) {
        // The button's twip rectangle must lie inside the design area before any resize.
        EXPECT_TRUE(QRect(QPoint(0, 0), form->designSize()).contains(form->twips(added)));
        for (QSize size : {QSize(1024, 768), QSize(1366, 768), QSize(1920, 1080)}) {
            form->resize(size);
            // At each window size the scaled button must stay inside the form.
            EXPECT_TRUE(form->rect().contains(added->geometry())) << size.width();
            // Only direct children are compared; hidden ones and the focus ring, which draws
            // around the focused button, are skipped.
            for (QWidget* w : form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (w == added || !w->isVisibleTo(form.get()) || w == form->focusRing()) continue;
                EXPECT_FALSE(w->geometry().intersects(added->geometry()))
                    << added->objectName().toStdString() << " covers "
                    << w->objectName().toStdString() << " at " << size.width();
            }
        }
    }
}
