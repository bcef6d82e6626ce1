#pragma once
// Cells and lines of a CSV file for a spreadsheet (RFC 4180: commas, CR LF, double quotes).

#include <QString>
#include <QStringList>

namespace history {

// A cell of text the candidate typed. A spreadsheet runs a cell that begins with = + - @ (or a
// tab or carriage return) as a formula, so such a cell is kept as text by a leading apostrophe.
QString textCell(const QString& text);
// Quoted where a comma, quote or line break would otherwise split it.
QString quotedCell(const QString& cell);
QString csvLine(const QStringList& cells);

} // namespace history
