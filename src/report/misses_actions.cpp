/*
 * Runs the misses packet's print and save-as-PDF actions, asking and telling the candidate through
 * dialogs. It also proposes a default PDF path. Printing without a printer hands over to the save
 * path when the candidate answers yes. Saving asks for a path, writes the PDF, and reports the
 * result whether it succeeded or failed.
 */
#include "misses_actions.h"

#include <QDir>
#include <QStandardPaths>

#include "packet_pdf.h"

namespace report {

namespace {
const QString kPrintTitle = QStringLiteral("Print misses");
const QString kSaveTitle = QStringLiteral("Save misses as PDF");
} // namespace

void printMisses(const QTextDocument& doc, PacketOutput& out, ui::Dialogs& dialogs, QWidget* parent,
                 const QString& suggestedPdf) {
    if (!out.hasPrinter()) {
        if (dialogs.message(parent,
                            QStringLiteral("No printer is set up on this computer. Save the "
                                           "misses as a PDF instead?"),
                            kPrintTitle, ui::Icon::Question, ui::Buttons::YesNo) == ui::kYes)
            saveMissesPdf(doc, out, dialogs, parent, suggestedPdf);
        return;
    }
    // Only a failed print is reported; a cancelled print ends silently.
    if (out.print(doc, parent) == PrintOutcome::Failed)
        dialogs.message(parent, QStringLiteral("The misses could not be printed."), kPrintTitle,
                        ui::Icon::Warning, ui::Buttons::Ok);
}

void saveMissesPdf(const QTextDocument& doc, PacketOutput& out, ui::Dialogs& dialogs,
                   QWidget* parent, const QString& suggestedPdf) {
    const QString path = out.askPdfPath(parent, suggestedPdf);
    // An empty path means the candidate cancelled the file dialog, so nothing is written and
    // nothing is shown.
    if (path.isEmpty()) return;
    const PdfResult r = writePdf(doc, path);
    if (r.ok)
        dialogs.message(
            parent,
            QStringLiteral("The misses were saved as %1").arg(QDir::toNativeSeparators(path)),
            kSaveTitle, ui::Icon::Information, ui::Buttons::Ok);
    else
        dialogs.message(parent, r.error, kSaveTitle, ui::Icon::Warning, ui::Buttons::Ok);
}

QString suggestedPdfPath(const QDateTime& finishedAt) {
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // Falls back to the home folder when no documents folder is known.
    if (folder.isEmpty()) folder = QDir::homePath();
    // A reviewed test has no valid finish time, so it gets the fixed name
    // misses-reviewed-test.pdf; any other section is stamped with its date and time to the minute.
    const QString stamp = finishedAt.isValid()
                              ? finishedAt.toString(QStringLiteral("yyyy-MM-dd-hhmm"))
                              : QStringLiteral("reviewed-test");
    return QDir(folder).filePath(QStringLiteral("misses-%1.pdf").arg(stamp));
}

} // namespace report
