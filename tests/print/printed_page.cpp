/*
 * Reads back a printed PDF by running Poppler's pdfinfo and pdftoppm as child processes, and
 * judges whether its first page shows a given window image. run is the only way out to the tools:
 * pageCount parses its text output, and firstPage loads the PNG it leaves in a temporary folder.
 * expectPageShowsWindow crops both images to their dark pixels, checks that the crops' proportions
 * agree within 5 %, then scales the window's crop to the page's size and requires a mean grey
 * difference under 30 of 255.
 */
#include "printed_page.h"

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace printed {

namespace {

// Runs a Poppler tool; its standard output, or empty with the reason in `error`.
QByteArray run(const QString& tool, const QStringList& args, QString& error) {
    const QString program = QStandardPaths::findExecutable(tool);
    if (program.isEmpty()) {
        error = tool + QStringLiteral(" is not installed (Debian package poppler-utils)");
        return {};
    }
    QProcess p;
    p.start(program, args);
    // A timeout after 60 s, a crash or a non-zero exit all set error from the tool's stderr and
    // return empty bytes, so callers must look at error rather than at the bytes.
    if (!p.waitForFinished(60000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
        error =
            tool + QStringLiteral(" failed: ") + QString::fromLocal8Bit(p.readAllStandardError());
        return {};
    }
    return p.readAllStandardOutput();
}

// The part of an image that is dark: text and dark lines, not the light frames and shades that
// a page rendered at another scale draws lighter or not at all.
QImage inked(const QImage& image) {
    const QImage g = image.convertToFormat(QImage::Format_Grayscale8);
    // The bounds start beyond the far edges so that the first dark pixel sets all four; right
    // still at -1 afterwards means no pixel was dark, and a null image is returned.
    int left = g.width(), top = g.height(), right = -1, bottom = -1;
    for (int y = 0; y < g.height(); ++y) {
        const uchar* line = g.constScanLine(y);
        for (int x = 0; x < g.width(); ++x)
            if (line[x] < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    }
    return right < 0 ? QImage() : g.copy(left, top, right - left + 1, bottom - top + 1);
}

// Expects both images to be the same size, which the caller ensures by scaling; the result lies
// between 0 and 255.
double meanDifference(const QImage& a, const QImage& b) {
    double sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            sum += std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y)));
    return sum / (a.width() * a.height());
}

} // namespace

QString missingTools() {
    for (const char* tool : {"pdfinfo", "pdftoppm"})
        if (QStandardPaths::findExecutable(QLatin1String(tool)).isEmpty())
            return QLatin1String(tool) + QStringLiteral(" is not installed (Debian package "
                                                        "poppler-utils)");
    return {};
}

int pageCount(const QString& pdf, QString& error) {
    const QByteArray info = run(QStringLiteral("pdfinfo"), {pdf}, error);
    for (const QByteArray& line : info.split('\n'))
        if (line.startsWith("Pages:")) return line.mid(6).trimmed().toInt();
    // A failed run keeps the tool's own reason, and only output without a Pages line gets this
    // one.
    if (error.isEmpty()) error = QStringLiteral("pdfinfo names no page count");
    return -1;
}

QImage firstPage(const QString& pdf, QString& error) {
    QTemporaryDir folder;
    const QString stem = folder.filePath(QStringLiteral("page"));
    // -singlefile writes stem.png with no page-number suffix, and -r 60 renders at 60 dpi.
    run(QStringLiteral("pdftoppm"),
        {QStringLiteral("-r"), QStringLiteral("60"), QStringLiteral("-png"),
         QStringLiteral("-singlefile"), pdf, stem},
        error);
    // Any text already in error, even from an earlier pageCount with the same string, also yields
    // a null image; the image is loaded before the folder is removed on return.
    return error.isEmpty() ? QImage(stem + QStringLiteral(".png")) : QImage();
}

void expectPageShowsWindow(const QImage& page, const QImage& window) {
    const QImage pageInk = inked(page);
    const QImage windowInk = inked(window);
    ASSERT_FALSE(pageInk.isNull()) << "the printed page is blank";
    ASSERT_FALSE(windowInk.isNull()) << "the window shows nothing";
    const double pageRatio = double(pageInk.width()) / pageInk.height();
    const double windowRatio = double(windowInk.width()) / windowInk.height();
    // The tolerance is 5 % of the window's ratio: for a ratio of 1.6, anything from 1.52 to 1.68
    // passes.
    EXPECT_NEAR(pageRatio, windowRatio, 0.05 * windowRatio);
    // IgnoreAspectRatio makes the sizes match exactly, which meanDifference requires.
    const QImage scaled =
        windowInk.scaled(pageInk.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    EXPECT_LT(meanDifference(pageInk, scaled), 30.0) << "the page is the window's image";
}

} // namespace printed
