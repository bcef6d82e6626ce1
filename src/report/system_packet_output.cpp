#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "packet_output.h"

namespace report {

bool SystemPacketOutput::hasPrinter() {
    return !QPrinterInfo::availablePrinterNames().isEmpty();
}

PrintOutcome SystemPacketOutput::print(const QTextDocument& doc, QWidget* parent) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QStringLiteral("Misses packet"));
    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Print misses"));
    // The preview's Print button opens the system's print dialog before it prints.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&doc](QPrinter* p) { doc.print(p); });
    if (preview.exec() != QDialog::Accepted) return PrintOutcome::Cancelled;
    return printer.printerState() == QPrinter::Error ? PrintOutcome::Failed : PrintOutcome::Printed;
}

QString SystemPacketOutput::askPdfPath(QWidget* parent, const QString& suggested) {
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save misses as PDF"),
                                                suggested, QStringLiteral("PDF files (*.pdf)"));
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

} // namespace report
