#include "application.h"

#include <QApplication>
#include <QStyleFactory>
#include <memory>

#include "artwork.h"
#include "bank/bank.h"
#include "program.h"
#include "state/shared_state.h"
#include "ui/real_platform.h"

namespace intro {

int runApplication(int argc, char** argv, const std::function<void(QApplication&)>& prepare) {
    QApplication app(argc, argv);
    if (prepare) prepare(app);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("verbalcat"));
    QGuiApplication::setDesktopFileName(QStringLiteral("verbalcat"));

    // The one shared record and the machine's services live as long as the event loop.
    const auto m = std::make_unique<state::Module1>();
    ui::RealPlatform real;
    ui::Platform platform = real.platform();

    Program program(*m, platform, &bank::builtInBank, &bank::builtInBankError);
    program.start();
    // Every window's icon is drawn at six sizes and handed to the window system: the splash
    // window, which has no title bar, does not wait for it.
    program.afterFirstFrame([] { QApplication::setWindowIcon(programIcon()); });
    const int status = app.exec();
    return program.bankDamaged() ? 1 : status;
}

} // namespace intro
