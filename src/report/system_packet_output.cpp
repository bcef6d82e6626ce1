#include <QFileDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "packet_output.h"
#include "ui/real_platform.h"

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
    if (printer.printerState() == QPrinter::Error) return PrintOutcome::Failed;
    // A queue that refused the job (the spooler is asked only when the packet went to one).
    const bool spooled = printer.outputFormat() == QPrinter::NativeFormat;
    return spooled && !ui::spoolerRefusal().isEmpty() ? PrintOutcome::Failed
                                                      : PrintOutcome::Printed;
}

QString SystemPacketOutput::askPdfPath(QWidget* parent, const QString& suggested) {
    QString path = QFileDialog::getSaveFileName(parent, QStringLiteral("Save misses as PDF"),
                                                suggested, QStringLiteral("PDF files (*.pdf)"));
    if (!path.isEmpty() && !path.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive))
        path += QStringLiteral(".pdf");
    return path;
}

} // namespace report
