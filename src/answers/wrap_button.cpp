/*
 * The style draws the button face with its caption removed, and then the caption is drawn
 * word-wrapped inside the button's margins.
 */
#include "wrap_button.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace answers {

WrapButton::WrapButton(QWidget* parent, const char* name, const QString& caption)
    : QPushButton(caption, parent) {
    setObjectName(QString::fromLatin1(name));
    // Kept off so that taking focus does not make the button the default one that Enter presses.
    setAutoDefault(false);
}

void WrapButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear(); // the style draws the face; the caption is drawn wrapped below
    p.drawControl(QStyle::CE_PushButton, option);
    p.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                             QPalette::ButtonText));
    // Half the style's button margin plus one pixel, used as the inset on all four sides.
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this) / 2 + 1;
    p.drawText(rect().adjusted(margin, margin, -margin, -margin),
               Qt::AlignCenter | Qt::TextWordWrap, text());
}

} // namespace answers
