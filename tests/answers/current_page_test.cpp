// A current section's answer page, reached through the real test and review screens: its rows,
// colours, score box and band (against the engine's own figures, computed here), category box and
// help, and Save Test with Review Prior Test of its own file.
#include <QFile>
#include <QFontMetrics>
#include <QTextDocument>

#include "adaptive/score_scale.h"
#include "answers/answer_table.h"
#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "saved/current_file.h"
#include "section/current_fixture.h"
#include "ui/colors.h"

using ui::kOk;
using ui::kYes;

namespace {

QString letter(int k) {
    return QString(QChar(u'A' + k - 1));
}
// What a text box shows of a text joined with CR LF.
QString shown(QString s) {
    return s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

class CurrentPage : public CurrentScreen {
  protected:
    void SetUp() override {
        CurrentScreen::SetUp();
        page = std::make_unique<answers::Form3>(m, *platform, bank::builtInBank());
        page->setCurrentSection(&current->record());
        form->setShowAnswerPage([this] { page->showMaximizedForm(); });
    }
    // A whole section with two answers changed in the review (positions 3 and 6, answered wrong
    // on the way, to their keys).
    void sectionWithEdits() {
        answerUpTo(23);
        for (int p : {3, 6}) {
            openRow(p);
            confirm(m.qanswer[p]);
        }
        endReview();
    }
    void endReview() {
        fake.dialogs.expect(QStringLiteral("end the review"), kYes);
        review()->endButton->click();
        ASSERT_TRUE(page->isVisible());
    }
    // The engine's estimate of the section's final answers, from its own estimator.
    adaptive::Estimate finalEstimate() const {
        std::vector<std::pair<adaptive::Item, bool>> pattern;
        for (int p = 1; p <= 23; ++p) {
            const int id = current->record().at(p).poolId;
            const bool right = m.useranswer[p].isSet() &&
                               m.useranswer[p].num() ==
                                   bank::findRecord(adaptive::shippedPoolQuestions(), id)->answer;
            pattern.push_back({*adaptive::shippedPool().find(id), right});
        }
        return adaptive::estimateFor(pattern);
    }
    int countReading(bool rightOnly) const {
        int n = 0;
        for (int p = 1; p <= 23; ++p) {
            const int id = current->record().at(p).poolId;
            const bool reading =
                adaptive::shippedPool().find(id)->kind == adaptive::ItemKind::Reading;
            n += reading && (!rightOnly || m.useranswer[p].num() == m.qanswer[p].num());
        }
        return n;
    }

    std::unique_ptr<answers::Form3> page;
};

} // namespace

TEST_F(CurrentPage, TwentyThreeRowsWithTheirAnswersColoursAndEdits) {
    answerUpTo(23);
    const int first3 = m.useranswer[3]; // wrong on the way: 3 is a multiple of three
    openRow(3);
    confirm(m.qanswer[3]);
    endReview();
    for (int p = 1; p <= answers::kMaxPositions; ++p) {
        const answers::Form3::Row& row = page->rows[p];
        for (QWidget* w : {static_cast<QWidget*>(row.number), static_cast<QWidget*>(row.ans),
                           static_cast<QWidget*>(row.rans), static_cast<QWidget*>(row.sec),
                           static_cast<QWidget*>(row.exp)})
            EXPECT_EQ(w->isVisible(), p <= 23) << p << " " << w->objectName().toStdString();
    }
    const auto& row3 = page->rows[3];
    EXPECT_EQ(ui::Form::textOf(row3.ans), letter(first3) + QChar(0x2192) + letter(m.qanswer[3]));
    EXPECT_EQ(page->foreColor(row3.ans), ui::color::black) << "right in the end";
    EXPECT_TRUE(row3.exp->accessibleDescription().contains(
        QStringLiteral("changed in the review from ") + letter(first3)));
    const auto& row6 = page->rows[6];
    EXPECT_EQ(ui::Form::textOf(row6.ans), letter(m.useranswer[6]));
    EXPECT_EQ(page->foreColor(row6.ans), ui::color::red);
    EXPECT_EQ(ui::Form::textOf(row6.rans), letter(m.qanswer[6]));
    EXPECT_EQ(ui::Form::textOf(row6.sec),
              QStringLiteral("1:00   ") + answers::figureText(m.pacefactor[6]));

    // The first and the final answer show whole in the box, at the sizes the page is used at.
    for (QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        page->resize(size);
        const QFontMetrics fm(row3.ans->font());
        EXPECT_LE(fm.horizontalAdvance(ui::Form::textOf(row3.ans)) + 4,
                  row3.ans->contentsRect().width())
            << size.width();
    }
    page->exp_Click(3);
    const QString explanation = ui::Form::textOf(page->expq);
    EXPECT_TRUE(explanation.contains(shown(m.qtext[3].text())));
    EXPECT_TRUE(explanation.endsWith(QStringLiteral("You changed your answer from %1 to %2 in the "
                                                    "review.")
                                         .arg(letter(first3), letter(m.qanswer[3]))));
    for (int p = 1; p <= 23; ++p) {
        if (current->record().at(p).kind != state::QuestionKind::Reading) continue;
        page->exp_Click(p);
        EXPECT_TRUE(ui::Form::textOf(page->expq).startsWith(shown(m.passage[p].text()))) << p;
        break;
    }
}

// The score box and its band are the engine's: the estimate of the final answers computed here
// from the engine's estimator and score map, not read from the page's own record.
TEST_F(CurrentPage, TheScoreBoxAndBandAreTheEnginesFigures) {
    sectionWithEdits();
    const adaptive::Estimate e = finalEstimate();
    const int score = adaptive::sectionScore(e.theta);
    EXPECT_EQ(
        ui::Form::textOf(page->Text1),
        QStringLiteral("SECTION SCORE:  %1\nLikely %2 to %3 (estimate)\nPercentile:  about %4%")
            .arg(score)
            .arg(adaptive::sectionScore(e.theta - e.se))
            .arg(adaptive::sectionScore(e.theta + e.se))
            .arg(adaptive::percentileOf(score)));
    const int reading = countReading(false);
    EXPECT_EQ(reading, 13);
    const int readingRight = countReading(true);
    int right = 0;
    for (int p = 1; p <= 23; ++p)
        right += m.useranswer[p].num() == m.qanswer[p].num();
    EXPECT_EQ(ui::Form::textOf(page->scoretext),
              QStringLiteral("Reading Comp:  %1 of 13\nReasoning: %2 of 10")
                  .arg(readingRight)
                  .arg(right - readingRight));
    // Said once, where the page explains the score.
    const QString help = ui::Form::textOf(page->Text2);
    EXPECT_EQ(help.count(QStringLiteral("not a calibration on real candidates")), 1);
    EXPECT_TRUE(help.contains(QStringLiteral("SECTION SCORE")));
}

TEST_F(CurrentPage, UnansweredQuestionsAreCountedAndSaid) {
    answerUpTo(20);
    fake.dialogs.expect(QStringLiteral("Time has expired!"), kOk);
    run(3000);
    ASSERT_TRUE(page->isVisible());
    EXPECT_TRUE(
        ui::Form::textOf(page->scoretext).endsWith(QStringLiteral("\nUnanswered: 3 (wrong)")));
    // The three lines show whole in the category box and the score box's in its box.
    for (QSize size : {QSize(1024, 768), QSize(1920, 1080)}) {
        page->resize(size);
        const QRect box = page->scoretext->contentsRect();
        const QRect need = QFontMetrics(page->scoretext->font())
                               .boundingRect(QRect(0, 0, box.width(), 100000), Qt::TextWordWrap,
                                             page->scoretext->text());
        EXPECT_LE(need.height(), box.height()) << size.width();
        EXPECT_LE(page->Text1->document()->size().height(), page->Text1->viewport()->height())
            << size.width();
    }
    for (int p = 21; p <= 23; ++p) {
        EXPECT_EQ(ui::Form::textOf(page->rows[p].ans), QString());
        EXPECT_EQ(ui::Form::textOf(page->rows[p].rans), letter(m.qanswer[p]));
        EXPECT_TRUE(page->rows[p].exp->accessibleDescription().endsWith(
            QStringLiteral("unanswered, counted wrong")));
    }
    const adaptive::Estimate e = finalEstimate();
    EXPECT_TRUE(
        ui::Form::textOf(page->Text1)
            .startsWith(
                QStringLiteral("SECTION SCORE:  %1\n").arg(adaptive::sectionScore(e.theta))));
}

// Saved, and reviewed in a fresh run, the page is the same page; saved again, the file is the
// same file. The other section's reader refuses it with its own message.
TEST_F(CurrentPage, TheSavedFileRoundTrip) {
    sectionWithEdits();
    const QStringList live = fixture::pageSnapshot(*page);
    page->Command3_Click();
    EXPECT_EQ(ui::Form::textOf(page->Command3), QStringLiteral("Test Saved"));
    QFile file(fake.paths.file);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.startsWith("VERBALCAT CURRENT SECTION,1\r\n"));
    EXPECT_EQ(bytes.count("\r\n"), 25);

    state::Module1 other;
    fixture::configure(other);
    state::CurrentRecord reviewed;
    const saved::ReadResult r =
        saved::reviewCurrentTest(other, reviewed, fake.paths.file, adaptive::shippedPool(),
                                 adaptive::shippedPoolQuestions());
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    answers::Form3 again(other, *platform, bank::builtInBank());
    again.setCurrentSection(&reviewed);
    again.showMaximizedForm();
    EXPECT_EQ(fixture::pageSnapshot(again), live);
    EXPECT_EQ(saved::formatCurrentTest(other, reviewed), bytes);
    EXPECT_EQ(reviewed.editsUsed, 2);
    EXPECT_EQ(reviewed.seed, 7u);
    EXPECT_EQ(reviewed.at(3).firstAnswer, current->record().at(3).firstAnswer);

    state::Module1 fortyOne;
    fixture::configure(fortyOne);
    const saved::ReadResult refused = saved::parseSavedTest(bytes, fortyOne, bank::builtInBank());
    EXPECT_FALSE(refused.ok);
    EXPECT_EQ(refused.error, QStringLiteral("The saved test cannot be shown because its file is "
                                            "damaged: it ends after line 25 of 42."));
}
