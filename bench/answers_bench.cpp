// Goals: the answer page's load of a completed section in at most 30 ms; Save Test and the
// review's read of the saved file in at most 1 ms each.
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "qt_benchmark_main.h"
#include "saved/saved_file_format.h"
#include "ui/fake_platform.h"

namespace {

const state::Module1& completed() {
    static const state::Module1 m = [] {
        state::Module1 r;
        fixture::completedSection(r);
        return r;
    }();
    return m;
}

// Building the page and running its load, as when a section ends.
void BM_AnswerPageLoad(benchmark::State& state) {
    ui::FakePlatform fake;
    ui::Platform platform = fake.platform();
    for (auto _ : state) {
        state.PauseTiming();
        auto m = std::make_unique<state::Module1>(completed());
        state.ResumeTiming();
        auto page = std::make_unique<answers::Form3>(*m, platform, bank::builtInBank());
        page->ensureLoaded();
        benchmark::DoNotOptimize(page->Text1);
        state.PauseTiming();
        page.reset();
        m.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_AnswerPageLoad)->Unit(benchmark::kMillisecond);

void BM_SaveTest(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("data/savetestkelvra.dat"));
    for (auto _ : state) {
        const saved::SaveResult r = saved::saveTest(completed(), path);
        if (!r.ok) state.SkipWithError(r.error.toStdString().c_str());
    }
}
BENCHMARK(BM_SaveTest)->Unit(benchmark::kMicrosecond);

void BM_ReviewRead(benchmark::State& state) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("savetestkelvra.dat"));
    saved::saveTest(completed(), path);
    state::Module1 m;
    fixture::configure(m);
    for (auto _ : state) {
        const saved::ReadResult r = saved::reviewPriorTest(m, path, bank::builtInBank());
        if (!r.ok) state.SkipWithError(r.error.toStdString().c_str());
    }
}
BENCHMARK(BM_ReviewRead)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv) { return runQtBenchmarks(argc, argv); }
