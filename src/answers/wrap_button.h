#pragma once
// A command button whose caption wraps onto several lines, as a square button's caption must.

#include <QPushButton>

namespace answers {

class WrapButton : public QPushButton {
    Q_OBJECT
public:
    WrapButton(QWidget* parent, const char* name, const QString& caption);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace answers
