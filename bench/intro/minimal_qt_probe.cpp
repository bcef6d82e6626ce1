// The floor: a minimal Qt Widgets program that shows one empty window, tells its parent, ends.
#include <QApplication>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace {
class Watcher : public QObject {
protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() == QEvent::Show && o->isWidgetType()) {
            std::printf("shown\n");
            std::fflush(stdout);
            std::_Exit(0);
        }
        return false;
    }
};
} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    Watcher watcher;
    app.installEventFilter(&watcher);
    QWidget window;
    window.show();
    return app.exec();
}
