// Goals: a finished 41-question section to a shown study report with both charts drawn in at
// most 50 ms; a misses packet of 41 questions with their passages written as a PDF in at most
// 500 ms.
#include <QChartView>
#include <QTemporaryDir>
#include <QTextDocument>
#include <benchmark/benchmark.h>

#include "answers/scoring.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "report/finished_section.h"
#include "report/misses_packet.h"
#include "report/packet_pdf.h"
#include "report/study_report.h"
#include "ui/fake_platform.h"

namespace {

// A scored record, as the answer page leaves it.
state::Module1 scored(const QString& pattern) {
    state::Module1 m;
    fixture::configure(m);
    fixture::takePositions(m, pattern);
    answers::judgePositions(m);
    answers::fillPercentileTable(m);
    answers::computeSectionScore(m);
    return m;
}

class NoOutput : public report::PacketOutput {
  public:
    bool hasPrinter() override { return false; }
    report::PrintOutcome print(const QTextDocument&, QWidget*) override {
        return report::PrintOutcome::Cancelled;
    }
    QString askPdfPath(QWidget*, const QString&) override { return {}; }
};

void BM_StudyReportOpen(benchmark::State& state) {
    const state::Module1 m = scored(fixture::kCompletedPattern);
    state::SectionLog log;
    log.startRecording();
    ui::FakePlatform fake;
    NoOutput output;
    for (auto _ : state) {
        report::StudyReport r(report::finishedSectionFrom(m, log, QDateTime::currentDateTime()),
                              bank::builtInBank(), fake.dialogs, output);
        r.show();
        // Both charts laid out and painted, the one on the hidden tab as well.
        benchmark::DoNotOptimize(r.paceChart->grab());
        benchmark::DoNotOptimize(r.pathChart->grab());
        state.PauseTiming();
        r.hide();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_StudyReportOpen)->Unit(benchmark::kMillisecond);

void BM_MissesPacketPdf(benchmark::State& state) {
    const state::Module1 m = scored(QString(41, u'0'));
    const report::FinishedSection s = report::finishedSectionFrom(m, state::SectionLog{}, {});
    if (report::missedPositions(s).size() != 41) state.SkipWithError("not 41 misses");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("misses.pdf"));
    for (auto _ : state) {
        const auto doc = report::missesPacket(s, bank::builtInBank(), {});
        const report::PdfResult r = report::writePdf(*doc, path);
        if (!r.ok) state.SkipWithError(r.error.toStdString().c_str());
    }
}
BENCHMARK(BM_MissesPacketPdf)->Unit(benchmark::kMillisecond);

} // namespace
