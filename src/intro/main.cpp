// Start-up: the introduction screen is created and loaded first; its load brings up the splash
// window, which gives way to the introduction screen.
#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>

#include "artwork.h"
#include "bank/bank.h"
#include "program.h"
#include "state/shared_state.h"
#include "ui/real_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("verbalcat"));
    QGuiApplication::setDesktopFileName(QStringLiteral("verbalcat"));
    QApplication::setWindowIcon(intro::programIcon());

    if (!bank::builtInBankError().isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Question bank"),
                              QStringLiteral("The question bank is damaged:\n") +
                                  bank::builtInBankError());
        return 1;
    }

    static state::Module1 m;
    ui::RealPlatform real;
    ui::Platform platform = real.platform();

    intro::Program program(m, platform, bank::builtInBank());
    program.start();
    return app.exec();
}
