#pragma once
// Whether a control the window shows can actually be seen. The designs stack controls: the help
// text lies over the text area, the text area over the figures. A control under an opaque
// sibling that hides all of it is shown in name only: it is not offered to the keyboard or
// reported to assistive technology as showing.

class QWidget;

namespace ui {

// A sibling stacked above it, shown and opaque, covers its whole rectangle.
bool isCovered(const QWidget* w);

// Shown (with every parent) and not covered.
bool isShowing(const QWidget* w);

} // namespace ui
