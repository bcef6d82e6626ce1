// The floor: a minimal Qt Widgets program that shows one window, tells its parent, ends.
// `minimal_qt_probe` reports at the empty window's Show event; `minimal_qt_probe painted` once
// its first frame is painted; `minimal_qt_probe text` once the first frame of a window holding
// one line of text is painted, which costs the font set-up any window with text pays.
#include <QLabel>
#include <cstring>

#include "first_frame.h"

namespace {

class Watcher : public QObject {
  public:
    explicit Watcher(const char* mode) : mode_(mode) {}

  protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (std::strcmp(mode_, "show") == 0) {
            if (e->type() == QEvent::Show && o->isWidgetType()) probe::report("shown");
            return false;
        }
        probe::reportFirstFrame(o, e, QStringLiteral("window"), "painted");
        return false;
    }

  private:
    const char* mode_;
};

} // namespace

int main(int argc, char** argv) {
    const char* mode = argc > 1 ? argv[1] : "show";
    QApplication app(argc, argv);
    Watcher watcher(mode);
    app.installEventFilter(&watcher);
    QWidget plain;
    QLabel label(QStringLiteral("Press any key to continue"));
    QWidget& window = std::strcmp(mode, "text") == 0 ? label : plain;
    window.setObjectName(QStringLiteral("window"));
    window.show();
    return app.exec();
}
