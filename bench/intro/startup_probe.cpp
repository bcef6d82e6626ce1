// The program itself, started as usual, telling its parent when a window first comes up and then
// ending at once: `intro_startup_probe splash` stops at the splash window's Show event;
// `intro_startup_probe intro` presses a key on the splash window and stops once the introduction
// screen has been shown. With `-painted` (`splash-painted`, `intro-painted`) they stop once that
// window's first frame has been painted instead.
#include <QKeyEvent>
#include <QTimer>
#include <cstring>

#include "first_frame.h"
#include "intro/application.h"

namespace {

const QString kSplash = QStringLiteral("frmSplash");
const QString kIntro = QStringLiteral("Form1");

class Watcher : public QObject {
  public:
    Watcher(bool toIntro, bool painted) : toIntro_(toIntro), painted_(painted) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (painted_)
            probe::reportFirstFrame(o, e, toIntro_ ? kIntro : kSplash,
                                    toIntro_ ? "intro" : "splash");
        if (e->type() != QEvent::Show || !o->isWidgetType()) return false;
        const QString name = o->objectName();
        if (name == kSplash) {
            if (!toIntro_) {
                if (!painted_) probe::report("splash");
                return false;
            }
            // A key on the splash window, delivered once this show has been handled.
            QCoreApplication::postEvent(
                o, new QKeyEvent(QEvent::KeyPress, Qt::Key_X, Qt::NoModifier, QStringLiteral("x")));
        } else if (name == kIntro && toIntro_ && !painted_) {
            // After the screen's own first-show handling (the default level) has run.
            QTimer::singleShot(0, [] { probe::report("intro"); });
        }
        return false;
    }

  private:
    bool toIntro_;
    bool painted_;
};

} // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "splash";
    const bool toIntro = std::strncmp(mode, "intro", 5) == 0;
    const bool painted = std::strstr(mode, "-painted") != nullptr;
    static Watcher watcher(toIntro, painted);
    return intro::runApplication(argc, argv,
                                 [](QApplication& app) { app.installEventFilter(&watcher); });
}
