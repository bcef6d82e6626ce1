#pragma once
// A printed page read back: a PDF's pages counted and its first page rasterised with Poppler's
// tools, and compared with the image of the window that was printed.

#include <QImage>
#include <QString>

namespace printed {

// The number of pages of a PDF (pdfinfo), or -1 with the reason in `error`.
int pageCount(const QString& pdf, QString& error);

// The PDF's first page at 60 dpi (pdftoppm), or a null image with the reason in `error`.
QImage firstPage(const QString& pdf, QString& error);

// Whether Poppler's tools are here; empty when they are, else what is missing.
QString missingTools();

// Expects the page to show the window's image: the inked parts of the two have the same
// proportions and, scaled to each other, nearly the same pixels.
void expectPageShowsWindow(const QImage& page, const QImage& window);

} // namespace printed
