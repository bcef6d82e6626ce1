// The program itself, started as usual, telling its parent when a window first shows and then
// ending at once: `intro_startup_probe splash` stops at the splash window; `intro_startup_probe
// intro` presses a key on the splash window and stops at the introduction screen.
#include <QApplication>
#include <QKeyEvent>
#include <QTimer>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "intro/application.h"

namespace {

void report(const char* what) {
    std::printf("%s\n", what);
    std::fflush(stdout);
    std::_Exit(0);
}

class Watcher : public QObject {
public:
    explicit Watcher(bool toIntro) : toIntro_(toIntro) {}

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        const QString name = o->objectName();
        if (name == QLatin1String("frmSplash")) {
            if (!toIntro_) report("splash");
            // A key on the splash window, delivered once this show has been handled.
            QCoreApplication::postEvent(
                o, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        } else if (name == QLatin1String("Form1") && toIntro_) {
            // After the screen's own first-show handling (the default level) has run.
            QTimer::singleShot(0, [] { report("intro"); });
        }
        return false;
    }

private:
    bool toIntro_;
};

} // namespace

int main(int argc, char** argv) {
    const bool toIntro = argc > 1 && std::strcmp(argv[1], "intro") == 0;
    static Watcher watcher(toIntro);
    return intro::runApplication(argc, argv,
                                 [](QApplication& app) { app.installEventFilter(&watcher); });
}
