// A section taken on the real test screen ends on the answer page; the page is saved, reviewed in
// a fresh run, and must look exactly as it did.
#include <QFile>
#include <gtest/gtest.h>

#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "saved/saved_file_format.h"
#include "state/catalogue.h"
#include "section/form2.h"
#include "ui/fake_platform.h"

namespace {

// The introduction screen's part of a run: configuration, weights, screen width, Medium.
void introduce(state::Module1& m) {
    state::writeBuildConfiguration(m);
    state::writeWeights(m);
    m.screenwidth = 19200;
    state::applySkillLevel(m, state::SkillLevel::Medium);
}

class LiveSection : public ::testing::Test {
protected:
    void SetUp() override {
        introduce(m);
        form2 = std::make_unique<section::Form2>(m, platform, bank::builtInBank());
        form3 = std::make_unique<answers::Form3>(m, platform, bank::builtInBank());
        // As main wires them: the section's end opens the answer page.
        form2->setShowAnswerPage([this] { form3->showMaximizedForm(); });
        m.running = 1;
        form2->showMaximizedForm();
    }
    void TearDown() override {
        EXPECT_TRUE(fake.dialogs.unexpected.isEmpty())
            << fake.dialogs.unexpected.join(QStringLiteral(" / ")).toStdString();
    }
    void tick() { fake.timers.front()->fire(); }
    void select(int choice) { form2->options[choice - 1]->setChecked(true); }
    int choiceFor(bool right) {
        const int key = m.qanswer[m.qdisplayed[m.questnum]];
        return right ? key : key % 5 + 1;
    }
    void answer(const QString& pattern) {
        for (QChar c : pattern) {
            tick();
            fake.clock.advance(fixture::secondsFor(m.questnum));
            tick();
            select(choiceFor(c == u'1'));
            form2->Nextquestion_Click();
            form2->Nextquestion_Click();
        }
    }

    // Saves the page, reviews the file in a fresh run and compares the two pages and files.
    void expectReviewShowsTheSamePage() {
        ASSERT_TRUE(form3->isVisible()) << "the section's end opens the answer page";
        const QStringList live = fixture::pageSnapshot(*form3);
        form3->Command3_Click();
        QFile file(fake.paths.file);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        saved = file.readAll();
        file.close();

        state::Module1 later;
        introduce(later);
        const saved::ReadResult r =
            saved::reviewPriorTest(later, fake.paths.file, bank::builtInBank());
        ASSERT_TRUE(r.ok) << r.error.toStdString();
        answers::Form3 reviewed(later, platform, bank::builtInBank());
        reviewed.showMaximizedForm();
        const QStringList again = fixture::pageSnapshot(reviewed);
        for (int i = 0; i < live.size(); ++i) EXPECT_EQ(again.value(i), live[i]);

        reviewed.Command3_Click();
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), saved) << "a second save writes the same bytes";
    }
    QList<QByteArray> lines() const { return saved.split('\n'); }

    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    state::Module1 m;
    std::unique_ptr<section::Form2> form2;
    std::unique_ptr<answers::Form3> form3;
    QByteArray saved;
};

TEST_F(LiveSection, CompletedSection) {
    fake.dialogs.expect(QStringLiteral("You have finished all questions"), ui::kOk);
    answer(fixture::kCompletedPattern);
    EXPECT_EQ(m.questnum.num(), 42);
    expectReviewShowsTheSamePage();
    EXPECT_EQ(lines().size(), 43) << "42 lines, each ended by CR LF";
}

TEST_F(LiveSection, EndedByTimeWithAChoiceSelected) {
    answer(QStringLiteral("1100110011"));
    tick();
    select(3);
    fake.dialogs.expect(QStringLiteral("Time has expired!"), ui::kOk);
    fake.clock.advance(4600);
    tick();
    EXPECT_EQ(m.questnum.num(), 11);
    expectReviewShowsTheSamePage();
    EXPECT_EQ(lines()[11], QByteArray::number(m.qdisplayed[11].num()) + ",3,,,\r");
    EXPECT_EQ(lines()[12], QByteArray(",,,,\r"));
}

TEST_F(LiveSection, EndedByEndSectionKeepsAScoreOnTheEdge) {
    // This path leaves an ability just under 32.8; a review must score it as the live page did.
    answer(QStringLiteral("10111110111000001000"));
    tick();
    fake.dialogs.expect(QStringLiteral("Are you sure you want to end the test section?"), ui::kYes);
    form2->Command1_Click();
    EXPECT_EQ(m.ability.num(), 32.79999999999999);
    EXPECT_TRUE(ui::Form::textOf(form3->Text1).startsWith(QStringLiteral("SECTION SCORE:  10\n")));
    expectReviewShowsTheSamePage();
    EXPECT_TRUE(saved.startsWith("32.79999999999999,41,21\r\n"));
}

} // namespace
