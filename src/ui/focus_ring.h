#pragma once
// The ring that shows which control has the keyboard focus. The style's own focus marks are a
// faint dotted line, missing on option buttons without a caption and on text boxes without a
// border; this ring is black, at least 2 px thick, drawn inside the focused control's own
// rectangle, so it covers no neighbour and contrasts with every background the windows use.
//
// It follows the focus whenever the focus moves by keyboard or by the program, and stays out of
// sight while the candidate works with the mouse.

#include <QFocusFrame>

namespace ui {

class FocusRing : public QFocusFrame {
    Q_OBJECT
  public:
    explicit FocusRing(QWidget* window);

    void setThickness(int pixels);
    int thickness() const { return thickness_; }
    // The control the ring is drawn on, if it is drawn.
    QWidget* ringed() const { return isVisible() ? widget() : nullptr; }

    // Where the focus went inside the ring's window, and why.
    void follow(QWidget* focused, Qt::FocusReason reason);
    // While set, a focus move keeps the ring as the last move left it: drawn on the new control
    // after keyboard work, out of sight after mouse work (the program moving the focus for the
    // candidate, say to a new question).
    void setKeepMode(bool keep) { keepMode_ = keep; }

  protected:
    void paintEvent(QPaintEvent* e) override;

  private:
    int thickness_ = 2;
    bool keyboard_ = true; // the focus last moved by keyboard or by the program
    bool keepMode_ = false;
};

} // namespace ui
