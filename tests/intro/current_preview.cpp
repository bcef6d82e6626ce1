// Opens a screen of the current section on the real screen, to look at it:
//   current_preview --screen=intro|test|review|page [--position=N] [--bookmark] [--edits]
//                   [--expire] [--exp=P] [--edit=P] [--width=TWIPS] [--shot=FILE]
// intro: the introduction screen showing the current section's text; test: the test screen at
// position N; review: the review list after every answer (--edit: question P opened from it);
// page: the answer page. --shot saves
// a picture of the whole screen after a moment and ends.
#include <QApplication>
#include <QScreen>
#include <QStyleFactory>
#include <QTimer>

#include "adaptive/shipped_pool.h"
#include "answers/form3.h"
#include "bank/bank.h"
#include "intro/form1.h"
#include "intro/frm_splash.h"
#include "section/current_run.h"
#include "section/form2.h"
#include "section/review_screen.h"
#include "state/catalogue.h"
#include "support/preview_options.h"
#include "ui/real_platform.h"

using fixture::option;

namespace {

// Confirms the open position with a choice, as the candidate does.
void confirm(section::Form2& form, state::Module1& m, int choice) {
    form.Timer1_Timer();
    form.options[choice - 1]->click();
    form.Nextquestion_Click();
    form.Nextquestion_Click();
    form.Timer1_Timer();
    (void)m;
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    const QStringList args = app.arguments();
    const QString screen = option(args, QStringLiteral("--screen"));

    ui::RealPlatform real;
    ui::Platform platform = real.platform();
    static state::Module1 m;

    intro::Form1 form1(m, platform);
    std::unique_ptr<section::CurrentRun> run;
    std::unique_ptr<section::Form2> form2;
    std::unique_ptr<answers::Form3> form3;
    if (screen == QLatin1String("intro")) {
        form1.ensureLoaded();
        if (QWidget* splash = form1.splash()) splash->close(); // as a key press does
        form1.currentAbout_Click();
        form1.currentStart->setFocus(Qt::TabFocusReason);
    } else {
        state::writeBuildConfiguration(m);
        m.newline = QStringLiteral("\r\n\r\n");
        state::writeWeights(m);
        m.screenwidth = option(args, QStringLiteral("--width"), platform.screen.widthTwips());
        run = std::make_unique<section::CurrentRun>(m, state::SkillLevel::Medium, 4,
                                                    std::set<int>{}, adaptive::shippedPool(),
                                                    adaptive::shippedPoolQuestions());
        form2 = std::make_unique<section::Form2>(m, platform, bank::builtInBank());
        form2->setCurrentRun(run.get());
        form3 = std::make_unique<answers::Form3>(m, platform, bank::builtInBank());
        form3->setCurrentSection(&run->record());
        form2->setShowAnswerPage([&] { form3->showMaximizedForm(); });
        m.running = 1;
        form2->showMaximizedForm();
        const int position =
            screen == QLatin1String("test") ? option(args, QStringLiteral("--position"), 1) : 24;
        for (int p = 1; p < position; ++p) {
            const int key = m.qanswer[p];
            form2->Timer1_Timer();
            if (p % 7 == 2) form2->bookmark->click();
            confirm(*form2, m, p % 3 == 0 ? key % 5 + 1 : key);
            if (args.contains(QStringLiteral("--expire")) && p == 18) break;
        }
        if (args.contains(QStringLiteral("--bookmark"))) form2->bookmark->click();
        if (args.contains(QStringLiteral("--edits")) && form2->reviewScreen()) {
            for (int p : {3, 6}) {
                form2->openForEdit(p);
                confirm(*form2, m, m.qanswer[p]);
            }
        }
        if (const int edit = option(args, QStringLiteral("--edit"), 0); edit > 0) {
            form2->openForEdit(edit);
            form2->options[m.qanswer[edit] % 5]->click(); // a change, not yet confirmed
        }
        if (screen == QLatin1String("page")) {
            if (args.contains(QStringLiteral("--expire"))) {
                m.starttime = m.starttime - 3000; // the clock runs out at the next tick
            } else {
                form2->endReview();
            }
        }
    }
    const int exp = option(args, QStringLiteral("--exp"), 0);
    const QString shot = option(args, QStringLiteral("--shot"));
    QTimer::singleShot(1200, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) box->close();
    });
    QTimer::singleShot(1500, [&] {
        if (form3 && exp > 0 && form3->isVisible()) form3->exp_Click(exp);
    });
    if (!shot.isEmpty())
        QTimer::singleShot(2500, [&] {
            QGuiApplication::primaryScreen()->grabWindow(0).save(shot);
            QCoreApplication::exit(0);
        });
    return app.exec();
}
