// The current section's engine. Goals: 10,000 simulated sections within 5 s on one core (the
// simulator's own run on the shipped pool); one answer taken in (the estimate updated) and the
// next question chosen within 1 ms, so that the test screen's tick never feels it.
#include <benchmark/benchmark.h>

#include "adaptive/shipped_pool.h"
#include "adaptive/simulation.h"

namespace {

using namespace adaptive;

void BM_SimulateSections(benchmark::State& state) {
    SimulationSettings settings;
    settings.sections = int(state.range(0));
    settings.seed = 1;
    const Pool& pool = shippedPool();
    for (auto _ : state) {
        const SimulationReport r = simulate(pool, currentSectionPlan(), settings);
        benchmark::DoNotOptimize(r.overall.rmse);
        ++settings.seed;
    }
    state.SetItemsProcessed(state.iterations() * settings.sections);
}
BENCHMARK(BM_SimulateSections)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(1);

// A section answered up to `position` (alternately right and wrong), then one more answer and
// the question after it: the work the screen asks of the engine between two questions. Setting
// up the section is left out of the time.
void BM_AnswerAndChooseNext(benchmark::State& state) {
    const Pool& pool = shippedPool();
    const int position = int(state.range(0));
    std::uint64_t seed = 0;
    for (auto _ : state) {
        state.PauseTiming();
        AdaptiveSection section(pool, currentSectionPlan(), {}, ++seed);
        for (int p = 0; p < position; ++p) {
            section.nextItem();
            section.answer(p % 2 == 0);
        }
        section.nextItem();
        state.ResumeTiming();
        section.answer(true);
        benchmark::DoNotOptimize(section.estimate());
        benchmark::DoNotOptimize(section.nextItem());
    }
}
// The first answer and one before a passage is chosen (both then choose a passage), and one
// late in the section.
BENCHMARK(BM_AnswerAndChooseNext)->Arg(0)->Arg(5)->Arg(20)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
