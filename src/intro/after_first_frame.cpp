#include "after_first_frame.h"

#include <QEvent>

namespace intro {

void AfterFirstFrame::add(std::function<void()> work) {
    if (queued_)
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    else
        work_.push_back(std::move(work));
}

void AfterFirstFrame::watch(QWidget* window) {
    if (queued_ || !window) return;
    windows_.emplace_back(window);
    window->installEventFilter(this);
}

bool AfterFirstFrame::eventFilter(QObject* watched, QEvent* event) {
    // A window's own paint event opens its frame; the frame is drawn and handed to the screen
    // within the same event, so work posted now runs after it.
    if (event->type() == QEvent::Paint && !queued_) post();
    return QObject::eventFilter(watched, event);
}

void AfterFirstFrame::post() {
    queued_ = true;
    for (const QPointer<QWidget>& w : windows_)
        if (w) w->removeEventFilter(this);
    for (std::function<void()>& work : work_)
        QMetaObject::invokeMethod(this, std::move(work), Qt::QueuedConnection);
    work_.clear();
}

} // namespace intro
