#pragma once
// Builders for the kinds of control the windows are made of: labels, text boxes, buttons,
// option buttons, filled shapes and lines. Windows place them in twips through Form.

#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <cstdint>

namespace ui {

QLabel* makeLabel(QWidget* parent, const char* name, const QString& caption);

enum class Scroll { None, Vertical };
enum class Border { None, Fixed };
enum class Edit { ReadOnly, Editable };
// Tab leaves a text box rather than typing a tab character; a read-only box can still be read
// from the keyboard (caret, selection, scrolling).
QTextEdit* makeTextBox(QWidget* parent, const char* name, Scroll scroll, Border border, Edit edit);

QPushButton* makeButton(QWidget* parent, const char* name, const QString& caption);
QRadioButton* makeOption(QWidget* parent, const char* name, const QString& caption = {});

// A picture box: white, without a border, holding a figure of the mathematics sections.
class Picture : public QLabel {
    Q_OBJECT
  public:
    Picture(QWidget* parent, const char* name);
};

// A filled rectangle or circle drawn in its fill colour.
class Shape : public QWidget {
    Q_OBJECT
public:
    enum Kind { Rectangle, Circle };
    Shape(QWidget* parent, const char* name, Kind kind, std::uint32_t fill);
    void setFillColor(std::uint32_t bgr);
    std::uint32_t fillColor() const { return fill_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    Kind kind_;
    std::uint32_t fill_;
};

// A horizontal line as thick as its rectangle is high, so that it keeps its design thickness (a
// pixel at 96 dpi) as the layout scales. It takes no clicks: the controls it crosses keep them.
class Line : public QWidget {
    Q_OBJECT
public:
    Line(QWidget* parent, const char* name);

protected:
    void paintEvent(QPaintEvent*) override;
};

} // namespace ui
