#include "artwork.h"

#include <QFont>
#include <QIconEngine>
#include <QPainter>
#include <QPainterPath>
#include <QtMath>

namespace intro {

namespace {
const QColor kNavy(0x1f, 0x3a, 0x6e);
const QColor kGreen(0x3c, 0xb3, 0x71);
const QColor kRed(0xd6, 0x3a, 0x2f);
const QColor kGrey(0x70, 0x78, 0x84);
} // namespace

void paintIcon(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double d = std::min(r.width(), r.height());
    p.translate(r.center());
    p.scale(d / 100.0, d / 100.0); // draw on a 100 x 100 square centred on 0,0

    // Crown and side button of the stopwatch.
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawRoundedRect(QRectF(-9, -50, 18, 10), 3, 3);
    p.drawRect(QRectF(-4, -42, 8, 8));
    p.save();
    p.translate(0, 6); // the face's centre
    p.rotate(45);
    p.drawRoundedRect(QRectF(-5, -48, 10, 10), 2, 2);
    p.restore();

    // Case and face.
    const QRectF face(-40, -34, 80, 80);
    p.setBrush(kNavy);
    p.drawEllipse(face);
    p.setBrush(Qt::white);
    p.drawEllipse(face.adjusted(7, 7, -7, -7));

    // The pace sector: the part of the section that should be done by now.
    p.setBrush(QColor(kGreen.red(), kGreen.green(), kGreen.blue(), 150));
    p.drawPie(face.adjusted(11, 11, -11, -11), 90 * 16, -130 * 16);

    // Ticks every twelfth of the dial.
    p.setPen(QPen(kNavy, 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF c = face.center();
    for (int i = 0; i < 12; ++i) {
        const double a = qDegreesToRadians(i * 30.0);
        const double in = i % 3 == 0 ? 23 : 27;
        p.drawLine(c + QPointF(std::sin(a) * in, -std::cos(a) * in),
                   c + QPointF(std::sin(a) * 31, -std::cos(a) * 31));
    }

    // The hand, a little behind the pace.
    const double a = qDegreesToRadians(115.0);
    p.setPen(QPen(kRed, 4.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c, c + QPointF(std::sin(a) * 26, -std::cos(a) * 26));
    p.setPen(Qt::NoPen);
    p.setBrush(kNavy);
    p.drawEllipse(c, 4.5, 4.5);
    p.restore();
}

void paintBanner(QPainter& p, const QRectF& r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.fillRect(r, Qt::white);

    const double h = r.height();
    paintIcon(p, QRectF(r.left() + h * 0.08, r.top() + h * 0.06, h * 0.88, h * 0.88));

    const double textLeft = r.left() + h * 1.15;
    QFont title(QStringLiteral("Liberation Sans"));
    title.setStyleHint(QFont::SansSerif);
    title.setBold(true);
    title.setPixelSize(std::max(1, qRound(h * 0.42)));
    p.setFont(title);
    p.setPen(kNavy);
    const QRectF titleBox(textLeft, r.top() + h * 0.04, r.right() - textLeft, h * 0.5);
    p.drawText(titleBox, Qt::AlignLeft | Qt::AlignBottom, QStringLiteral("Test Cadencer"));

    QFont tag = title;
    tag.setBold(false);
    tag.setPixelSize(std::max(1, qRound(h * 0.2)));
    p.setFont(tag);
    p.setPen(kGrey);
    const QRectF tagBox(textLeft, r.top() + h * 0.56, r.right() - textLeft, h * 0.26);
    p.drawText(tagBox, Qt::AlignLeft | Qt::AlignVCenter,
               QStringLiteral("adaptive practice, paced question by question"));

    // A pace track along the bottom: done in green, the rest in a light grey.
    const double trackTop = r.top() + h * 0.86;
    const double trackHeight = h * 0.07;
    const double trackWidth = r.right() - textLeft - h * 0.1;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0xe3, 0xe7, 0xee));
    p.drawRoundedRect(QRectF(textLeft, trackTop, trackWidth, trackHeight), trackHeight / 2,
                      trackHeight / 2);
    p.setBrush(kGreen);
    p.drawRoundedRect(QRectF(textLeft, trackTop, trackWidth * 0.36, trackHeight), trackHeight / 2,
                      trackHeight / 2);
    p.restore();
}

QImage iconImage(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    paintIcon(p, QRectF(0, 0, size, size));
    return image;
}

namespace {
// Draws the icon at whatever size it is asked for, when it is asked for, and once per size: the
// window system asks for every size each time a window is created.
class StopwatchEngine : public QIconEngine {
public:
    void paint(QPainter* p, const QRect& rect, QIcon::Mode, QIcon::State) override {
        paintIcon(*p, QRectF(rect));
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode, QIcon::State) override {
        for (const QPixmap& drawn : drawn_)
            if (drawn.size() == size) return drawn;
        QPixmap pm(size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        paintIcon(p, QRectF(QPointF(0, 0), QSizeF(size)));
        p.end();
        drawn_.push_back(pm);
        return pm;
    }
    QIconEngine* clone() const override { return new StopwatchEngine; }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        return {{16, 16}, {32, 32}, {48, 48}, {64, 64}, {128, 128}, {256, 256}};
    }

private:
    QList<QPixmap> drawn_;
};
} // namespace

QIcon programIcon() { return QIcon(new StopwatchEngine); }

Banner::Banner(QWidget* parent, const char* name) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
}

void Banner::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintBanner(p, QRectF(rect()));
}

} // namespace intro
