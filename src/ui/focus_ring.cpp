#include "focus_ring.h"

#include <QApplication>
#include <QFocusEvent>
#include <QPainter>
#include <QProxyStyle>

namespace ui {

namespace {

// Lets the ring lie above the focused control and exactly on its rectangle.
class RingStyle : public QProxyStyle {
  public:
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* data) const override {
        if (hint == SH_FocusFrame_AboveWidget) return 1;
        if (hint == SH_FocusFrame_Mask) return 0;
        return QProxyStyle::styleHint(hint, option, widget, data);
    }
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override {
        if (metric == PM_FocusFrameHMargin || metric == PM_FocusFrameVMargin) return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

// Hands every focus change to the ring of the window it happens in.
class FocusWatcher : public QObject {
  public:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::FocusIn && watched->isWidgetType()) {
            auto* w = static_cast<QWidget*>(watched);
            if (auto* ring =
                    w->window()->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly))
                ring->follow(w, static_cast<QFocusEvent*>(event)->reason());
        }
        return false;
    }
};

void watchFocusOnce() {
    static FocusWatcher* watcher = nullptr;
    if (watcher) return;
    watcher = new FocusWatcher;
    watcher->setParent(qApp);
    qApp->installEventFilter(watcher);
}

} // namespace

FocusRing::FocusRing(QWidget* window) : QFocusFrame(window) {
    setObjectName(QStringLiteral("focusRing"));
    auto* style = new RingStyle;
    style->setParent(this);
    setStyle(style);
    hide();
    watchFocusOnce();
}

void FocusRing::setThickness(int pixels) {
    if (thickness_ == pixels) return;
    thickness_ = pixels;
    update();
}

void FocusRing::follow(QWidget* focused, Qt::FocusReason reason) {
    // Coming back to the window (after a message box, say) keeps the ring as the last move left
    // it; a window's first focus shows it.
    const bool returning =
        keepMode_ || reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason;
    if (!returning) keyboard_ = reason != Qt::MouseFocusReason;
    setWidget(keyboard_ && focused != window() ? focused : nullptr);
}

void FocusRing::paintEvent(QPaintEvent*) {
    if (!widget()) return;
    QPainter p(this);
    const double half = thickness_ / 2.0;
    QPen pen(Qt::black, thickness_);
    pen.setJoinStyle(Qt::MiterJoin);
    p.setPen(pen);
    p.drawRect(QRectF(rect()).adjusted(half, half, -half, -half));
}

} // namespace ui
