/*
 * Supplies accessibility interfaces for the figures, labels and text boxes of windows that have
 * window aids. installAccessibility registers formControl once as a Qt accessible factory.
 * formControl picks an interface by the widget's class, or returns null and leaves the widget to
 * Qt's other interfaces. Every interface trims the texts it reports, and seenState marks a visible
 * control that lies wholly under another one as offscreen. Text boxes implement Qt's text and
 * editable-text interfaces over either a QTextEdit or a QLineEdit, and offer editing only while
 * the box is not read-only.
 */
#include "accessible.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>

#include "controls.h"
#include "covered.h"
#include "form.h"

namespace ui {

namespace {

// Shown, but wholly under another control: visible, not showing.
QAccessible::State seenState(QAccessible::State state, const QWidget* w) {
    // An invisible control is left as it is; only a control that is shown but covered is marked
    // offscreen.
    if (!state.invisible && isCovered(w)) state.offscreen = true;
    return state;
}

// A picture, a shape or a line: nothing to read but its name.
class FigureAccessible : public QAccessibleWidget {
  public:
    FigureAccessible(QWidget* w, QAccessible::Role role) : QAccessibleWidget(w, role) {}
    QAccessible::State state() const override {
        return seenState(QAccessibleWidget::state(), widget());
    }
    QString text(QAccessible::Text t) const override {
        return QAccessibleWidget::text(t).trimmed();
    }
};

// A label is named by its caption, as Qt's own reading does, without surrounding blanks.
class LabelAccessible : public QAccessibleWidget {
  public:
    explicit LabelAccessible(QLabel* l) : QAccessibleWidget(l, QAccessible::StaticText) {}
    QLabel* label() const { return static_cast<QLabel*>(widget()); }

    QString text(QAccessible::Text t) const override {
        // An explicit accessible name wins; otherwise the name is the caption, trimmed.
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty())
            return label()->text().trimmed();
        return QAccessibleWidget::text(t).trimmed();
    }
    QAccessible::State state() const override {
        return seenState(QAccessibleWidget::state(), widget());
    }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto found = QAccessibleWidget::relations(match);
        // A label with a buddy reports that buddy under the Labelled relation, so a reader can tie
        // the caption to its control.
        if ((match & QAccessible::Labelled) && label()->buddy())
            if (QAccessibleInterface* buddy =
                    QAccessible::queryAccessibleInterface(label()->buddy()))
                found.append({buddy, QAccessible::Labelled});
        return found;
    }
};

// A text box, one line or many. Editing through assistive technology is offered only while the
// candidate may edit the box.
class TextBoxAccessible : public QAccessibleWidget,
                          public QAccessibleTextInterface,
                          public QAccessibleEditableTextInterface {
  public:
    explicit TextBoxAccessible(QWidget* w) : QAccessibleWidget(w, QAccessible::EditableText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        // Returning null for a read-only box hides the editing interface, so assistive tools see
        // no way to edit it.
        if (t == QAccessible::EditableTextInterface)
            return readOnly() ? nullptr : static_cast<QAccessibleEditableTextInterface*>(this);
        return QAccessibleWidget::interface_cast(t);
    }
    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.readOnly = readOnly();
        s.editable = !readOnly();
        // Only a QTextEdit counts as many lines; for a QLineEdit, edit() is null.
        s.multiLine = edit() != nullptr;
        s.selectableText = true;
        return seenState(s, widget());
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) return plainText();
        return QAccessibleWidget::text(t).trimmed();
    }
    void setText(QAccessible::Text t, const QString& text) override {
        // Setting the Value replaces the whole text through replaceText, and only while the box is
        // editable; other texts go to the base class.
        if (t != QAccessible::Value)
            QAccessibleWidget::setText(t, text);
        else if (!readOnly())
            replaceText(0, characterCount(), text);
    }

    // ---- reading ----
    QString text(int start, int end) const override { return plainText().mid(start, end - start); }
    int characterCount() const override { return int(plainText().size()); }
    int cursorPosition() const override {
        return edit() ? edit()->textCursor().position() : line()->cursorPosition();
    }
    void setCursorPosition(int position) override { select(position, position); }
    int selectionCount() const override { return hasSelection() ? 1 : 0; }
    void selection(int index, int* start, int* end) const override {
        *start = *end = 0;
        // The outputs are zeroed first, so a call for a missing selection still leaves defined
        // values.
        if (index != 0 || !hasSelection()) return;
        if (edit()) {
            *start = edit()->textCursor().selectionStart();
            *end = edit()->textCursor().selectionEnd();
        } else {
            *start = line()->selectionStart();
            *end = line()->selectionEnd();
        }
    }
    void addSelection(int start, int end) override { select(start, end); }
    // Removing the selection collapses it onto the cursor.
    void removeSelection(int) override { select(cursorPosition(), cursorPosition()); }
    void setSelection(int, int start, int end) override { select(start, end); }
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int start, int) override {
        // Only a many-line box scrolls; a one-line box ignores the call.
        if (!edit()) return;
        select(start, start);
        edit()->ensureCursorVisible();
    }
    QString attributes(int offset, int* start, int* end) const override {
        *start = 0;
        *end = offset < 0 ? 0 : characterCount();
        return {};
    }

    // ---- editing, where the candidate may edit ----
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString& text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString& text) override;

  private:
    QTextEdit* edit() const { return qobject_cast<QTextEdit*>(widget()); }
    QLineEdit* line() const { return qobject_cast<QLineEdit*>(widget()); }
    bool readOnly() const { return edit() ? edit()->isReadOnly() : line()->isReadOnly(); }
    QString plainText() const { return edit() ? edit()->toPlainText() : line()->text(); }
    bool hasSelection() const {
        return edit() ? edit()->textCursor().hasSelection() : line()->hasSelectedText();
    }
    QTextCursor cursorAt(int start, int end) const {
        QTextCursor c(edit()->document());
        const int last = characterCount();
        // Both ends are bounded to 0..characterCount, so an offset from an assistive tool can't
        // place the cursor outside the document.
        c.setPosition(qBound(0, start, last));
        c.setPosition(qBound(0, end, last), QTextCursor::KeepAnchor);
        return c;
    }
    void select(int start, int end) {
        if (edit())
            edit()->setTextCursor(cursorAt(start, end));
        else
            line()->setSelection(start, end - start);
    }
};

QRect TextBoxAccessible::characterRect(int offset) const {
    if (QTextEdit* e = edit()) {
        const QRect caret = e->cursorRect(cursorAt(offset, offset));
        // The rect's width is the advance of the one character at offset; its height and position
        // come from the caret before that character, mapped from the viewport to screen
        // coordinates.
        const int width = e->fontMetrics().horizontalAdvance(plainText().mid(offset, 1));
        return QRect(e->viewport()->mapToGlobal(caret.topLeft()), QSize(width, caret.height()));
    }
    // A one-line box: its text stands in the box as its alignment puts it.
    const QLineEdit* l = line();
    const QFontMetrics fm = l->fontMetrics();
    const QString t = l->text();
    const QRect box = l->contentsRect();
    const int full = fm.horizontalAdvance(t);
    // Left-aligned text starts 2 pixels inside the box. Centred text is placed by its full width:
    // with the box centre at 100 and a text 60 wide, it starts at 70.
    int x = box.left() + 2;
    if (l->alignment() & Qt::AlignHCenter) x = box.center().x() - full / 2;
    if (l->alignment() & Qt::AlignRight) x = box.right() - 2 - full;
    // The character's left edge lies after the advance of the text before it.
    x += fm.horizontalAdvance(t.left(offset));
    const QRect r(x, box.center().y() - fm.height() / 2, fm.horizontalAdvance(t.mid(offset, 1)),
                  fm.height());
    return QRect(l->mapToGlobal(r.topLeft()), r.size());
}

int TextBoxAccessible::offsetAtPoint(const QPoint& point) const {
    if (QTextEdit* e = edit())
        return e->cursorForPosition(e->viewport()->mapFromGlobal(point)).position();
    return line()->cursorPositionAt(line()->mapFromGlobal(point));
}

void TextBoxAccessible::replaceText(int start, int end, const QString& text) {
    // Checked here too, because deleteText and insertText call this directly.
    if (readOnly()) return;
    if (edit()) {
        QTextCursor c = cursorAt(start, end);
        c.insertText(text);
        return;
    }
    QString t = line()->text();
    // A one-line box has its text rebuilt and set whole: start 2 and end 4 on "abcdef" with "X"
    // give "abXef".
    line()->setText(t.replace(start, end - start, text));
}

QAccessibleInterface* formControl(const QString&, QObject* object) {
    auto* w = qobject_cast<QWidget*>(object);
    // Non-widgets, top-level windows and controls of windows without aids get null.
    if (!w || w->isWindow() || !hasWindowAids(w->window())) return nullptr;
    // The class checks run in this order, and the first match decides the interface.
    if (qobject_cast<Shape*>(w) || qobject_cast<Picture*>(w))
        return new FigureAccessible(w, QAccessible::Graphic);
    if (qobject_cast<Line*>(w)) return new FigureAccessible(w, QAccessible::Separator);
    if (auto* l = qobject_cast<QLabel*>(w)) return new LabelAccessible(l);
    if (qobject_cast<QTextEdit*>(w) || qobject_cast<QLineEdit*>(w)) return new TextBoxAccessible(w);
    return nullptr;
}

} // namespace

void installAccessibility() {
    // The static flag keeps the factory from being registered twice.
    static bool installed = false;
    if (installed) return;
    installed = true;
    QAccessible::installFactory(formControl);
}

} // namespace ui
