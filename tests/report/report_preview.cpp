// Opens the study report of a finished section on the real screen, to look at it, with the answer
// page behind it.
//   study_report_preview [--early] [--tab=N] [--paused] [--history] [--page-only]
#include <QApplication>
#include <QCommandLineParser>
#include <QStyleFactory>

#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "charts/chart_drawing.h"
#include "report/finished_section.h"
#include "report/study_report.h"
#include "ui/real_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    // The charts' module is loaded from the path the build defines.
    charts::setModuleFile(QStringLiteral(VERBALCAT_BUILT_CHARTS));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    // --tab takes the index of the view shown first, 0 by default; the other four options are
    // plain flags.
    QCommandLineParser options;
    const QCommandLineOption tab(QStringLiteral("tab"), QStringLiteral("View shown first."),
                                 QStringLiteral("index"), QStringLiteral("0"));
    options.addOption(tab);
    for (const char* flag : {"early", "paused", "history", "page-only"})
        options.addOption(QCommandLineOption(QString::fromLatin1(flag)));
    options.process(app);

    ui::RealPlatform real;
    ui::Platform platform = real.platform();
    static state::Module1 m;
    // The fixture's section is configured for the real screen's width in twips.
    fixture::configure(m, 1, 2, platform.screen.widthTwips());
    if (options.isSet(QStringLiteral("early"))) {
        // With --early, 20 positions are taken and the section is then left open.
        fixture::takePositions(m, QStringLiteral("10111110111000001000"));
        fixture::leaveOpen(m, 2);
    } else {
        fixture::takePositions(m, fixture::kCompletedPattern);
    }
    state::SectionLog log;
    // The log records from here on, so the optional pauses below are kept in it.
    log.startRecording();
    if (options.isSet(QStringLiteral("paused"))) {
        // With --paused, two pauses are added, each opened and then closed.
        log.open(state::Interruption::Pause, 5, 400, 1000);
        log.close(state::Interruption::Pause, 1250);
        log.open(state::Interruption::Pause, 19, 1900, 3000);
        log.close(state::Interruption::Pause, 3120);
    }

    answers::Form3 form3(m, platform, bank::builtInBank());
    report::SystemPacketOutput output;
    std::unique_ptr<report::StudyReport> report;
    // The report is built once, at the first press, from the section, the log and the current
    // time; later presses show the same report again.
    form3.setShowStudyReport([&] {
        if (!report)
            report = std::make_unique<report::StudyReport>(
                report::finishedSectionFrom(m, log, QDateTime::currentDateTime()),
                bank::builtInBank(), platform.dialogs, output);
        // With --history, the report gets a history action that does nothing.
        if (options.isSet(QStringLiteral("history"))) report->setShowHistory([] {});
        report->tabs->setCurrentIndex(options.value(tab).toInt());
        report->show();
    });
    form3.showMaximizedForm();
    // Unless --page-only is given, the Study Report button is pressed at once, so the report opens
    // over the answer page.
    if (!options.isSet(QStringLiteral("page-only"))) form3.studyReport->click();
    return app.exec();
}
