// The main of a benchmark that needs widgets: a QApplication on the offscreen platform unless
// another is asked for, the Fusion style the program uses, then Google Benchmark.
#include <QApplication>
#include <QStyleFactory>
#include <benchmark/benchmark.h>

#include "charts/chart_drawing.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    charts::setModuleFile(QStringLiteral(VERBALCAT_BUILT_CHARTS));
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
