/*
 * Gathers everything the report shows from a finished section into one ReportModel. Pace, stuck
 * questions, the adaptive path and validity come from their own helpers; the validity details, the
 * summary and the misses summary are worded here. Order matters in reportModelOf: the validity
 * details read the judged validity, and the misses summary reads the missed and unreached lists,
 * so each of those must be filled before the text that uses it.
 */
#include "report_model.h"

#include <QLocale>

#include "answers/scoring.h"
#include "misses_packet.h"
#include "report_texts.h"
#include "rushed_tail.h"

namespace report {

namespace {

// Lists the reasons first and then the notes. After them comes what the record cannot tell. A log
// that was not recorded cannot say why an unfinished section ended. A recorded one that was not
// ended early must have run out of time.
QStringList validityDetailsOf(const FinishedSection& s, const state::Validity& v) {
    QStringList out;
    for (const QString& r : v.reasons)
        out << QStringLiteral("Reason: ") + r + u'.';
    for (const QString& n : v.notes)
        out << QStringLiteral("Shown, not a reason: ") + n + u'.';
    // The open question is the one after the last confirmed answer. For example, 30 confirmed of
    // 41 reads "question 31 of 41".
    const bool unfinished = s.confirmedCount < s.numquestions;
    if (!v.recorded) {
        out << QStringLiteral("Pauses, help, the hidden clock and End Section: not recorded for a "
                              "reviewed test.");
        if (unfinished)
            out << QStringLiteral("The section ended at question %1 of %2; whether the time ran "
                                  "out or End Section was pressed is not recorded.")
                       .arg(s.confirmedCount + 1)
                       .arg(s.numquestions);
    } else if (unfinished && !s.log.earlyEnd()) {
        // Reached only when the log was recorded and End Section was not pressed, so running out
        // of time is the one ending left.
        out << QStringLiteral("The time ran out at question %1 of %2.")
                   .arg(s.confirmedCount + 1)
                   .arg(s.numquestions);
    }
    // Only a recorded log with nothing to report earns this line. An unrecorded log's silence
    // proves nothing, so it never gets it.
    if (v.recorded && v.reasons.isEmpty() && v.notes.isEmpty())
        out << QStringLiteral("No pause, no help, the clock always shown, the section run to its "
                              "end.");
    return out;
}

// The right answers are counted by adding each position's `right` flag as 0 or 1. The score passes
// through answers::shownScore for the test type. The date is added only when finishedAt is valid,
// in the system locale's short format.
QString summaryOf(const FinishedSection& s) {
    int right = 0;
    for (const PositionResult& r : s.positions)
        right += r.right;
    QString text = QStringLiteral("Section score %1, percentile %2%. %3 of %4 right. Level: %5.")
                       .arg(answers::shownScore(s.score, s.testtype))
                       .arg(s.percentile)
                       .arg(right)
                       .arg(s.numquestions)
                       .arg(levelText(s.testtype, s.level, s.levelChosen));
    if (s.finishedAt.isValid())
        text += QStringLiteral(" Taken %1.")
                    .arg(QLocale::system().toString(s.finishedAt, QLocale::ShortFormat));
    return text;
}

// Every missed position is named, comma-joined in the order given. The unreached positions are
// named as a single run from the first entry to the last.
QString missesSummaryOf(const std::vector<int>& missed, const std::vector<int>& unreached) {
    QString text = missed.empty() ? QStringLiteral("No question shown was missed.")
                                  : QStringLiteral("%1 answered wrong or left unanswered: ")
                                            .arg(questions(static_cast<int>(missed.size()))) +
                                        [&] {
                                            QStringList numbers;
                                            for (int p : missed)
                                                numbers << QString::number(p);
                                            return numbers.join(QStringLiteral(", "));
                                        }() +
                                        u'.';
    if (!unreached.empty())
        text += QStringLiteral(" Not reached: %1.")
                    .arg(positionRun(unreached.front(), unreached.back()));
    return text;
}

} // namespace

ReportModel reportModelOf(const FinishedSection& s) {
    ReportModel m;
    m.pace = paceCurveOf(s);
    m.stuck = stuckQuestionsOf(s);
    m.path = adaptivePathOf(s);
    m.validity = state::judgeValidity(s.log);
    m.validityDetails = validityDetailsOf(s, m.validity);
    m.summary = summaryOf(s);
    m.missed = missedPositions(s);
    m.unreached = unreachedPositions(s);
    m.missesSummary = missesSummaryOf(m.missed, m.unreached);
    return m;
}

} // namespace report
