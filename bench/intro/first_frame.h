#pragma once
// Start-up probes: telling the parent when a window has come up, then ending at once. "Up" is
// either the window's Show event (before anything is drawn) or its first frame, painted and
// handed to the platform: the moment a person could see it.

#include <QApplication>
#include <QEvent>
#include <QWidget>
#include <QWindow>
#include <cstdio>
#include <cstdlib>

namespace probe {

[[noreturn]] inline void report(const char* what) {
    std::printf("%s\n", what);
    std::fflush(stdout);
    std::_Exit(0);
}

// The top-level widget named `name` whose platform window `o` is, or null.
inline QWidget* widgetOfWindow(const QObject* o, const QString& name) {
    if (!o->isWindowType()) return nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->windowHandle() == o && w->objectName() == name) return w;
    return nullptr;
}

// For the first expose of the window of widget `name`: lets the window paint and flush its first
// frame now, inside the filter, and reports once that is done. Returns false for other events.
inline bool reportFirstFrame(QObject* o, QEvent* e, const QString& name, const char* what) {
    if (e->type() != QEvent::Expose || !widgetOfWindow(o, name)) return false;
    if (!static_cast<QWindow*>(o)->isExposed()) return false;
    o->event(e); // the window's own handling: paint every widget, flush the backing store
    report(what);
}

} // namespace probe
