// The introduction screen: its load in start-up order over every build configuration, the
// default level, the text buttons, Start and Review Prior Test.
#include <gtest/gtest.h>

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

// Reads a widget's text the way the form shows it.
QString shown(const QWidget* w) { return ui::Form::textOf(w); }
// What a text box shows for a composed text (the box keeps one break for each CR LF).
QString asShown(QString s) { return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n")); }
// Passed to the text composers as the paragraph break, the same value the load writes into
// m.newline.
const QString kBlankLine = QStringLiteral("\r\n\r\n");

// Each test builds the screen with load, optionally passes the splash, and fails in TearDown if an
// unexpected dialog was shown.
class Intro : public ::testing::Test {
protected:
    // Without an argument the screen is built for this build's configuration; starting the test
    // screen only bumps a counter.
    void load(state::BuildConfig config = state::kThisBuild) {
        form = std::make_unique<Form1>(m, platform, config);
        form->setShowTestScreen([this] { ++testScreenShown; });
        form->ensureLoaded();
    }
    // The splash window gives way, as a key press makes it.
    void passSplash() {
        // Fails if the load did not create the splash window.
        ASSERT_NE(form->splash(), nullptr);
        QTest::keyClick(form->splash(), Qt::Key_Return);
        ASSERT_TRUE(form->isVisible());
    }
    void TearDown() override {
        EXPECT_TRUE(fake.dialogs.unexpected.isEmpty())
            << fake.dialogs.unexpected.join("; ").toStdString();
    }
    std::uint32_t back(QWidget* w) const { return form->backColor(w); }
    // Returns the text buttons marked light yellow; each other one must have the plain button
    // face, so any third colour fails the test.
    std::vector<QPushButton*> highlighted() const {
        std::vector<QPushButton*> out;
        for (QPushButton* b : {form->helpbutt, form->cadencerbutt, form->hintsbutt}) {
            if (form->backColor(b) == ui::color::lightYellow)
                out.push_back(b);
            else
                EXPECT_EQ(form->backColor(b), Form1::buttonFace()) << b->objectName().toStdString();
        }
        return out;
    }

    state::Module1 m;
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    std::unique_ptr<Form1> form;
    int testScreenShown = 0;
};

// ---- the load over the build configurations ----

struct ConfigCase {
    const char* name;
    state::BuildConfig config;
    // Splash height in twips; the width is 8940 in every build.
    int splashHeight;
    const char* family;
    // Whether the splash's grebut buttons are visible.
    bool launcher;
    const char* title;
    // Whether the how-to-buy button shows and m.freequant is 1.
    bool howToBuy;
    // Composes the text Text2 shows once the load ends, given the paragraph break.
    QString (*firstText)(const QString&);
};

class LoadByConfiguration : public Intro, public ::testing::WithParamInterface<ConfigCase> {};

TEST_P(LoadByConfiguration, SetsUpSplashAndIntroduction) {
    const ConfigCase& c = GetParam();
    // 28800 twips of screen width must reach m.screenwidth unchanged.
    fake.screen.width = 28800;
    load(c.config);

    EXPECT_FALSE(form->isVisible());
    frmSplash* splash = form->splash();
    ASSERT_NE(splash, nullptr);
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->sizeTwips(), QSize(8940, c.splashHeight));
    EXPECT_EQ(shown(splash->Label1), QString::fromLatin1(c.family));
    for (QPushButton* b : splash->grebut) EXPECT_EQ(b->isVisible(), c.launcher);

    EXPECT_EQ(shown(form->Label1), QString::fromLatin1(c.title));
    EXPECT_EQ(form->hintsbutt->isHidden(), !c.howToBuy);
    EXPECT_EQ(m.freequant, c.howToBuy ? 1 : 0);
    EXPECT_EQ(shown(form->Text2), asShown(c.firstText(kBlankLine)));
    EXPECT_EQ(highlighted(), std::vector<QPushButton*>{form->helpbutt});

    EXPECT_EQ(m.testtype, c.config.testtype);
    EXPECT_EQ(m.testnumber, c.config.testnumber);
    EXPECT_EQ(m.offermore, 0);
    EXPECT_EQ(m.printenabled, 1);
    EXPECT_EQ(m.newline.text(), kBlankLine);
    EXPECT_EQ(m.screenwidth, 28800);
    // Weights: the free column, the GMAT column, or the GRE column.
    const double second = c.howToBuy ? 3.1 : 1.8;
    const double third = c.howToBuy ? 3.0 : c.config.testtype < 2 ? 1.8 : 1.5;
    EXPECT_DOUBLE_EQ(m.catweight[2], second);
    EXPECT_DOUBLE_EQ(m.catweight[3], third);
    // Weight 42 is set only for testtype 0 and 1.
    EXPECT_EQ(m.catweight[42].isSet(), c.config.testtype < 2);
    // No level is applied before the screen is first shown.
    EXPECT_FALSE(m.timelimit.isSet());
    EXPECT_FALSE(form->medium->isChecked());
}

// Six builds; the case name becomes the test name's suffix.
INSTANTIATE_TEST_SUITE_P(
    Builds, LoadByConfiguration,
    ::testing::Values(
        ConfigCase{"GmatVerbal", {1, 2}, 2970, "GMAT CAT (Computer-Adaptive Test)", false,
                   "Verbal Section Test  2 : V. 8.0 10/01", false, textA},
        ConfigCase{"FreeGmatQuant", {0, 1}, 5070, "GMAT CAT (Computer-Adaptive Test)", false,
                   "Math Section Test  1 : V. 8.0 10/01", true, textA},
        ConfigCase{"Launcher", {2, 0}, 5070, "GRE CAT (Computer-Adaptive Test)", true,
                   "GRE-Math Section Test 0 : V. 8.0 10/01", false, textC},
        ConfigCase{"FreeGreMath", {2, 1}, 5070, "GRE CAT (Computer-Adaptive Test)", false,
                   "GRE-Math Section Test 1 : V. 8.0 10/01", false, textC},
        ConfigCase{"GreVerbal", {3, 2}, 2970, "GRE CAT (Computer-Adaptive Test)", false,
                   "GRE-Verbal Section Test  2: V. 8.0 10/01", false, textE},
        ConfigCase{"GreAnalytical", {4, 1}, 5070, "GRE CAT (Computer-Adaptive Test)", false,
                   "GRE-Analytical Section Test  1: V. 8.0 10/01", false, textE}),
    [](const auto& info) { return std::string(info.param.name); });

// Replaces the platform's timer factory before load to capture the screen at the moment the splash
// asks for its timer; the wrapper still calls the saved factory, so the load completes normally.
TEST_F(Intro, SplashIsLoadedAfterTheWeightsAndBeforeTheTitle) {
    // The splash window asks for its timer while it is being built: look at the screen then.
    struct Seen {
        bool hidden, weights, width;
        QString title, text;
    } seen{};
    auto makeTimer = platform.makeTimer;
    platform.makeTimer = [&] {
        seen = {form->isHidden(), m.catweight[2].isSet(), m.screenwidth.isSet(),
                shown(form->Label1), shown(form->Text2)};
        return makeTimer();
    };
    load({3, 2});
    EXPECT_TRUE(seen.hidden);
    EXPECT_TRUE(seen.weights);
    EXPECT_TRUE(seen.width);
    // The title is still the control's own name, so it is set after the splash.
    EXPECT_EQ(seen.title, "Label1");
    // The first GRE text stands until the short one replaces it at the end of the load.
    EXPECT_EQ(seen.text, asShown(textC(kBlankLine)));
    EXPECT_EQ(shown(form->Text2), asShown(textE(kBlankLine)));
}

// ---- the default level ----

TEST_F(Intro, FirstShowMarksMediumAndAppliesItOnce) {
    load();
    passSplash();
    EXPECT_TRUE(form->medium->isChecked());
    EXPECT_EQ(form->focusWidget(), form->medium);
    EXPECT_EQ(m.timelimit, 4499);
    EXPECT_EQ(m.numquestions, 41);
    EXPECT_EQ(m.paceschedule[1], 140);
    EXPECT_EQ(m.sectionlabel.text(), "Verbal");
    // Shown again (restored after being minimised, say): the level is not applied again.
    m.ability = 99;
    form->hide();
    form->showIntroScreen();
    form->activateWindow();
    // Delivers the show and activate events before checking.
    QCoreApplication::processEvents();
    EXPECT_EQ(m.ability, 99);
}

TEST_F(Intro, StartWithoutTouchingTheOptionsRunsWithMedium) {
    load();
    passSplash();
    QTest::mouseClick(form->Command4, Qt::LeftButton);
    EXPECT_EQ(testScreenShown, 1);
    EXPECT_EQ(m.running, 1);
    EXPECT_FALSE(form->isVisible());
    EXPECT_EQ(m.timelimit, 4499);
    // Start keeps the Medium values: one pace step of 140, a block offset of 41 equal to the
    // question count, and ability 30.
    EXPECT_EQ(m.paceschedule[1] - m.paceschedule[0], 140);
    EXPECT_EQ(m.blockoffset, 41);
    EXPECT_EQ(m.questnum, 1);
    EXPECT_DOUBLE_EQ(m.ability, 30);
}

TEST_F(Intro, HighLowHighLeavesHigh) {
    load();
    passSplash();
    for (QRadioButton* o : {form->high, form->low, form->high})
        QTest::mouseClick(o, Qt::LeftButton, {}, QPoint(8, o->height() / 2));
    EXPECT_TRUE(form->high->isChecked());
    EXPECT_FALSE(form->medium->isChecked());
    // High gives a first step of 135 and a last step at 4500 for question 41; Start must not put
    // Medium back.
    EXPECT_EQ(m.paceschedule[1], 135);
    EXPECT_EQ(m.paceschedule[41], 4500);
    QTest::mouseClick(form->Command4, Qt::LeftButton);
    EXPECT_EQ(m.paceschedule[1], 135);
}

TEST_F(Intro, GreMathLevelsNameTheSection) {
    load({2, 1});
    passSplash();
    EXPECT_EQ(m.sectionlabel.text(), "GRE-Math");
    // setChecked, not a click, still applies the level, so the label follows any way the option is
    // marked.
    form->low->setChecked(true); // as the keyboard or assistive technology would mark it
    EXPECT_EQ(m.sectionlabel.text(), "GRE-Quantitative");
    // Low on this build gives a first pace step of 105.
    EXPECT_EQ(m.paceschedule[1], 105);
}

// ---- the text buttons ----

TEST_F(Intro, AboutThenInstructionsShowsTheInstructionsText) {
    load();
    passSplash();
    QTest::mouseClick(form->cadencerbutt, Qt::LeftButton);
    EXPECT_EQ(shown(form->Text2), asShown(textF(kBlankLine)));
    EXPECT_EQ(highlighted(), std::vector<QPushButton*>{form->cadencerbutt});
    QTest::mouseClick(form->helpbutt, Qt::LeftButton);
    // Instructions after another text shows textB, not the first text the load showed.
    EXPECT_EQ(shown(form->Text2), asShown(textB(kBlankLine)));
    EXPECT_NE(shown(form->Text2), asShown(textA(kBlankLine)));
    EXPECT_EQ(highlighted(), std::vector<QPushButton*>{form->helpbutt});
}

TEST_F(Intro, HowToBuyInTheFreeQuantitativeBuild) {
    load({0, 1});
    passSplash();
    EXPECT_TRUE(form->hintsbutt->isVisible());
    QTest::mouseClick(form->hintsbutt, Qt::LeftButton);
    EXPECT_EQ(shown(form->Text2), asShown(textH(kBlankLine)));
    EXPECT_EQ(highlighted(), std::vector<QPushButton*>{form->hintsbutt});
}

TEST_F(Intro, GreShortTextGivesWayToTheFullInstructions) {
    // Both short-text GRE builds, each with a fresh screen from load.
    for (int type : {3, 4}) {
        load({type, 2});
        passSplash();
        EXPECT_EQ(shown(form->Text2), asShown(textE(kBlankLine)));
        QTest::mouseClick(form->helpbutt, Qt::LeftButton);
        EXPECT_EQ(shown(form->Text2), asShown(textD(kBlankLine)));
        QTest::mouseClick(form->cadencerbutt, Qt::LeftButton);
        EXPECT_EQ(shown(form->Text2), asShown(textG(kBlankLine)));
    }
}

// ---- keyboard order ----

TEST_F(Intro, TabOrderStartsWithMedium) {
    // The tab chain is read without passing the splash.
    load({0, 1});
    const std::vector<QWidget*> expected = {form->medium,   form->high,      form->low,
                                            form->Command4, form->helpbutt,  form->hintsbutt,
                                            form->cadencerbutt, form->Text2, form->Command1};
    std::vector<QWidget*> order;
    QWidget* w = form->medium;
    // Walks the focus chain from Medium keeping only the listed widgets; it stops on returning to
    // Medium or once 20 are kept, so a chain that never returns cannot loop forever.
    do {
        if (std::find(expected.begin(), expected.end(), w) != expected.end()) order.push_back(w);
        w = w->nextInFocusChain();
    } while (w != form->medium && order.size() < 20);
    EXPECT_EQ(order, expected);
}

// From the keyboard: the first focus rings Medium, Tab reaches "Press to Start", and Return
// presses it.
TEST_F(Intro, KeyboardStartWithTheRingShowingTheWay) {
    load();
    passSplash();
    QApplication::setActiveWindow(form.get());
    // Waits until the window really is active before checking where focus landed.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    EXPECT_EQ(QApplication::focusWidget(), form->medium);
    EXPECT_EQ(form->focusRing()->ringed(), form->medium);
    QTest::keyClick(form->medium, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), form->Command4);
    EXPECT_EQ(form->focusRing()->ringed(), form->Command4);
    QTest::keyClick(form->Command4, Qt::Key_Return);
    EXPECT_EQ(testScreenShown, 1);
    EXPECT_EQ(m.running.num(), 1);
}

// ---- Review Prior Test ----

class Review : public Intro {
protected:
    // Each test sets readProblem to choose what the saved-test read returns; the counters show
    // whether reading and the answer page happened.
    void SetUp() override {
        load();
        passSplash();
        form->setReadSavedTest([this] {
            ++reads;
            return readProblem;
        });
        form->setShowAnswerPage([this] { ++answerPageShown; });
    }
    int reads = 0;
    int answerPageShown = 0;
    QString readProblem;
};

// Answering No must not read a test, open the page, hide the screen or change any state.
TEST_F(Review, AsksFirstAndNoChangesNothing) {
    fake.dialogs.expect("Have you saved a test?", ui::kNo);
    const double ability = m.ability;
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    const ui::ShownBox& box = fake.dialogs.shown[0];
    EXPECT_EQ(box.text, "Have you saved a test? Do not press 'yes' if you have not saved a test!");
    EXPECT_EQ(box.title, "Continue?");
    EXPECT_EQ(box.icon, ui::Icon::Question);
    EXPECT_EQ(box.buttons, ui::Buttons::YesNo);
    EXPECT_EQ(reads, 0);
    EXPECT_EQ(answerPageShown, 0);
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(m.ability, ability);
}

TEST_F(Review, YesReadsTheTestThenOpensTheAnswerPage) {
    fake.dialogs.expect("Have you saved a test?", ui::kYes);
    // Replaced so the page checks, when opened, that the read came first and the screen is already
    // hidden.
    form->setShowAnswerPage([this] {
        ++answerPageShown;
        EXPECT_EQ(reads, 1);
        EXPECT_FALSE(form->isVisible());
    });
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    EXPECT_EQ(answerPageShown, 1);
    EXPECT_EQ(fake.dialogs.shown.size(), 1u);
}

TEST_F(Review, AnUnreadableTestIsReportedAndTheScreenStays) {
    readProblem = QStringLiteral("The saved test could not be opened.\nNo saved test was found.");
    fake.dialogs.expect("Have you saved a test?", ui::kYes);
    fake.dialogs.expect("could not be opened", ui::kOk);
    QTest::mouseClick(form->Command1, Qt::LeftButton);
    // The question and then the read problem as a warning, with no page opened.
    ASSERT_EQ(fake.dialogs.shown.size(), 2u);
    EXPECT_EQ(fake.dialogs.shown[1].text, readProblem);
    EXPECT_EQ(fake.dialogs.shown[1].icon, ui::Icon::Warning);
    EXPECT_EQ(answerPageShown, 0);
    EXPECT_TRUE(form->isVisible());
}

// ---- closing ----

TEST_F(Intro, ClosingTheScreenEndsTheProgram) {
    load();
    passSplash();
    // Closing the visible introduction screen ends the program once.
    form->close();
    EXPECT_EQ(fake.end.calls, 1);
}

TEST_F(Intro, HiddenScreenClosesQuietly) {
    load();
    passSplash();
    // After Start hides the screen, closing it must not end the program.
    QTest::mouseClick(form->Command4, Qt::LeftButton);
    form->close();
    EXPECT_EQ(fake.end.calls, 0);
}

} // namespace
