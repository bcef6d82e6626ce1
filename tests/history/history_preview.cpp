// Opens the practice history window on a generated history, to look at it.
//   history_preview FILE [--attempts=N] [--tab=N] [--attempt] [--intro] [--focus=NAME]
// FILE is created with N generated attempts when it does not exist. --attempt also opens the
// latest attempt's window; --intro shows the introduction screen with its History button instead.
// --focus gives the control of that name the focus, as Tab would.
#include <QApplication>
#include <QFile>
#include <QStyleFactory>
#include <QTabWidget>
#include <QTableView>
#include <QTimer>

#include "charts/chart_drawing.h"
#include "history/attempt_view.h"
#include "history/history_window.h"
#include "history/practice_history.h"
#include "history/store.h"
#include "history_fixture.h"
#include "intro/form1.h"
#include "support/preview_options.h"
#include "ui/real_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    charts::setModuleFile(QStringLiteral(VERBALCAT_BUILT_CHARTS));
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = app.arguments();
    if (args.size() < 2) return 2;
    ui::RealPlatform real;
    ui::Platform platform = real.platform();

    if (args.contains(QStringLiteral("--intro"))) {
        static state::Module1 m;
        static intro::Form1 form(m, platform);
        form.ensureLoaded();
        form.showIntroScreen();
        return app.exec();
    }
    const QString file = args[1];
    if (!QFile::exists(file)) {
        history::Store store(file);
        if (!store.open().ok()) return 3;
        fixture::fillHistory(store, fixture::option(args, QStringLiteral("--attempts"), 40));
    }
    history::PracticeHistory history(file, platform.dialogs);
    history.setShowReport([](const report::FinishedSection&) {});
    history.showWindow();
    history.window()->tabs->setCurrentIndex(fixture::option(args, QStringLiteral("--tab"), 0));
    QWidget* window = history.window();
    if (args.contains(QStringLiteral("--attempt"))) {
        history.window()->table->selectRow(0);
        window = history.window()->openSelected();
    }
    const QString focus = fixture::option(args, QStringLiteral("--focus"));
    QTimer::singleShot(1000, [window, focus] {
        window->activateWindow();
        if (auto* w = window->findChild<QWidget*>(focus)) w->setFocus(Qt::TabFocusReason);
    });
    return app.exec();
}
