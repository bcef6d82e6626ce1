#pragma once
// Where the misses packet goes: the system's printers through its print preview and print
// dialog, or a PDF file the candidate names. The dialogs are modal and cannot be driven by
// tests, so they sit behind this interface; tests put in one that records what would be printed.

#include <QString>

class QTextDocument;
class QWidget;

namespace report {

enum class PrintOutcome { Printed, Cancelled, Failed };

class PacketOutput {
  public:
    virtual ~PacketOutput() = default;
    virtual bool hasPrinter() = 0;
    // The document in a print preview, printed from there through the system's print dialog.
    virtual PrintOutcome print(const QTextDocument& doc, QWidget* parent) = 0;
    // Asks where the PDF goes, starting from `suggested`; empty when the candidate cancels.
    virtual QString askPdfPath(QWidget* parent, const QString& suggested) = 0;
};

// The machine's printers (QPrinterInfo), QPrintPreviewDialog with QPrintDialog, QFileDialog.
class SystemPacketOutput : public PacketOutput {
  public:
    bool hasPrinter() override;
    PrintOutcome print(const QTextDocument& doc, QWidget* parent) override;
    QString askPdfPath(QWidget* parent, const QString& suggested) override;
};

} // namespace report
