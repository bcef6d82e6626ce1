#include "covered.h"

#include <QAbstractScrollArea>
#include <QWidget>

namespace ui {

namespace {
// Text areas always fill their background; other controls do where they were given a colour.
bool paintsOpaque(const QWidget* w) {
    return w->autoFillBackground() || qobject_cast<const QAbstractScrollArea*>(w);
}
} // namespace

bool isCovered(const QWidget* w) {
    const QWidget* parent = w->parentWidget();
    if (!parent || w->isWindow()) return false;
    const QObjectList& siblings = parent->children(); // bottom to top
    const QRect area = w->geometry();
    for (qsizetype i = siblings.indexOf(w) + 1; i < siblings.size(); ++i) {
        const auto* s = qobject_cast<const QWidget*>(siblings[i]);
        if (s && !s->isWindow() && s->isVisible() && paintsOpaque(s) &&
            s->geometry().contains(area))
            return true;
    }
    return false;
}

bool isShowing(const QWidget* w) {
    return w->isVisible() && !isCovered(w);
}

} // namespace ui
