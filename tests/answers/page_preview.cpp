// Opens the answer page of a finished section on the real screen, to look at it.
//   answer_page_preview [--early] [--type=N] [--number=N] [--exp=P] [--print-screen]
//                       [--focus=NAME] [--quit] [--seen="Seen on ..."]
#include <QApplication>
#include <QStyleFactory>
#include <QTimer>

#include "answers/form3.h"
#include "answers/section_fixture.h"
#include "bank/bank.h"
#include "print/form4.h"
#include "support/preview_options.h"
#include "ui/real_platform.h"

using fixture::option;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = app.arguments();

    ui::RealPlatform real;
    ui::Platform platform = real.platform();
    static state::Module1 m;
    const int type = option(args, QStringLiteral("--type"), 1);
    fixture::configure(m, type, option(args, QStringLiteral("--number"), 2),
                       platform.screen.widthTwips());
    if (args.contains(QStringLiteral("--early"))) {
        fixture::takePositions(m, QStringLiteral("10111110111000001000"));
        fixture::leaveOpen(m, 2);
    } else if (type == 1) {
        fixture::takePositions(m, fixture::kCompletedPattern);
    } else {
        m.questnum = m.numquestions + 1;
    }

    answers::Form3 form3(m, platform, bank::builtInBank());
    print::Form4 form4(m, platform);
    form3.setShowPrintScreen([&] { form4.showMaximizedForm(); });
    form4.setShowAnswerPage([&] { form3.showMaximizedForm(); });
    // A message box the load opens is answered by itself, so the page can be looked at.
    QTimer::singleShot(800, [] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    // The practice history's line for every question, as if each had been seen before.
    const QString seen = option(args, QStringLiteral("--seen"));
    if (!seen.isEmpty()) form3.setExplanationNote([seen](int) { return seen; });
    form3.showMaximizedForm();
    const int exp = option(args, QStringLiteral("--exp"), 0);
    if (exp > 0) form3.exp_Click(exp);
    if (args.contains(QStringLiteral("--print-screen"))) form3.Command4_Click();
    const QString focus = option(args, QStringLiteral("--focus"));
    QTimer::singleShot(1000, [&] {
        form3.activateWindow();
        if (auto* w = form3.findChild<QWidget*>(focus)) w->setFocus(Qt::TabFocusReason);
        if (args.contains(QStringLiteral("--quit"))) form3.Command1_Click();
    });
    return app.exec();
}
