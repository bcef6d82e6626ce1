/*
 * Writes the misses packet to a PDF through a QSaveFile, so the target is replaced only after the
 * whole document was written without error. A failure comes back as a message naming the native
 * path and the file's error.
 */
#include "packet_pdf.h"

#include <QDir>
#include <QLocale>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QTextDocument>

namespace report {

PdfResult writePdf(const QTextDocument& doc, const QString& path) {
    const QString shown = QDir::toNativeSeparators(path);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return {false, QStringLiteral("The PDF could not be written to %1 (%2).")
                           .arg(shown, file.errorString())};
    {
        // The writer finishes the file when it goes out of scope.
        QPdfWriter writer(&file);
        // The title and creator go into the PDF's document properties.
        writer.setTitle(QStringLiteral("Misses packet"));
        writer.setCreator(QStringLiteral("verbalcat"));
        // The paper a printer of this machine would most likely hold.
        writer.setPageSize(QPageSize(
            QLocale::system().measurementSystem() == QLocale::ImperialUSSystem ? QPageSize::Letter
                                                                               : QPageSize::A4));
        writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        // Printing lays the reflowing document out over as many pages of the chosen size and
        // margins as it needs.
        doc.print(&writer);
    }
    // A write error during printing is caught before commit, so a failed write is never committed;
    // the commit itself can still fail and is reported the same way.
    if (file.error() != QFileDevice::NoError || !file.commit())
        return {false, QStringLiteral("The PDF could not be written to %1 (%2).")
                           .arg(shown, file.errorString())};
    return {true, {}};
}

} // namespace report
