/*
 * Drives the answer page Form3 on a fake platform that records dialogs, launched pages, end calls
 * and file paths. It checks the filled table and its colours, the score and category boxes, the
 * help toggle, explanations and figures, quitting, the resources offer and Save Test. Each test
 * fills a state::Module1 through the fixture, opens the page and acts through its click handlers.
 * Because TearDown fails on any unexpected box and on any unused expectation, a test must queue
 * fake.dialogs.expect before the action that raises the box.
 */
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "ui/colors.h"
#include "ui/fake_platform.h"

using namespace answers;
using ui::Form;
namespace color = ui::color;

namespace {

// page is declared last, so it is destroyed before the record, platform and fake it was built
// from.
class AnswerPage : public ::testing::Test {
protected:
    void TearDown() override {
        EXPECT_TRUE(fake.dialogs.unexpected.isEmpty())
            << fake.dialogs.unexpected.join(QStringLiteral(" / ")).toStdString();
        // An expectation left unconsumed means a box the test waited for never appeared.
        EXPECT_TRUE(fake.dialogs.pendingExpectations().isEmpty());
    }
    // Replaces any previous page with one built on the current m, then shows it maximized.
    Form3& open() {
        page = std::make_unique<Form3>(m, platform, bank::builtInBank());
        page->showMaximizedForm();
        return *page;
    }
    QString text(const QWidget* w) const { return Form::textOf(w); }

    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    state::Module1 m;
    std::unique_ptr<Form3> page;
};

TEST_F(AnswerPage, CompletedSectionFillsEveryRow) {
    fixture::completedSection(m);
    Form3& f = open();
    EXPECT_EQ(f.windowTitle(),
              QStringLiteral("ANSWER PAGE: Click \"How to..\" for column explanations."));
    // The completed fixture fills all 41 positions; kCompletedPattern holds '1' for each position
    // answered right.
    for (int p = 1; p <= 41; ++p) {
        const auto& row = f.rows[p];
        const bool right = fixture::kCompletedPattern[p - 1] == u'1';
        const int id = m.qdisplayed[p];
        EXPECT_EQ(text(row.number), QString::number(p) + u'.');
        // Answer numbers map to letters as 'A' + n - 1 for both the given answer and the key of
        // the displayed question.
        EXPECT_EQ(text(row.ans), QString(QChar(u'A' + m.useranswer[p] - 1))) << p;
        EXPECT_EQ(text(row.rans), QString(QChar(u'A' + m.qanswer[id] - 1))) << p;
        EXPECT_EQ(f.foreColor(row.ans), right ? color::black : color::red) << p;
        EXPECT_FALSE(row.exp->isHidden());
        const bool overDouble = p % 7 == 3; // 310 s; every other position takes under 90 s
        EXPECT_EQ(f.foreColor(row.sec), overDouble ? color::blue : color::black) << p;
    }
    // Position 3 took 310 s of a 135 s allotment: 5:10 and the figure 2.2, in blue.
    EXPECT_EQ(text(f.rows[3].sec), QStringLiteral("5:10   2.2"));
    EXPECT_EQ(f.foreColor(f.rows[3].sec), color::blue);
    EXPECT_EQ(text(f.rows[1].sec), QStringLiteral("0:37   0.2"));
    EXPECT_EQ(f.rows[1].ans->toolTip(), QStringLiteral("Your answer"));
    EXPECT_EQ(f.rows[1].exp->toolTip(), QStringLiteral("Click for explanation"));

    EXPECT_FALSE(f.scoretext->isHidden());
    // The category box shows categoryBoxText with its CRs removed, leaving LF breaks.
    EXPECT_EQ(text(f.scoretext), categoryBoxText(m).remove(u'\r'));
    EXPECT_TRUE(text(f.scoretext).startsWith(QStringLiteral("Reading Comp:  6 of 14\nGrammar:  ")));
    EXPECT_EQ(text(f.Text1), scoreBoxText(m).replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
    EXPECT_TRUE(text(f.Text1).startsWith(QStringLiteral("SECTION SCORE:  ")));
    // Opening the page sets both separators to CR LF.
    EXPECT_EQ(m.newline.text(), state::kCrLf);
    EXPECT_EQ(m.crlf.text(), state::kCrLf);
    EXPECT_FALSE(f.Command4->isHidden()) << "printing is enabled in this build";
    EXPECT_FALSE(f.Command5->isHidden());
    EXPECT_TRUE(f.getmore->isHidden());
}

// Ten positions are taken, position 11 is left open with choice 0, and later positions are never
// reached.
TEST_F(AnswerPage, SectionEndedEarlyShowsOpenAndUnreachedRows) {
    fixture::configure(m);
    fixture::takePositions(m, QStringLiteral("1101101101"));
    fixture::leaveOpen(m, 0); // position 11 open, nothing selected
    Form3& f = open();
    const auto& open = f.rows[11];
    EXPECT_EQ(text(open.ans), QString());
    EXPECT_EQ(text(open.rans), QString(QChar(u'A' + m.qanswer[m.qdisplayed[11]] - 1)));
    // With no time recorded, the box shows empty minutes and 0 seconds, as in timeBoxText.
    EXPECT_EQ(text(open.sec), QStringLiteral(":0   "));
    EXPECT_EQ(f.foreColor(open.ans), color::red) << "the open position without a choice is wrong";
    const auto& unreached = f.rows[12];
    EXPECT_EQ(text(unreached.ans), QString());
    EXPECT_EQ(text(unreached.rans), QString());
    EXPECT_EQ(text(unreached.sec), QStringLiteral(":0   "));
    // An unreached row has no key to be wrong against, so it stays black.
    EXPECT_EQ(f.foreColor(unreached.ans), color::black);
}

// Four wrong positions, then position 5 left open on its right choice. openId is the question id
// at that open position, found as blockoffset plus questnum.
TEST_F(AnswerPage, OpenPositionWithTheRightChoiceCounts) {
    fixture::configure(m);
    fixture::takePositions(m, QStringLiteral("0000"));
    const int openId = m.blockoffset + m.questnum;
    fixture::leaveOpen(m, m.qanswer[openId]);
    Form3& f = open();
    EXPECT_EQ(f.foreColor(f.rows[5].ans), color::black);
    // The open right choice adds to totalRight even though no time was recorded for it.
    EXPECT_EQ(totalRight(m), 1);
    EXPECT_EQ(text(f.rows[5].sec), QStringLiteral(":0   "));
}

// Type 2, test 2, with questnum 29 leaves 28 rows in play. Time cells hide only on rows 29 to 37,
// rows 38 to 41 stay visible but blank, and this type has no category box.
TEST_F(AnswerPage, GreMathShowsRowsOneToTwentyEight) {
    fixture::configure(m, 2, 2);
    m.questnum = 29;
    Form3& f = open();
    for (int p = 1; p <= 41; ++p) {
        EXPECT_EQ(f.rows[p].exp->isHidden(), p > 28) << p;
        EXPECT_EQ(f.rows[p].sec->isHidden(), p > 28 && p < 38) << p;
    }
    EXPECT_EQ(text(f.rows[38].sec), QString()) << "rows after the section stay blank";
    EXPECT_TRUE(f.scoretext->isHidden());
    EXPECT_TRUE(text(f.Text1).startsWith(QStringLiteral("SECTION SCORE:  ")));
}

TEST_F(AnswerPage, NarrowScreenRule) {
    // The rule turns on width 11000: 9600 and 10999 are narrow, giving 5000 twips at 10 points,
    // while 11000 gives 5415 at 8.25.
    for (int width : {9600, 10999, 11000}) {
        state::Module1 r;
        fixture::configure(r, 1, 2, width);
        Form3 f(r, platform, bank::builtInBank());
        // ensureLoaded lays the form out without showing it, which is enough to read its sizes.
        f.ensureLoaded();
        const bool narrow = width < 11000;
        for (const QTextEdit* t : {f.expq, f.Text2}) {
            EXPECT_EQ(f.twips(t).width(), narrow ? 5000 : 5415) << width;
            EXPECT_EQ(f.fontPoints(t), narrow ? 10 : 8.25) << width;
        }
    }
}

// With test number 1, the green-buttons box appears while loading. whileOpen records row 1's
// answer cell at the moment the box is up, proving the table is still empty then and filled only
// afterwards.
TEST_F(AnswerPage, FirstTestNumberExplainsTheGreenButtonsBeforeTheTableIsFilled) {
    fixture::configure(m, 1, 1);
    fixture::takePositions(m, QStringLiteral("11"));
    QString firstRowDuringBox = QStringLiteral("(no box)");
    fake.dialogs.expect(
        QStringLiteral("Press the green buttons to view each question's explanation"), ui::kOk);
    fake.dialogs.whileOpen = [&] { firstRowDuringBox = text(page->rows[1].ans); };
    page = std::make_unique<Form3>(m, platform, bank::builtInBank());
    page->ensureLoaded();
    ASSERT_EQ(fake.dialogs.shown.size(), 1u);
    EXPECT_EQ(fake.dialogs.shown[0].title, QStringLiteral("Explanations"));
    EXPECT_EQ(firstRowDuringBox, QString());
    EXPECT_EQ(text(page->rows[1].ans), m.ansletter[1].text());
    // The box's result is kept in msgresult.
    EXPECT_EQ(m.msgresult.num(), ui::kOk);
}

// Follows helpshown through the toggle and the explanation buttons. The button reads "Clear Help"
// on light yellow while the help is shown, red when the toggle closes it, and grey when an
// explanation closes it.
TEST_F(AnswerPage, HelpStates) {
    fixture::completedSection(m);
    Form3& f = open();
    // Opens with the help in its opening wording.
    EXPECT_EQ(m.helpshown.num(), 1);
    EXPECT_FALSE(f.Text2->isHidden());
    EXPECT_EQ(text(f.Command2), QStringLiteral("Clear Help"));
    EXPECT_EQ(f.backColor(f.Command2), color::lightYellow);
    EXPECT_TRUE(text(f.Text2).endsWith(QStringLiteral("explanations.")));

    f.Command2_Click(); // off by the toggle
    EXPECT_EQ(m.helpshown.num(), 0);
    EXPECT_TRUE(f.Text2->isHidden());
    EXPECT_EQ(text(f.Command2), QStringLiteral("How to use this page"));
    EXPECT_EQ(f.backColor(f.Command2), color::red);
    EXPECT_EQ(text(f.expq),
              QStringLiteral("Press \"How to use this page\" for column explanations.\n"));

    f.Command2_Click(); // on again, toggle wording
    EXPECT_TRUE(text(f.Text2).endsWith(QStringLiteral("explanation.")));
    EXPECT_TRUE(text(f.Text2).contains(QStringLiteral("a disproportionate amount of time")));
    EXPECT_EQ(f.backColor(f.Command2), color::lightYellow);

    // Position 19 keeps the help visible; its explanation is written to expq behind it.
    f.exp_Click(19); // keeps the help; its text lies underneath
    EXPECT_FALSE(f.Text2->isHidden());
    EXPECT_EQ(text(f.Command2), QStringLiteral("Clear Help"));
    EXPECT_TRUE(text(f.expq).startsWith(QStringLiteral("Question # 19, your answer = ")));

    f.exp_Click(5); // closes it, grey
    EXPECT_TRUE(f.Text2->isHidden());
    EXPECT_EQ(m.helpshown.num(), 0);
    EXPECT_EQ(f.backColor(f.Command2), color::grey);
    EXPECT_EQ(text(f.Command2), QStringLiteral("How to use this page"));

    f.exp_Click(20); // with the help off, 19 and 20 change nothing of the help
    EXPECT_EQ(f.backColor(f.Command2), color::grey);
    f.Command2_Click();
    EXPECT_EQ(m.helpshown.num(), 1);
}

// Position 23 draws on passage 22. The passage comes first, then a newline, then the header, with
// CR LF shown as LF in the box.
TEST_F(AnswerPage, ReadingExplanationShowsItsPassage) {
    fixture::completedSection(m);
    Form3& f = open();
    f.exp_Click(23);
    const QString shown = text(f.expq);
    const QString passage =
        m.passage[22].text().replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    EXPECT_FALSE(passage.isEmpty());
    EXPECT_TRUE(shown.startsWith(passage + QStringLiteral("\nQuestion # 23, your answer = ")));
    EXPECT_TRUE(shown.endsWith(m.qexplain[m.qdisplayed[23]].text().replace(QStringLiteral("\r\n"),
                                                                          QStringLiteral("\n"))));
}

// In type 0, test 1, position 9 lowers the text to 1740 and shows the picture. Position 5 raises
// it to 240 but leaves the picture unhidden. Position 2 lowers it, shows both shapes and hides the
// picture, and position 3 hides the shapes and raises the text again.
TEST_F(AnswerPage, FiguresOfPositionsTwoAndNine) {
    fixture::configure(m, 0, 1);
    m.questnum = 38;
    // Test number 1 raises the green-buttons box while the page opens.
    fake.dialogs.expect(QStringLiteral("Press the green buttons"), ui::kOk);
    Form3& f = open();
    f.exp_Click(9);
    EXPECT_EQ(f.twips(f.expq), QRect(4440, 1740, 5415, 5115));
    EXPECT_FALSE(f.test1q9pic->isHidden());
    f.exp_Click(5);
    EXPECT_EQ(f.twips(f.expq), QRect(4440, 240, 5415, 6615));
    EXPECT_FALSE(f.test1q9pic->isHidden()) << "flagged until position 2, covered meanwhile";
    f.exp_Click(2);
    EXPECT_EQ(f.twips(f.expq).top(), 1740);
    EXPECT_FALSE(f.Shape1->isHidden());
    EXPECT_FALSE(f.Shape2->isHidden());
    EXPECT_TRUE(f.test1q9pic->isHidden());
    f.exp_Click(3);
    EXPECT_TRUE(f.Shape1->isHidden());
    EXPECT_TRUE(f.Shape2->isHidden());
    EXPECT_EQ(f.twips(f.expq).top(), 240);
}

// No keeps the page and never calls end. Yes calls end once and hides the page, without launching
// any page for this fixture.
TEST_F(AnswerPage, QuitAsksAndEndsOnlyOnYes) {
    fixture::completedSection(m);
    Form3& f = open();
    fake.dialogs.expect(QStringLiteral("Are you sure you want to quit?"), ui::kNo);
    f.Command1_Click();
    EXPECT_EQ(fake.end.calls, 0);
    EXPECT_TRUE(f.isVisible());
    fake.dialogs.expect(QStringLiteral("Are you sure you want to quit?"), ui::kYes);
    f.Command1_Click();
    EXPECT_EQ(fake.end.calls, 1);
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(fake.launcher.opened.empty());
    EXPECT_EQ(fake.dialogs.shown.back().title, QStringLiteral("Quit?"));
    // Return in the question keeps the page: the section is not lost to a slip of the key.
    for (const ui::ShownBox& box : fake.dialogs.shown)
        EXPECT_EQ(box.defaultAnswer, ui::kNo);
}

// close() returns false when the quit box is answered No, so the title bar's close is refused. Yes
// ends the run once, as the Quit button does.
TEST_F(AnswerPage, ClosingFromTheTitleBarAsksTheQuitQuestion) {
    fixture::completedSection(m);
    Form3& f = open();
    fake.dialogs.expect(QStringLiteral("Are you sure you want to quit?"), ui::kNo);
    EXPECT_FALSE(f.close());
    EXPECT_TRUE(f.isVisible());
    fake.dialogs.expect(QStringLiteral("Are you sure you want to quit?"), ui::kYes);
    f.close();
    EXPECT_EQ(fake.end.calls, 1);
    EXPECT_FALSE(f.isVisible());
}

// Only types 0 and 2 with offermore 1 raise the offer after Yes to quit, and Yes to the offer
// opens a page chosen by type. Each case uses a fresh FakePlatform so counts and opened pages
// start empty.
TEST_F(AnswerPage, ResourcesOfferOnQuit) {
    struct Case {
        int testtype, testnumber, offermore;
        int answer; // to the offer; 0 when no offer is expected
        const char* opened;
    } cases[] = {
        {0, 1, 1, ui::kYes, "https://www.example.com/gmattest.html"},
        {0, 1, 1, ui::kNo, nullptr},
        {2, 1, 1, ui::kYes, "https://www.example.com/gretest.html"},
        {1, 1, 1, 0, nullptr},
        {0, 1, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        ui::FakePlatform f;
        ui::Platform p = f.platform();
        state::Module1 r;
        fixture::configure(r, c.testtype, c.testnumber);
        r.offermore = c.offermore;
        Form3 page(r, p, bank::builtInBank());
        // Any box during loading is answered Ok. The record of shown boxes and the fallback are
        // then cleared, so only the quit sequence is checked.
        f.dialogs.fallback = [](const QString&, ui::Buttons) { return ui::kOk; };
        page.ensureLoaded();
        f.dialogs.shown.clear();
        f.dialogs.fallback = nullptr;
        f.dialogs.expect(QStringLiteral("Are you sure you want to quit?"), ui::kYes);
        if (c.answer) f.dialogs.expect(QStringLiteral("resources and find out how"), c.answer);
        page.Command1_Click();
        EXPECT_TRUE(f.dialogs.unexpected.isEmpty()) << c.testtype;
        EXPECT_TRUE(f.dialogs.pendingExpectations().isEmpty()) << c.testtype;
        EXPECT_EQ(f.end.calls, 1);
        if (c.opened) {
            ASSERT_EQ(f.launcher.opened.size(), 1u);
            EXPECT_EQ(f.launcher.opened[0], QUrl(QString::fromLatin1(c.opened)));
        } else {
            EXPECT_TRUE(f.launcher.opened.empty());
        }
    }
}

// The button shows only for types 0 and 2 on test number 1; its caption and the page it opens are
// chosen by type.
TEST_F(AnswerPage, ResourcesButton) {
    struct Case {
        int testtype, testnumber;
        const char* caption; // nullptr: hidden
        const char* page;
    } cases[] = {
        {0, 1, "Download more GMAT tests and interpret your score", "https://www.example.com/gmat"},
        {2, 1, "Download more GRE tests and interpret your score", "https://www.example.com/gre"},
        {1, 1, nullptr, nullptr},
        {0, 2, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        ui::FakePlatform f;
        ui::Platform p = f.platform();
        f.dialogs.fallback = [](const QString&, ui::Buttons) { return ui::kOk; };
        state::Module1 r;
        fixture::configure(r, c.testtype, c.testnumber);
        Form3 page(r, p, bank::builtInBank());
        page.ensureLoaded();
        EXPECT_EQ(page.getmore->isHidden(), c.caption == nullptr);
        if (!c.caption) continue;
        EXPECT_EQ(Form::textOf(page.getmore), QString::fromLatin1(c.caption));
        page.getmore_Click();
        ASSERT_EQ(f.launcher.opened.size(), 1u);
        EXPECT_EQ(f.launcher.opened[0], QUrl(QString::fromLatin1(c.page)));
    }
}

// Save creates the missing data folder and writes the file, marks the button "Test Saved" on light
// yellow and sets testsaved to 1.
TEST_F(AnswerPage, SaveTestCreatesTheFolderAndMarksTheButton) {
    fixture::completedSection(m);
    Form3& f = open();
    ASSERT_FALSE(QFile::exists(fake.paths.file));
    f.Command3_Click();
    EXPECT_TRUE(QFile::exists(fake.paths.file));
    EXPECT_EQ(text(f.Command3), QStringLiteral("Test Saved"));
    EXPECT_EQ(f.backColor(f.Command3), color::lightYellow);
    EXPECT_EQ(m.testsaved.num(), 1);
}

TEST_F(AnswerPage, FailedSaveSaysSoAndLeavesTheButton) {
    fixture::completedSection(m);
    Form3& f = open();
    // A file stands where the data folder should be.
    QFile blocker(QFileInfo(fake.paths.file).absolutePath());
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    fake.dialogs.expect(QStringLiteral("The test was not saved"), ui::kOk);
    // The colour before the click is recorded so that it can be shown unchanged after the failed
    // save.
    const std::uint32_t before = f.backColor(f.Command3);
    f.Command3_Click();
    EXPECT_EQ(fake.dialogs.shown.back().title, QStringLiteral("Save Test"));
    EXPECT_EQ(text(f.Command3), QStringLiteral("Save Test"));
    EXPECT_EQ(f.backColor(f.Command3), before);
    EXPECT_FALSE(m.testsaved.isSet());
}

} // namespace
