#pragma once
// "Print misses…" and "Save misses as PDF…": what the candidate is asked and told on the way.
// Without a printer the print path says so and offers the PDF instead.

#include <QDateTime>
#include <QString>

#include "packet_output.h"
#include "ui/platform.h"

class QTextDocument;
class QWidget;

namespace report {

void printMisses(const QTextDocument& doc, PacketOutput& out, ui::Dialogs& dialogs, QWidget* parent,
                 const QString& suggestedPdf);
void saveMissesPdf(const QTextDocument& doc, PacketOutput& out, ui::Dialogs& dialogs,
                   QWidget* parent, const QString& suggestedPdf);

// A file name in the documents folder, named after when the section was taken.
QString suggestedPdfPath(const QDateTime& finishedAt);

} // namespace report
