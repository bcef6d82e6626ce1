#pragma once
// Stands in for the system's print preview, print dialog and file dialog: says whether there is
// a printer, keeps what would have been printed, and answers the PDF question with a path.

#include <QTextDocument>

#include "report/packet_output.h"

namespace fixture {

class FakePacketOutput : public report::PacketOutput {
  public:
    bool hasPrinter() override { return printerPresent; }
    report::PrintOutcome print(const QTextDocument& doc, QWidget*) override {
        printedText << doc.toPlainText();
        return outcome;
    }
    QString askPdfPath(QWidget*, const QString& suggested) override {
        suggestions << suggested;
        return pdfPath;
    }

    bool printerPresent = true;
    report::PrintOutcome outcome = report::PrintOutcome::Printed;
    QString pdfPath; // empty: the candidate cancels the file dialog
    QStringList printedText;
    QStringList suggestions;
};

} // namespace fixture
