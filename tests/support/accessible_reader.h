#pragma once
// Reading a control as assistive technology does, in process.
#include <QAccessible>
#include <QWidget>

namespace fixture {

inline QAccessibleInterface* reader(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

// Neither hidden nor lying under another control: what AT-SPI reports as showing.
inline bool showing(QWidget* w) {
    const QAccessible::State s = reader(w)->state();
    return !s.invisible && !s.offscreen;
}

} // namespace fixture
