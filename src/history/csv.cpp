/*
 * Builds CSV text: textCell guards typed text against formula starts, quotedCell quotes a cell
 * only when it must, and csvLine quotes each cell and joins the cells with commas and a CR LF
 * ending.
 */
#include "csv.h"

namespace history {

QString textCell(const QString& text) {
    static const QString formulaStarts = QStringLiteral("=+-@\t\r");
    if (!text.isEmpty() && formulaStarts.contains(text.front())) return u'\'' + text;
    return text;
}

QString quotedCell(const QString& cell) {
    const bool needsQuotes =
        cell.contains(u',') || cell.contains(u'"') || cell.contains(u'\n') || cell.contains(u'\r');
    if (!needsQuotes) return cell;
    QString out = cell;
    // Inner quotes are doubled, so a"b is written as "a""b".
    out.replace(u'"', QStringLiteral("\"\""));
    return u'"' + out + u'"';
}

QString csvLine(const QStringList& cells) {
    QStringList quoted;
    for (const QString& c : cells)
        quoted << quotedCell(c);
    return quoted.join(u',') + QStringLiteral("\r\n");
}

} // namespace history
