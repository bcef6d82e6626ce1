#pragma once
// Base of every window: controls placed in twips (the design unit, 1440 per inch) and scaled
// uniformly to the window, fonts in points scaled with them, colours as 0x00BBGGRR, texts set
// only when they change, and a load handler that runs once, when the window is first shown.

#include <QHash>
#include <QRect>
#include <QWidget>
#include <cstdint>
#include <functional>

#include "platform.h"

class QAbstractButton;
class QButtonGroup;
class QCloseEvent;
class QKeyEvent;

namespace ui {

class FocusRing;

class Form : public QWidget {
    Q_OBJECT
  public:
    explicit Form(QWidget* parent = nullptr);

    // Shows the window maximised; without a window manager to honour that, it takes the whole
    // available screen itself.
    void showMaximizedForm();
    // Takes the size showMaximizedForm() will give, while still hidden: controls placed after it
    // get their fonts, sizes and text layout once, at the scale they will be shown at.
    void takeMaximizedSize();

    // Runs Form_Load once; showing the window for the first time does the same.
    void ensureLoaded();
    bool isLoaded() const { return loaded_; }

    // Geometry in twips. A setter that would not change anything does nothing.
    void place(QWidget* w, int left, int top, int width, int height);
    void setLeft(QWidget* w, int left);
    void setTop(QWidget* w, int top);
    void setWidth(QWidget* w, int width);
    void setHeight(QWidget* w, int height);
    QRect twips(const QWidget* w) const;
    void setDesignSize(int widthTwips, int heightTwips);
    QSize designSize() const { return design_; }
    double scale() const { return scale_; } // pixels per twip relative to 15 twips a pixel

    // For a window shown at its own size rather than maximised: the layout keeps this scale
    // whatever the window's size, so a shorter window cuts its lower part off instead of
    // shrinking everything.
    void setFixedScale(double scale);
    // The window's own size in twips, at the current scale.
    void resizeTwips(int widthTwips, int heightTwips);
    QSize sizeTwips() const;

    // Fonts: Arial and MS Sans Serif both map to Liberation Sans.
    void setFont(QWidget* w, double points, bool bold);
    void setFontSize(QWidget* w, double points);
    void setBold(QWidget* w, bool bold);
    double fontPoints(const QWidget* w) const;
    bool fontBold(const QWidget* w) const;
    // The program's font at a design size, scaled with this window's layout.
    QFont scaledFont(double points, bool bold = false) const;

    // Colours, readable back for tests.
    void setBackColor(QWidget* w, std::uint32_t bgr);
    void setForeColor(QWidget* w, std::uint32_t bgr);
    std::uint32_t backColor(const QWidget* w) const;
    std::uint32_t foreColor(const QWidget* w) const;

    // Text or caption, compared with the last text the program set on the control: unchanged
    // text is not set again (no flicker, no caret or scroll reset).
    void setText(QWidget* w, const QString& text);
    // Always sets, for controls the candidate may edit.
    void forceText(QWidget* w, const QString& text);
    static QString textOf(const QWidget* w); // what the control shows now

    void setVisibleIfChanged(QWidget* w, bool visible);

    // True while a message box of this window is open.
    bool boxOpen() const { return boxesOpen_ > 0; }

    FocusRing* focusRing() const { return focusRing_; }
    // Gives `w` the keyboard focus for the candidate: the ring follows it after keyboard work and
    // stays out of sight after mouse work.
    void moveFocus(QWidget* w);
    // Runs `f` with the focus ring out of sight: a picture of the window is printed without it.
    void withoutFocusRing(const std::function<void()>& f);

  protected:
    virtual void Form_Load() {}
    // A modal message box of this window. Its nested event loop still delivers timer ticks and
    // clicks to the window; handlers check boxOpen() to stand aside until it is answered.
    int messageBox(Dialogs& dialogs, const QString& text, const QString& title, Icon icon,
                   Buttons buttons, DefaultButton preferred = DefaultButton::First);
    // Closes this window and ends the program; from then on every close of it is quiet.
    void endProgram(ProgramEnd& end);
    bool ending() const { return ending_; }
    // A close from the title bar is the window's Quit, with its question; a hidden window and
    // the program's own end close quietly.
    void closeAsQuit(QCloseEvent* e, const std::function<void()>& quit);
    void showEvent(QShowEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    // Return or Enter on a focused push button presses it.
    void keyPressEvent(QKeyEvent* e) override;
    bool pressFocusedButton(QKeyEvent* e);
    // Tab and Backtab pass over controls that lie under another (the text area under the help).
    bool focusNextPrevChild(bool next) override;

  private:
    struct Control {
        QRect twips;
        bool placed = false;
        double points = 0;
        bool bold = false;
        bool hasFont = false;
        std::uint32_t back = 0xFFFFFFFF; // unset
        std::uint32_t fore = 0xFFFFFFFF;
        QString lastText;
        bool hasText = false;
    };
    Control& control(QWidget* w);
    void applyGeometry(QWidget* w, const Control& c);
    void applyFont(QWidget* w, const Control& c);
    void growExtent(const QRect& r);
    void rescale();
    void ensureScale();
    void applyAll();

    QHash<const QWidget*, Control> controls_;
    QSize design_{9600, 7200};
    QRect extent_{0, 0, 9600, 7200};
    double scale_ = 1.0;
    double fixedScale_ = 0; // 0: fit the layout to the window
    QPoint origin_;
    QSize scaledFor_;
    FocusRing* focusRing_ = nullptr;
    int boxesOpen_ = 0;
    bool ending_ = false;
    bool loaded_ = false;
    bool loading_ = false;
};

// Clears every option of a group, which an exclusive group does not allow by itself.
void clearGroup(QButtonGroup* group);

// The geometry a top-level window has maximised: the available screen less the platform's
// frame, which a window manager may never apply itself.
QRect maximizedGeometry(const QWidget* window);
// Shows a window maximised, taking the whole available screen itself without a window manager.
void showMaximizedWindow(QWidget* window);

// For the windows beyond the designs, laid out by Qt rather than in twips (the study report, the
// practice history, an attempt): the focus ring and the reading by assistive technology that the
// designed windows have. Given once, when the window is made, before its controls are read.
void giveWindowAids(QWidget* window);
// The designed windows and those given the aids.
bool hasWindowAids(const QWidget* window);

} // namespace ui
