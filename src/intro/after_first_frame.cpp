#include "after_first_frame.h"

#include <QEvent>

namespace intro {

void AfterFirstFrame::watch(QWidget* window) {
    if (queued_ || !window) return;
    windows_.emplace_back(window);
    window->installEventFilter(this);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    // A window's own paint event opens its frame; the frame is drawn and handed to the screen
    // within the same event, so work posted now runs after it.
    if (event->type() == QEvent::Paint && !queued_) {
        queued_ = true;
        for (const QPointer<QWidget>& w : windows_)
            if (w) w->removeEventFilter(this);
        QMetaObject::invokeMethod(
            this, [this] { work_(); }, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace intro
