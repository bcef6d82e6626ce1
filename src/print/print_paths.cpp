/*
 * Picks which widget's text the text-area print uses, and prints a whole window through the
 * platform printer, telling the candidate the outcome in a dialog.
 */
#include "print_paths.h"

#include <QWidget>

#include "ui/form.h"

namespace print {

QString textAreaSource(const QWidget* helpArea, const QWidget* textArea) {
    // The help area wins whenever it is not hidden, so the text area is read only while help is
    // hidden.
    return ui::Form::textOf(!helpArea->isHidden() ? helpArea : textArea);
}

ui::PrintResult printWindowAndReport(QWidget* window, ui::Platform& platform) {
    ui::PrintResult r = platform.printer.printWindow(window);
    // A failure without a message of its own still gets one, so every failure is shown; a success
    // is shown only when it carries a message.
    if (!r.ok && r.message.isEmpty()) r.message = QStringLiteral("The page could not be printed.");
    if (!r.message.isEmpty())
        platform.dialogs.message(window, r.message, QStringLiteral("Print"),
                                 r.ok ? ui::Icon::Information : ui::Icon::Warning, ui::Buttons::Ok);
    return r;
}

} // namespace print
