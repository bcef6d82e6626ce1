/*
 * Builds the controls the windows are made of and draws the two that Qt has no ready match for: a
 * filled shape and a solid line. Each builder sets the object name from a Latin-1 name and the
 * settings the designs need. Position, size, font and colours are left to the window that places
 * the control.
 */
#include "controls.h"

#include <QPainter>
#include <QTextDocument>

#include "colors.h"

namespace ui {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption) {
    auto* l = new QLabel(caption, parent);
    l->setObjectName(QString::fromLatin1(name));
    // Captions wrap inside the label's rectangle and stay in its top-left corner. Plain text
    // format keeps markup-like characters in a caption from being read as rich text.
    l->setWordWrap(true);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    l->setTextFormat(Qt::PlainText);
    return l;
}

QTextEdit* makeTextBox(QWidget* parent, const char* name, Scroll scroll, Border border,
                       Edit edit) {
    auto* t = new QTextEdit(parent);
    t->setObjectName(QString::fromLatin1(name));
    // Pasted or dropped text arrives as plain text only.
    t->setAcceptRichText(false);
    t->setReadOnly(edit == Edit::ReadOnly);
    t->setVerticalScrollBarPolicy(scroll == Scroll::Vertical ? Qt::ScrollBarAlwaysOn
                                                             : Qt::ScrollBarAlwaysOff);
    t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    t->setFrameShape(border == Border::None ? QFrame::NoFrame : QFrame::StyledPanel);
    t->document()->setDocumentMargin(2);
    t->setTabChangesFocus(true);
    // Keyboard selection is added so the caret can move through a read-only box from the keyboard,
    // as well as by mouse.
    if (edit == Edit::ReadOnly)
        t->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    return t;
}

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption) {
    auto* b = new QPushButton(caption, parent);
    b->setObjectName(QString::fromLatin1(name));
    // A button that gets the focus does not become the window's default button, so Return is left
    // to the window's own handling.
    b->setAutoDefault(false);
    return b;
}

QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption) {
    auto* o = new QRadioButton(caption, parent);
    o->setObjectName(QString::fromLatin1(name));
    return o;
}

Picture::Picture(QWidget* parent, const char* name) : QLabel(parent) {
    setObjectName(QString::fromLatin1(name));
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setAutoFillBackground(true);
}

Shape::Shape(QWidget* parent, const char* name, Kind kind, std::uint32_t fill)
    : QWidget(parent), kind_(kind), fill_(fill) {
    setObjectName(QString::fromLatin1(name));
}

void Shape::setFillColor(std::uint32_t v) {
    // Repaints only when the colour really changes.
    if (fill_ == v) return;
    fill_ = v;
    update();
}

void Shape::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::black);
    p.setBrush(bgr(fill_));
    // Insetting by half a pixel keeps the one-pixel antialiased outline wholly inside the widget
    // instead of half-clipped at its edges.
    const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (kind_ == Circle) {
        // A circle takes the shorter side as its diameter and is centred: a 40 by 20 widget gives
        // a circle 19 across (after the inset) in its middle.
        const double d = std::min(r.width(), r.height());
        p.drawEllipse(QRectF(r.center().x() - d / 2, r.center().y() - d / 2, d, d));
    } else {
        p.drawRect(r);
    }
}

Line::Line(QWidget* parent, const char* name) : QWidget(parent) {
    setObjectName(QString::fromLatin1(name));
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void Line::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The whole rectangle is filled, so the line is exactly as thick as the widget is high.
    p.fillRect(rect(), Qt::black);
}

} // namespace ui
