// Start-up: until the introduction screen exists, run its configuration, weight, screen-width and
// Medium steps and open the test screen directly.
#include <QApplication>
#include <QMessageBox>
#include <QStyleFactory>

#include "bank/bank.h"
#include "state/catalogue.h"
#include "state/shared_state.h"
#include "test/form2.h"
#include "ui/real_platform.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setApplicationName(QStringLiteral("verbalcat"));

    if (!bank::builtInBankError().isEmpty()) {
        QMessageBox::critical(nullptr, QStringLiteral("Question bank"),
                              QStringLiteral("The question bank is damaged:\n") +
                                  bank::builtInBankError());
        return 1;
    }

    static state::Module1 m;
    ui::RealPlatform real;
    ui::Platform platform = real.platform();

    state::writeBuildConfiguration(m);
    state::writeWeights(m);
    m.screenwidth = platform.screen.widthTwips();
    state::applySkillLevel(m, state::SkillLevel::Medium);

    test::Form2 form2(m, platform, bank::builtInBank());
    m.running = 1;
    form2.showMaximizedForm();
    return app.exec();
}
