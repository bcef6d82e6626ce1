#pragma once
// The program's own pictures, drawn in code: the splash window's banner and the program icon (a
// pacing stopwatch). The installed icon files are rendered from the same drawing.

#include <QIcon>
#include <QImage>
#include <QRectF>
#include <QWidget>

class QPainter;

namespace intro {

void paintIcon(QPainter& p, const QRectF& r);
void paintBanner(QPainter& p, const QRectF& r);

QImage iconImage(int size);
QIcon programIcon();

// The splash window's picture box: the banner, scaled to the box.
class Banner : public QWidget {
    Q_OBJECT
public:
    Banner(QWidget* parent, const char* name);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace intro
