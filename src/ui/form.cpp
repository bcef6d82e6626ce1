/*
 * Form is the base window that lays out controls designed in twips and scales them to its size, at
 * 15 twips per pixel at scale 1. For each control it keeps a record of placement, font, colours
 * and last text, so every rescale can reapply them and unchanged settings can be skipped. place
 * and the set helpers write a record and apply it at once. rescale fits the union of the design
 * size and every placed rectangle into the window, and applyAll reapplies each record. The window
 * also runs Form_Load once on first show, presses the focused button on Return, skips covered
 * controls on Tab, and routes focus moves through its ring.
 */
#include "form.h"

#include <QAbstractButton>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTextEdit>
#include <QWindow>
#include <algorithm>

#include "accessible.h"
#include "colors.h"
#include "covered.h"
#include "focus_ring.h"

namespace ui {

// The ring is built in the initialiser list, so it exists before any placement triggers applyAll,
// which sets the ring's thickness.
Form::Form(QWidget* parent) : QWidget(parent), focusRing_(new FocusRing(this)) {
    setAutoFillBackground(true);
    installAccessibility();
}

void Form::showMaximizedForm() {
    takeMaximizedSize();
    showMaximized();
}

void Form::takeMaximizedSize() {
    if (!screen()) return;
    // create() makes the native window, so maximizedGeometry can subtract the frame before the
    // window is shown.
    create();
    setGeometry(maximizedGeometry(this));
}

// A maximised window's frame is the platform's: known once the native window exists, unless a
// window manager has yet to frame it (then the window is scaled again when it does).
QRect maximizedGeometry(const QWidget* window) {
    const QScreen* s = window->screen();
    if (!s) return window->geometry();
    const QWindow* handle = window->windowHandle();
    const QMargins frame = handle ? handle->frameMargins() : QMargins();
    // Example: an available area of 1920 by 1040 with a 30-pixel top frame margin gives 1920 by
    // 1010.
    return s->availableGeometry().marginsRemoved(frame);
}

void showMaximizedWindow(QWidget* window) {
    window->winId(); // the native window, and with it the frame
    // Setting the geometry before maximising lays the controls out at the maximised size before
    // the window appears.
    window->setGeometry(maximizedGeometry(window));
    window->showMaximized();
}

void Form::ensureLoaded() {
    // loading_ stops a show during Form_Load from loading again, and loaded_ makes Form_Load run
    // only once.
    if (loaded_ || loading_) return;
    loading_ = true;
    Form_Load();
    loading_ = false;
    loaded_ = true;
}

void Form::showEvent(QShowEvent* e) {
    QWidget::showEvent(e);
    ensureLoaded();
}

void Form::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    ensureScale(); // a window placed at its final size while hidden is not scaled again
}

// A plain window has no default button, and a button that is not one ignores Return: the
// window presses the focused button itself.
void Form::keyPressEvent(QKeyEvent* e) {
    if (!pressFocusedButton(e)) QWidget::keyPressEvent(e);
}

bool Form::pressFocusedButton(QKeyEvent* e) {
    if (e->key() != Qt::Key_Return && e->key() != Qt::Key_Enter) return false;
    auto* button = qobject_cast<QPushButton*>(focusWidget());
    // Only a visible, enabled push button inside this window is pressed; in any other case Return
    // goes on to the normal handling.
    if (!button || !isAncestorOf(button) || !button->isVisible() || !button->isEnabled())
        return false;
    e->accept();
    button->click();
    return true;
}

namespace {
bool takesTabFocus(const QWidget* window, const QWidget* w) {
    // Passes over the window itself, controls of other windows, controls without tab focus or with
    // a focus proxy, and hidden, disabled or covered controls.
    return w != window && w->window() == window && (w->focusPolicy() & Qt::TabFocus) &&
           !w->focusProxy() && w->isVisible() && w->isEnabled() && !isCovered(w);
}
} // namespace

bool Form::focusNextPrevChild(bool next) {
    // Walks the focus chain in the chosen direction until it returns to the start, so a full round
    // with no taker returns false.
    QWidget* from = focusWidget() ? focusWidget() : this;
    for (QWidget* w = next ? from->nextInFocusChain() : from->previousInFocusChain(); w != from;
         w = next ? w->nextInFocusChain() : w->previousInFocusChain()) {
        if (takesTabFocus(this, w)) {
            w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            return true;
        }
    }
    return false;
}

Form::Control& Form::control(QWidget* w) {
    // operator[] inserts a default record the first time a control is seen, so every setter
    // creates its entry on demand.
    return controls_[w];
}

QRect Form::twips(const QWidget* w) const {
    auto it = controls_.constFind(w);
    // An unknown control reads as an empty rectangle at 0,0, so setLeft on an unplaced control
    // places it with zero size, which is drawn one pixel square.
    return it == controls_.constEnd() ? QRect() : it->twips;
}

void Form::setDesignSize(int widthTwips, int heightTwips) {
    design_ = QSize(widthTwips, heightTwips);
    // The design size is part of the extent, so the layout never fits to less than the designed
    // canvas.
    growExtent(QRect(0, 0, widthTwips, heightTwips));
}

void Form::growExtent(const QRect& r) {
    // The extent only grows: moving a control inward never shrinks it, and only growth triggers a
    // rescale.
    const QRect grown = extent_.united(r);
    if (grown == extent_) return;
    extent_ = grown;
    rescale();
}

// A hidden window gets its resize event only when shown; placing controls before that must
// already use the window's size.
void Form::ensureScale() {
    if (size() != scaledFor_) rescale();
}

void Form::setFixedScale(double scale) {
    fixedScale_ = scale;
    rescale();
}

void Form::resizeTwips(int widthTwips, int heightTwips) {
    // Example: 4800 twips at scale 1.5 give qRound(4800 × 1.5 / 15) = 480 pixels.
    resize(qRound(widthTwips * scale_ / 15.0), qRound(heightTwips * scale_ / 15.0));
}

QSize Form::sizeTwips() const {
    return QSize(qRound(width() * 15.0 / scale_), qRound(height() * 15.0 / scale_));
}

void Form::rescale() {
    scaledFor_ = size();
    // A fixed scale skips fitting: the design is drawn from the top-left corner at that scale,
    // whatever the window's size.
    if (fixedScale_ > 0) {
        scale_ = fixedScale_;
        origin_ = QPoint(0, 0);
        applyAll();
        return;
    }
    // A window with no area keeps its previous scale, while scaledFor_ still records its size, so
    // ensureScale waits for the size to change.
    if (width() <= 0 || height() <= 0) return;
    const double sx = width() * 15.0 / extent_.width();
    const double sy = height() * 15.0 / extent_.height();
    // The smaller ratio fits the whole extent, with a floor of 0.1. Example: a 9600 by 7200 twip
    // extent in an 800 by 480 window gives sx 1.25 and sy 1.0, so the scale is 1.0 and the
    // 640-pixel design is centred at x 80.
    scale_ = std::max(0.1, std::min(sx, sy));
    // Centre the design horizontally; keep it at the top.
    origin_ = QPoint(static_cast<int>((width() - extent_.width() * scale_ / 15.0) / 2), 0);
    applyAll();
}

void Form::applyAll() {
    // The ring's thickness follows the scale but stays at least 2 px; scale 2 gives 3 px.
    focusRing_->setThickness(std::max(2, qRound(1.5 * scale_)));
    for (auto it = controls_.begin(); it != controls_.end(); ++it) {
        // Keys are stored as const pointers, but setGeometry and setFont need the mutable widget.
        QWidget* w = const_cast<QWidget*>(it.key());
        if (it->placed) applyGeometry(w, *it);
        if (it->hasFont) applyFont(w, *it);
    }
}

void Form::applyGeometry(QWidget* w, const Control& c) {
    const double k = scale_ / 15.0;
    // The left and right edges are each rounded and the width is taken from them, so controls that
    // share an edge in twips share it in pixels too. Example at scale 1 with extent x 0: x 150 and
    // width 300 give x 10 and right edge 30, so a width of 20.
    const int x = origin_.x() + qRound((c.twips.x() - extent_.x()) * k);
    const int y = origin_.y() + qRound((c.twips.y() - extent_.y()) * k);
    const int r = origin_.x() + qRound((c.twips.x() + c.twips.width() - extent_.x()) * k);
    const int b = origin_.y() + qRound((c.twips.y() + c.twips.height() - extent_.y()) * k);
    // At least one pixel each way, so a control never collapses to nothing.
    w->setGeometry(x, y, std::max(1, r - x), std::max(1, b - y));
    if (auto* option = qobject_cast<QRadioButton*>(w)) {
        // The style's mark does not grow with the window by itself: scale it with the layout,
        // never past the control.
        const int mark = std::max(8, std::min(qRound(13 * scale_), std::min(r - x, b - y) - 2));
        const QString sheet =
            QStringLiteral("QRadioButton::indicator { width: %1px; height: %1px; }").arg(mark);
        // A new style sheet re-polishes the control: only when the mark's size changes.
        if (option->styleSheet() != sheet) option->setStyleSheet(sheet);
    }
}

void Form::place(QWidget* w, int left, int top, int width, int height) {
    // Brings the scale up to date with the current size before converting, so a hidden window's
    // first placements do not use a stale scale.
    ensureScale();
    Control& c = control(w);
    const QRect r(left, top, width, height);
    // Placing the same rectangle again does nothing, so callers can place on every update.
    if (c.placed && c.twips == r) return;
    c.twips = r;
    c.placed = true;
    applyGeometry(w, c);
    // Growing the extent rescales every control, including the one just placed.
    growExtent(r);
}

void Form::setLeft(QWidget* w, int left) {
    const QRect r = twips(w);
    place(w, left, r.y(), r.width(), r.height());
}
void Form::setTop(QWidget* w, int top) {
    const QRect r = twips(w);
    place(w, r.x(), top, r.width(), r.height());
}
void Form::setWidth(QWidget* w, int width) {
    const QRect r = twips(w);
    place(w, r.x(), r.y(), width, r.height());
}
void Form::setHeight(QWidget* w, int height) {
    const QRect r = twips(w);
    place(w, r.x(), r.y(), r.width(), height);
}

QFont Form::scaledFont(double points, bool bold) const {
    QFont f(QStringLiteral("Liberation Sans"));
    f.setStyleHint(QFont::SansSerif);
    // Design sizes are points at 96 dpi; a screen set to another resolution keeps the layout's
    // proportions.
    const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96.0;
    // Example: 8 points at scale 1.5 on a 120 dpi screen give 8 × 1.5 × 96 / 120 = 9.6 points.
    // Sizes never fall below 1 point.
    f.setPointSizeF(std::max(1.0, points * scale_ * 96.0 / dpi));
    f.setBold(bold);
    return f;
}

void Form::applyFont(QWidget* w, const Control& c) {
    w->setFont(scaledFont(c.points, c.bold));
}

void Form::setFont(QWidget* w, double points, bool bold) {
    Control& c = control(w);
    if (c.hasFont && c.points == points && c.bold == bold) return;
    c.points = points;
    c.bold = bold;
    c.hasFont = true;
    applyFont(w, c);
}

void Form::setFontSize(QWidget* w, double points) {
    // Keeps the recorded weight. On a control with no record, setBold passes 0 points, which
    // scaledFont raises to 1 point.
    setFont(w, points, fontBold(w));
}
void Form::setBold(QWidget* w, bool bold) {
    setFont(w, fontPoints(w), bold);
}

double Form::fontPoints(const QWidget* w) const {
    auto it = controls_.constFind(w);
    return it == controls_.constEnd() ? 0 : it->points;
}
bool Form::fontBold(const QWidget* w) const {
    auto it = controls_.constFind(w);
    return it != controls_.constEnd() && it->bold;
}

namespace {
// The palette roles a control's back and fore colours live in.
void paint(QWidget* w, QPalette::ColorRole role, const QColor& color) {
    QPalette p = w->palette();
    p.setColor(role, color);
    w->setPalette(p);
}
bool isTextBox(const QWidget* w) {
    return qobject_cast<const QTextEdit*>(w) || qobject_cast<const QPlainTextEdit*>(w) ||
           qobject_cast<const QLineEdit*>(w);
}
} // namespace

void Form::setBackColor(QWidget* w, std::uint32_t v) {
    Control& c = control(w);
    if (c.back == v) return;
    c.back = v;
    const QColor color = bgr(v);
    // Push buttons take the Button role. Checkable buttons such as options fall through to the
    // last branch and fill their own background.
    if (qobject_cast<QAbstractButton*>(w) && !qobject_cast<QAbstractButton*>(w)->isCheckable()) {
        paint(w, QPalette::Button, color);
    } else if (isTextBox(w)) {
        paint(w, QPalette::Base, color);
    } else {
        // The role the widget fills its background with: Window for labels and shapes, Button
        // for option buttons.
        paint(w, w->backgroundRole(), color);
        // Without auto-fill, the new palette colour would not be painted behind the control.
        w->setAutoFillBackground(true);
    }
}

void Form::setForeColor(QWidget* w, std::uint32_t v) {
    Control& c = control(w);
    if (c.fore == v) return;
    c.fore = v;
    const QColor color = bgr(v);
    if (qobject_cast<QAbstractButton*>(w))
        paint(w, QPalette::ButtonText, color);
    else if (isTextBox(w))
        paint(w, QPalette::Text, color);
    else
        paint(w, QPalette::WindowText, color);
}

std::uint32_t Form::backColor(const QWidget* w) const {
    auto it = controls_.constFind(w);
    // An unknown control reads as 0xFFFFFFFF, a value no colour of the 0x00BBGGRR form can equal.
    return it == controls_.constEnd() ? 0xFFFFFFFF : it->back;
}
std::uint32_t Form::foreColor(const QWidget* w) const {
    auto it = controls_.constFind(w);
    return it == controls_.constEnd() ? 0xFFFFFFFF : it->fore;
}

void Form::forceText(QWidget* w, const QString& text) {
    Control& c = control(w);
    c.lastText = text;
    c.hasText = true;
    // Each kind of control takes the text in its own way. Any other widget gets it as its window
    // title, just as textOf reads it back.
    if (auto* l = qobject_cast<QLabel*>(w))
        l->setText(text);
    else if (auto* b = qobject_cast<QAbstractButton*>(w))
        b->setText(text);
    else if (auto* t = qobject_cast<QTextEdit*>(w))
        t->setPlainText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
    else if (auto* e = qobject_cast<QLineEdit*>(w))
        e->setText(text);
    else
        w->setWindowTitle(text);
}

void Form::setText(QWidget* w, const QString& text) {
    Control& c = control(w);
    // Text that is the same as last time is not set again, so a text box keeps its caret and
    // scroll position when the same text is set repeatedly.
    if (c.hasText && c.lastText == text) return;
    forceText(w, text);
}

// Reads the live control rather than the record, so text the candidate typed is seen.
QString Form::textOf(const QWidget* w) {
    if (auto* l = qobject_cast<const QLabel*>(w)) return l->text();
    if (auto* b = qobject_cast<const QAbstractButton*>(w)) return b->text();
    if (auto* t = qobject_cast<const QTextEdit*>(w)) return t->toPlainText();
    if (auto* p = qobject_cast<const QPlainTextEdit*>(w)) return p->toPlainText();
    if (auto* e = qobject_cast<const QLineEdit*>(w)) return e->text();
    return w->windowTitle();
}

int Form::messageBox(Dialogs& dialogs, const QString& text, const QString& title, Icon icon,
                     Buttons buttons, DefaultButton preferred) {
    // boxesOpen_ counts the boxes open on this window for the length of the call, including any
    // opened while another is still open.
    ++boxesOpen_;
    const int answer = dialogs.message(this, text, title, icon, buttons, preferred);
    --boxesOpen_;
    return answer;
}

void Form::endProgram(ProgramEnd& end) {
    // ending_ is set before close(), so closeAsQuit lets this close through instead of asking
    // again.
    ending_ = true;
    close();
    end.quit();
}

void Form::closeAsQuit(QCloseEvent* e, const std::function<void()>& quit) {
    if (isHidden() || ending_) {
        e->accept();
        return;
    }
    // Any other close is refused and handed to quit. It is accepted only if quit went on to
    // endProgram, which sets ending_.
    e->ignore();
    quit();
    if (ending_) e->accept(); // Yes: this close is the one Quit asked for
}

void Form::moveFocus(QWidget* w) {
    // Keep mode makes the ring hold its last visibility for this program-made move, and it is
    // cleared straight after.
    focusRing_->setKeepMode(true);
    w->setFocus(Qt::OtherFocusReason);
    focusRing_->setKeepMode(false);
}

void Form::withoutFocusRing(const std::function<void()>& f) {
    const bool shown = focusRing_->isVisible();
    focusRing_->hide();
    f();
    // The ring comes back only if it was showing and still has a control to draw on.
    if (shown && focusRing_->widget()) focusRing_->show();
}

void Form::setVisibleIfChanged(QWidget* w, bool visible) {
    // isHidden is the control's own flag, not its parents', so an unchanged request makes no
    // setVisible call.
    if (w->isHidden() == !visible) return;
    w->setVisible(visible);
}

namespace {
const char* const kWindowAids = "verbalcatWindowAids";
}

void giveWindowAids(QWidget* window) {
    installAccessibility();
    window->setProperty(kWindowAids, true);
    // Only one ring per window: a ring that is already a direct child is kept.
    if (!window->findChild<FocusRing*>(QString(), Qt::FindDirectChildrenOnly))
        new FocusRing(window);
}

bool hasWindowAids(const QWidget* window) {
    // Every Form gets the aids in its constructor; other windows have them only after
    // giveWindowAids.
    return window && (qobject_cast<const Form*>(window) || window->property(kWindowAids).toBool());
}

void clearGroup(QButtonGroup* group) {
    const bool exclusive = group->exclusive();
    // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted
    // while every button is cleared and then restored.
    group->setExclusive(false);
    for (QAbstractButton* b : group->buttons())
        b->setChecked(false);
    group->setExclusive(exclusive);
}

} // namespace ui
