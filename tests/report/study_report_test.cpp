// The study report of sections taken through the real test screen with a fake clock, and of the
// same sections reviewed from the saved file.
#include <gtest/gtest.h>

#include <QChart>
#include <QChartView>
#include <QLineSeries>
#include <QScatterSeries>
#include <QTemporaryDir>
#include <QTest>

#include "answers/form3.h"
#include "charts/report_charts.h"
#include "scripted_section.h"

namespace {

using fixture::ScriptedSection;

// The charts are drawn by the charts' module, loaded as the program loads it.
QXYSeries* seriesNamed(QWidget* view, const QString& name) {
    // Returns the first series with the given name, or null when the view is not a chart view or
    // has no such series.
    auto* chartView = qobject_cast<QChartView*>(view);
    if (!chartView) return nullptr;
    for (QAbstractSeries* s : chartView->chart()->series())
        if (s->name() == name) return static_cast<QXYSeries*>(s);
    return nullptr;
}

// Fails on any box shown without an expectation and on any expected box that was never shown.
void expectNoUnexpectedBoxes(const ScriptedSection& run) {
    EXPECT_TRUE(run.fake.dialogs.unexpected.isEmpty())
        << run.fake.dialogs.unexpected.join(QStringLiteral(" | ")).toStdString();
    EXPECT_TRUE(run.fake.dialogs.pendingExpectations().isEmpty())
        << run.fake.dialogs.pendingExpectations().join(QStringLiteral(" | ")).toStdString();
}

// On pace for ten questions, stuck on the eleventh, never caught up: the time runs out on the
// 37th with its choice selected.
void fallBehind(ScriptedSection& run) {
    // Positions 1-10 take 120 seconds, 11 takes 500, and 12-36 take 110 each. That makes 36
    // confirmed in 1200 + 500 + 2750 = 4450 seconds, with 37 selected but not confirmed when the
    // time runs out.
    run.start();
    run.answers(QStringLiteral("1101101101"), 120);
    run.answer(false, 500);
    run.answers(QStringLiteral("10110110101101101011010"), 110);
    run.answers(QStringLiteral("01"), 110);
    run.select(true);
    run.runOutOfTime();
}

} // namespace

TEST(StudyReport, PaceStuckAndPathOfASectionThatFellBehind) {
    ScriptedSection run;
    fallBehind(run);
    ASSERT_EQ(run.m.questnum.num(), 37);
    const report::StudyReport& r = run.openReport();
    const report::ReportModel& model = r.model();

    // The curve's points are the confirmed times, added up, and the chart draws them in minutes.
    ASSERT_EQ(model.pace.points.size(), 36u);
    // Each point's seconds is the running sum of qseconds and also equals the stored qclock of its
    // position.
    int total = 0;
    for (const report::PacePoint& p : model.pace.points) {
        total += run.m.qseconds[p.position];
        EXPECT_EQ(p.seconds, total) << p.position;
        EXPECT_EQ(p.seconds, run.m.qclock[p.position].num()) << p.position;
    }
    QXYSeries* yours = seriesNamed(r.paceChart, charts::kYourTime);
    ASSERT_NE(yours, nullptr);
    // The 36 confirmed points plus the origin.
    ASSERT_EQ(yours->count(), 37); // from the origin
    // The last point is 4450 seconds, drawn as 4450 / 60 minutes.
    EXPECT_DOUBLE_EQ(yours->at(36).y() * 60, 4450);
    // The right and wrong series together hold the 36 confirmed points.
    EXPECT_EQ(seriesNamed(r.paceChart, charts::kRightAnswers)->count() +
                  seriesNamed(r.paceChart, charts::kWrongAnswers)->count(),
              36);

    // Behind from question 11, the 500-second one, and never caught up.
    EXPECT_EQ(model.pace.behindFrom, 11);
    EXPECT_EQ(r.paceSentence->text(),
              QStringLiteral("From question 11 you were behind the pace; you had 0:49 for "
                             "question 37; questions 38-41 were not reached."));

    // Only question 11 is listed as stuck, at 500 seconds against its 125.
    ASSERT_EQ(model.stuck.questions.size(), 1u);
    EXPECT_EQ(model.stuck.questions[0].position, 11);
    EXPECT_EQ(model.stuck.questions[0].seconds, 500);
    EXPECT_EQ(model.stuck.questions[0].allotment, 125);
    EXPECT_EQ(r.stuckTable->rowCount(), 1);
    // The fourth column shows the overrun, 500 - 125 = 375 seconds, as 6:15.
    EXPECT_EQ(r.stuckTable->item(0, 3)->text(), QStringLiteral("6:15"));
    // Question 37, selected but unconfirmed, counts 0:00 against its 85-second allotment.
    EXPECT_TRUE(r.stuckSentence->text().contains(
        QStringLiteral("At the end, 1 question got less than half their time: 0:00 for 1:25 "
                       "allotted, 1 of them without an answer. Questions 38-41 were not "
                       "reached.")))
        << r.stuckSentence->text().toStdString();

    // The path is the section's own: the ability after each answer and the block of each question.
    ASSERT_EQ(model.path.points.size(), 36u);
    for (const report::PathPoint& p : model.path.points) {
        EXPECT_DOUBLE_EQ(p.abilityAfter, run.abilityAfter[p.position]) << p.position;
        EXPECT_EQ(p.block, run.shownBlock[p.position]) << p.position;
    }
    EXPECT_EQ(model.path.thresholds, (std::vector<double>{25, 34.2}));
    // Running out of time leaves the section comparable.
    EXPECT_EQ(r.headline->text(), QStringLiteral("Comparable to a timed section"));
    EXPECT_TRUE(r.validityDetails->text().contains(
        QStringLiteral("The time ran out at question 37 of 41.")));
    expectNoUnexpectedBoxes(run);
}

TEST(StudyReport, PathOfAnEarlyEndAndTheBlocksItNames) {
    ScriptedSection run;
    run.start();
    // Right answers lift the ability into the hardest block, wrong ones drop it to the easiest.
    run.answers(QStringLiteral("11111100000000000"), 90);
    // The section ends at question 18, after 17 answers at 90 seconds each.
    run.endSection();
    const report::StudyReport& r = run.openReport();
    const report::AdaptivePath& path = r.model().path;
    ASSERT_EQ(path.points.size(), 17u);
    for (const report::PathPoint& p : path.points) {
        EXPECT_DOUBLE_EQ(p.abilityAfter, run.abilityAfter[p.position]) << p.position;
        EXPECT_EQ(p.block, run.shownBlock[p.position]) << p.position;
    }
    // The sentence names each change at the question after which it happened.
    QStringList changes;
    for (int p = 2; p <= 18; ++p) {
        const int before = run.shownBlock[p - 1];
        // Question 18 was shown but never confirmed, so its block is read from the record's
        // current offset.
        const int now = p <= 17 ? run.shownBlock[p] : run.m.blockoffset / 41;
        // A change is named at the question before the new block: a block first seen at question 7
        // reads "after question 6".
        if (now != before)
            changes << QStringLiteral("after question %1 you %2")
                           .arg(p - 1)
                           .arg(now > before ? QStringLiteral("rose") : QStringLiteral("dropped"));
    }
    // At least one rise and one drop are expected.
    ASSERT_GE(changes.size(), 2);
    for (const QString& c : changes)
        EXPECT_TRUE(r.pathSentence->text().contains(c)) << c.toStdString();
    // The series has one more point than the 17 answers.
    EXPECT_EQ(seriesNamed(r.pathChart, charts::kAbility)->count(), 18);
    EXPECT_EQ(r.headline->text(),
              QStringLiteral("Not comparable: ended early with End Section at question 18"));
    expectNoUnexpectedBoxes(run);
}

// Each reason of the stamp appears exactly when its event happened during the section.
TEST(StudyReport, ValidityNamesWhatHappenedAndNothingElse) {
    // Each case runs its during step at question 5, then names the headline and one line of the
    // details it expects.
    struct Case {
        const char* name;
        std::function<void(ScriptedSection&)> during; // at question 5
        QString headline;
        QString detail;
    };
    // sleep moves the wall and the boot reading together. Setting the wall back 3600 seconds is
    // shown as 60:00.
    const std::vector<Case> cases = {
        {"clean", [](ScriptedSection&) {}, "Comparable to a timed section",
         "No pause, no help, the clock always shown, the section run to its end."},
        {"paused twice",
         [](ScriptedSection& s) {
             // 300 + 70 seconds give the 6:10 of the headline.
             s.pause(300);
             s.pause(70);
         },
         "Not comparable: paused twice for 6:10 in all", "Reason: paused twice"},
        {"help", [](ScriptedSection& s) { s.help(95); },
         "Not comparable: help open once for 1:35 in all", "Reason: help open once"},
        {"clock hidden",
         [](ScriptedSection& s) {
             // The clock stays hidden across one 80-second answer, the 1:20 the details report.
             s.toggleClock();
             s.answer(true, 80);
             s.toggleClock();
         },
         "Comparable to a timed section",
         "Shown, not a reason: clock hidden once for 1:20 in all (counted as section time)."},
        // Seen at the next press on the test screen: the answer at question 5.
        {"slept", [](ScriptedSection& s) { s.clocks.sleep(600); },
         "Not comparable: the computer slept for 10:00 at question 5",
         "Reason: the computer slept"},
        {"clock set back", [](ScriptedSection& s) { s.clocks.now.wall -= 3600; },
         "Not comparable: the computer's clock moved by 60:00 at question 5",
         "Reason: the computer's clock moved"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ScriptedSection run;
        run.start();
        // Four answers are given, so the during step falls at question 5.
        run.answers(QStringLiteral("1101"), 70);
        c.during(run);
        // The remaining questions are answered to the end, wrong whenever questnum is a multiple
        // of 3.
        while (run.m.questnum <= 41)
            run.answer(run.m.questnum % 3 != 0, 70);
        const report::StudyReport& r = run.openReport();
        EXPECT_EQ(r.headline->text(), c.headline);
        EXPECT_TRUE(r.validityDetails->text().contains(c.detail))
            << r.validityDetails->text().toStdString();
        // A "Not comparable" headline carries exactly one reason; any other headline carries none.
        EXPECT_EQ(r.model().validity.reasons.size(), c.headline.startsWith("Not") ? 1 : 0);
        expectNoUnexpectedBoxes(run);
    }
}

namespace {
// Varied times, some of them stuck, so that the stored pacing figures tell the levels apart.
void takeAtHighLevelAndEndEarly(ScriptedSection& run) {
    // 33 answers on the High level: positions 5, 14, 23 and 32 take 290 seconds and the rest
    // between 55 and 121. Question 34 is then selected wrong and End Section pressed.
    run.start(state::SkillLevel::High);
    const QString pattern = QStringLiteral("110100111010011101001110100111010");
    for (int i = 0; i < pattern.size(); ++i)
        run.answer(pattern[i] == u'1', i % 9 == 4 ? 290 : 55 + 11 * (i % 7));
    run.select(false);
    run.endSection();
}
} // namespace

// The saved file holds neither the level nor the log, yet the reviewed report draws the same
// curve, stuck list and path as the live one.
TEST(StudyReport, AReviewedSavedTestShowsWhatTheLiveReportShowed) {
    // The live section saves to a file in a temporary folder, which the reviewed section then
    // reads.
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("savetestkelvra.dat"));
    ScriptedSection live(file);
    takeAtHighLevelAndEndEarly(live);
    const report::StudyReport& liveReport = live.openReport();
    live.saveTest();
    expectNoUnexpectedBoxes(live);

    // A fresh program reviewing the same file.
    ScriptedSection reviewed(file);
    reviewed.review();
    ASSERT_NE(reviewed.program->answerPage(), nullptr);
    // Review starts on the Medium schedule, 140 seconds for the first question, so the High level
    // has to come back from what the file holds.
    EXPECT_EQ(reviewed.m.paceschedule[1].num(), 140) << "the review runs on the Medium schedule";
    const report::StudyReport& r = reviewed.openReport();

    // The recovered level and schedule match the live section's.
    EXPECT_EQ(r.section().level, state::SkillLevel::High);
    EXPECT_EQ(r.section().schedule, liveReport.section().schedule);
    const report::ReportModel& a = liveReport.model();
    const report::ReportModel& b = r.model();
    // 33 confirmed positions, with the same positions, times and correctness in both reports.
    ASSERT_EQ(a.pace.points.size(), 33u);
    ASSERT_EQ(b.pace.points.size(), a.pace.points.size());
    for (std::size_t i = 0; i < a.pace.points.size(); ++i) {
        EXPECT_EQ(b.pace.points[i].position, a.pace.points[i].position);
        EXPECT_EQ(b.pace.points[i].seconds, a.pace.points[i].seconds);
        EXPECT_EQ(b.pace.points[i].right, a.pace.points[i].right);
    }
    EXPECT_EQ(b.pace.behindFrom, a.pace.behindFrom);
    EXPECT_EQ(r.paceSentence->text(), liveReport.paceSentence->text());

    ASSERT_FALSE(a.stuck.questions.empty());
    // The stuck lists must match in positions and allotments.
    ASSERT_EQ(b.stuck.questions.size(), a.stuck.questions.size());
    for (std::size_t i = 0; i < a.stuck.questions.size(); ++i) {
        EXPECT_EQ(b.stuck.questions[i].position, a.stuck.questions[i].position);
        EXPECT_EQ(b.stuck.questions[i].allotment, a.stuck.questions[i].allotment);
    }
    EXPECT_EQ(r.stuckSentence->text(), liveReport.stuckSentence->text());

    ASSERT_EQ(b.path.points.size(), a.path.points.size());
    for (std::size_t i = 0; i < a.path.points.size(); ++i) {
        EXPECT_DOUBLE_EQ(b.path.points[i].abilityAfter, a.path.points[i].abilityAfter);
        EXPECT_EQ(b.path.points[i].block, a.path.points[i].block);
    }
    EXPECT_EQ(r.pathSentence->text(), liveReport.pathSentence->text());

    // The live report knows End Section was pressed; the reviewed one, lacking the log, does not.
    EXPECT_EQ(liveReport.headline->text(),
              QStringLiteral("Not comparable: ended early with End Section at question 34"));
    EXPECT_EQ(r.headline->text(),
              QStringLiteral("Pauses and help: not recorded for a reviewed test"));
    EXPECT_TRUE(r.validityDetails->text().contains(
        QStringLiteral("The section ended at question 34 of 41; whether the time ran out or End "
                       "Section was pressed is not recorded.")));
    // The summary names the recovered level.
    EXPECT_TRUE(r.summary->text().contains(QStringLiteral("Level: High.")));
    expectNoUnexpectedBoxes(reviewed);
}
