#pragma once
// The two ways the answer page prints: its text area through the print screen, and its whole
// window at once. Both end in one page printed through the platform's printer.

#include <QString>

#include "ui/platform.h"

class QWidget;

namespace print {

// What "Print Text Area" hands to the print screen: the help area's text while it is shown,
// otherwise the text area's text as it stands, edits included.
QString textAreaSource(const QWidget* helpArea, const QWidget* textArea);

// Prints the image of a window on one page and tells the candidate what came of it when there is
// something to tell: where a PDF was written instead, or why nothing was printed.
ui::PrintResult printWindowAndReport(QWidget* window, ui::Platform& platform);

} // namespace print
