/*
 * Sets Qt up before GoogleTest runs: an offscreen platform unless one is already chosen, the
 * Fusion style, and the built chart module file for the chart drawing.
 */
#include <QApplication>
#include <QStyleFactory>
#include <gtest/gtest.h>

#include "charts/chart_drawing.h"

int main(int argc, char** argv) {
    // Only an unset variable is replaced, so a real display can still be chosen from the
    // environment.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    charts::setModuleFile(QStringLiteral(VERBALCAT_BUILT_CHARTS));
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
