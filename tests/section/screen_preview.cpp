// Opens the test screen of a running GMAT Verbal section on the real screen, to look at it.
//   test_screen_preview [--position=N] [--help] [--type=N] [--number=N] [--mark=K]
//                       [--focus=NAME] [--quit]
#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include "bank/bank.h"
#include "section/form2.h"
#include "state/catalogue.h"
#include "support/preview_options.h"
#include "ui/real_platform.h"

using fixture::option;

// Builds a running section on the real platform in Fusion style. It takes the build configuration
// with --type and --number applied, medium skill, the screen width in twips, and the position from
// --position, which defaults to 1.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = app.arguments();

    ui::RealPlatform real;
    ui::Platform platform = real.platform();
    static state::Module1 m;
    state::BuildConfig config = state::kThisBuild;
    config.testtype = option(args, QStringLiteral("--type"), config.testtype);
    config.testnumber = option(args, QStringLiteral("--number"), config.testnumber);
    state::writeBuildConfiguration(m, config);
    // The newline is doubled as in the help case, not the single CRLF of the section tests.
    m.newline = QStringLiteral("\r\n\r\n");
    state::writeWeights(m);
    m.screenwidth = platform.screen.widthTwips();
    state::applySkillLevel(m, state::SkillLevel::Medium);
    m.questnum = option(args, QStringLiteral("--position"), 1);
    m.running = 1;

    section::Form2 form(m, platform, bank::builtInBank());
    form.showMaximizedForm();
    const int mark = option(args, QStringLiteral("--mark"), 0);
    const QString focus = option(args, QStringLiteral("--focus"));
    // After 300 ms of the event loop this marks choice --mark (1-based, 0 marks none), opens help
    // if asked, activates the window, focuses the child named by --focus and, with --quit, runs
    // the quit handler.
    QTimer::singleShot(300, [&] {
        if (mark > 0) form.options[mark - 1]->click();
        if (args.contains(QStringLiteral("--help"))) form.helpbutt_Click();
        form.activateWindow();
        if (auto* w = form.findChild<QWidget*>(focus)) w->setFocus(Qt::TabFocusReason);
        if (args.contains(QStringLiteral("--quit"))) form.quit_Click();
    });
    return app.exec();
}
