// Goals on a history of 10,000 attempts: one attempt written and committed in at most 5 ms; the
// history window shown with its table and charts in at most 150 ms; the seen-before lines of a
// section's 41 questions in at most 5 ms. BM_HistoryFirstWrite has no goal: it shows what the
// check before a run's first write costs.
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "history/attempt_writer.h"
#include "history/attempts_model.h"
#include "history/history_window.h"
#include "history/practice_history.h"
#include "history/seen_before.h"
#include "history/store.h"
#include "history_fixture.h"
#include "ui/fake_platform.h"

namespace {

constexpr int kAttempts = 10000;

// The generated history, made once per run of the benchmarks; each benchmark works on a copy.
const QString& generatedHistory() {
    static QTemporaryDir dir;
    static const QString file = [] {
        const QString path = dir.filePath(QStringLiteral("generated.sqlite"));
        history::Store store(path);
        store.open();
        fixture::fillHistory(store, kAttempts);
        return path;
    }();
    return file;
}

QString copyOfHistory(const QTemporaryDir& dir) {
    const QString copy = dir.filePath(QStringLiteral("history.sqlite"));
    QFile::remove(copy);
    QFile::copy(generatedHistory(), copy);
    return copy;
}

void BM_HistoryRecordAttempt(benchmark::State& state) {
    QTemporaryDir dir;
    history::Store store(copyOfHistory(dir));
    if (!store.open().ok()) return state.SkipWithError("the history did not open");
    const report::FinishedSection s =
        fixture::finishedSection(fixture::kCompletedPattern, QDateTime::currentDateTime());
    for (auto _ : state) {
        const history::Recorded r = history::recordAttempt(store, s);
        if (!r.outcome.ok()) return state.SkipWithError(r.outcome.detail.toStdString().c_str());
    }
}
BENCHMARK(BM_HistoryRecordAttempt)->Unit(benchmark::kMillisecond);

// The first write of a run reads the whole file once before writing (a damaged file is never
// written into): opening, that check, and the attempt. Once per run, after the answer page is up.
void BM_HistoryFirstWrite(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = copyOfHistory(dir);
    const report::FinishedSection s =
        fixture::finishedSection(fixture::kCompletedPattern, QDateTime::currentDateTime());
    for (auto _ : state) {
        history::Store store(file);
        const history::Outcome opened = store.open();
        const history::Recorded r = history::recordAttempt(store, s);
        if (!opened.ok() || !r.outcome.ok()) return state.SkipWithError("not written");
    }
}
BENCHMARK(BM_HistoryFirstWrite)->Unit(benchmark::kMillisecond);

// From the click on History: the file opened and checked, the window built, filled and painted.
void BM_HistoryOpen(benchmark::State& state) {
    QTemporaryDir dir;
    const QString file = copyOfHistory(dir);
    ui::FakeDialogs dialogs;
    for (auto _ : state) {
        history::PracticeHistory history(file, dialogs);
        history.showWindow();
        benchmark::DoNotOptimize(history.window()->grab());
        if (history.window()->model()->totalAttempts() != kAttempts)
            return state.SkipWithError("not every attempt is counted");
        state.PauseTiming();
        history.closeWindow();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_HistoryOpen)->Unit(benchmark::kMillisecond);

// The lines of one section's 41 questions, as its answer page or report asks for them.
void BM_SeenBefore(benchmark::State& state) {
    QTemporaryDir dir;
    ui::FakeDialogs dialogs;
    history::PracticeHistory history(copyOfHistory(dir), dialogs);
    if (!history.ensureOpen(history::Action::Open))
        return state.SkipWithError("the history did not open");
    const report::FinishedSection s =
        fixture::generatedAttempt(fixture::finishedSection(fixture::kCompletedPattern, {}), 7);
    const qint64 reference = kAttempts / 2;
    for (auto _ : state) {
        int found = 0;
        for (const report::PositionResult& r : s.positions)
            found += !history.seenBefore(r.id, reference).isEmpty();
        if (found != 41) return state.SkipWithError("every question was seen before");
    }
}
BENCHMARK(BM_SeenBefore)->Unit(benchmark::kMillisecond);

} // namespace

