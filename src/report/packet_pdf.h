#pragma once
// Writing a document as a PDF file: the old file, if any, survives a failed write.

#include <QString>

class QTextDocument;

namespace report {

struct PdfResult {
    bool ok = false;
    QString error; // why nothing was written, for the candidate
};

PdfResult writePdf(const QTextDocument& doc, const QString& path);

} // namespace report
