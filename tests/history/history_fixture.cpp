/*
 * Builds scored practice sections and long generated histories for the history's tests and
 * benchmarks. finishedSection runs a real module through confirmation, judging, percentile and
 * scoring, and generatedAttempt varies its result into attempt n. fillHistory records count such
 * attempts into a store with the disk sync relaxed during the load.
 */
#include "history_fixture.h"

#include <QSqlQuery>

#include "answers/scoring.h"
#include "answers/section_fixture.h"
#include "history/attempt_writer.h"
#include "history/store.h"

namespace fixture {

report::FinishedSection finishedSection(const QString& pattern, const QDateTime& when) {
    state::Module1 m;
    configure(m);
    takePositions(m, pattern);
    state::SectionLog log;
    log.startRecording();
    // A pattern shorter than 41 answers stands for a section ended early, so the next position is
    // left open and the log records the early end before scoring.
    if (pattern.size() < 41) {
        leaveOpen(m, 2);
        log.endEarly(m.questnum, m.elapsed);
    }
    answers::judgePositions(m);
    answers::fillPercentileTable(m);
    answers::computeSectionScore(m);
    return report::finishedSectionFrom(m, log, when);
}

state::SectionLog eventfulLog() {
    state::SectionLog log;
    log.startRecording();
    log.open(state::Interruption::Pause, 3, 400.5, 36000);
    log.close(state::Interruption::Pause, 36065.25);
    log.open(state::Interruption::Help, 9, 1200, 37000);
    log.close(state::Interruption::Help, 37010);
    log.open(state::Interruption::HiddenClock, 12, 1500, 38000);
    log.close(state::Interruption::HiddenClock, 38300);
    log.open(state::Interruption::Pause, 30, 3300, 86390); // across midnight
    log.close(state::Interruption::Pause, 20);
    log.addIrregularity({state::ClockIrregularity::Slept, 17, 620});
    return log;
}

report::FinishedSection generatedAttempt(const report::FinishedSection& base, int n) {
    report::FinishedSection s = base;
    // Attempts are 5400 seconds (90 minutes) apart, so attempt 3 finishes 4.5 hours after the
    // base.
    s.finishedAt = base.finishedAt.addSecs(qint64(n) * 5400);
    int right[3] = {0, 0, 0};
    for (report::PositionResult& r : s.positions) {
        // The block rotates with n, and the id stays unique per block and position: position 5
        // gives block 0 and id 5 for n = 1, and block 1 and id 46 for n = 2.
        r.block = (r.position + n) % 3;
        r.id = r.block * 41 + r.position;
        // About three positions in five come out right. Position 1 with n = 0 gives 7 % 5 = 2,
        // which is right. A wrong answer, key % 5 + 1, differs from any key from 1 to 5.
        r.right = (r.position * 7 + n * 3) % 5 < 3;
        r.answer = r.right ? r.key : r.key % 5 + 1;
        // The category's integer value indexes the counts that are copied below: 0 reasoning, 1
        // reading, 2 grammar.
        if (r.right) ++right[static_cast<int>(r.category)];
    }
    s.reasoningRight = right[0];
    s.readingRight = right[1];
    s.grammarRight = right[2];
    // The score cycles through 10 to 54, for example 31 for n = 3.
    s.score = 10 + (n * 7) % 45;
    s.percentile = answers::defaultPercentile(s.score);
    // Every fourth attempt, n = 0 included, carries the eventful log.
    if (n % 4 == 0) s.log = eventfulLog();
    return s;
}

void fillHistory(history::Store& store, int count) {
    QSqlQuery q(store.db());
    // Turned off only for the bulk load and set back to FULL afterwards.
    q.exec(QStringLiteral("PRAGMA synchronous = OFF"));
    const report::FinishedSection base =
        finishedSection(kCompletedPattern, QDateTime(QDate(2026, 1, 5), QTime(9, 0)));
    for (int n = 0; n < count; ++n)
        history::recordAttempt(store, generatedAttempt(base, n));
    q.exec(QStringLiteral("PRAGMA synchronous = FULL"));
}

} // namespace fixture
