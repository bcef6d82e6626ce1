// The saved-test reader: a whole file of a finished section, and files whose first field fills
// the 64 KB a review reads at most. A reader that backtracks over a long run of digits costs
// time that grows with the square of the field; a linear one costs about as much per byte as the
// whole-file case.
#include <benchmark/benchmark.h>

#include "saved/saved_file_format.h"
#include "state/shared_state.h"

namespace {

QByteArray withFirstField(const QByteArray& field) {
    QByteArray out = field + ",41,42\r\n";
    for (int p = 1; p <= 41; ++p)
        out += QByteArray::number(p + 41) + ",2,1,5,1.3\r\n";
    return out;
}

void readAsGmatVerbal(benchmark::State& state, const QByteArray& bytes) {
    for (auto _ : state) {
        state::Module1 m;
        m.testtype = 1;
        benchmark::DoNotOptimize(saved::parseSavedTest(bytes, m).ok);
    }
    state.SetBytesProcessed(state.iterations() * bytes.size());
}

constexpr int kField = 64 * 1024 - 1024; // the rest of the 64 KB holds the other lines

void BM_ReadCompleteFile(benchmark::State& state) {
    readAsGmatVerbal(state, withFirstField("32.5"));
}
// Digits, then a character no number holds: the worst case of a pattern that backtracks.
void BM_ReadLongFieldEndingInALetter(benchmark::State& state) {
    readAsGmatVerbal(state, withFirstField(QByteArray(kField, '9') + 'x'));
}
void BM_ReadLongFieldEndingInAPoint(benchmark::State& state) {
    readAsGmatVerbal(state, withFirstField(QByteArray(kField, '9') + '.'));
}
void BM_ReadLongNumber(benchmark::State& state) {
    readAsGmatVerbal(state, withFirstField("0." + QByteArray(kField, '1')));
}
BENCHMARK(BM_ReadCompleteFile)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadLongFieldEndingInALetter)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadLongFieldEndingInAPoint)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ReadLongNumber)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
