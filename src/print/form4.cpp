#include "form4.h"

#include <QCloseEvent>
#include <algorithm>

#include "print_paths.h"
#include "ui/colors.h"
#include "ui/controls.h"

namespace print {

using namespace ui;

namespace {
constexpr int kButtonWidth = 2535;
constexpr int kButtonHeight = 735;
constexpr int kTextWidth = 9195;
constexpr int kTextHeight = 8535;
} // namespace

Form4::Form4(state::Module1& m, ui::Platform& platform, QWidget* parent)
    : Form(parent), m_(m), platform_(platform) {
    setObjectName(QStringLiteral("Form4"));
    setWindowTitle(QStringLiteral("Print Question"));
    setBackColor(this, toBgr(palette().color(QPalette::HighlightedText)));

    Text1 = makeTextBox(this, "Text1", Scroll::None, Border::Fixed, Edit::ReadOnly);
    place(Text1, 120, 0, kTextWidth, kTextHeight);
    setFont(Text1, 8.25, false);
    Text1->setLineWrapMode(QTextEdit::WidgetWidth);
    Text1->setAccessibleName(QStringLiteral("Text to print"));
    // Shown only while the page is printed: the focus never lands in it.
    Text1->setFocusPolicy(Qt::NoFocus);
    Text1->hide();

    Command1 = makeButton(this, "Command1", QStringLiteral("Is printer ready?"));
    place(Command1, 0, 2400, kButtonWidth, kButtonHeight);
    setBackColor(Command1, 0x0080FF80);
    connect(Command1, &QPushButton::clicked, this, &Form4::Command1_Click);

    Command2 = makeButton(this, "Command2", QStringLiteral("Cancel printing"));
    place(Command2, 0, 3360, kButtonWidth, kButtonHeight);
    setBackColor(Command2, 0x008080FF);
    connect(Command2, &QPushButton::clicked, this, &Form4::Command2_Click);
    for (QPushButton* b : {Command1, Command2}) setFont(b, 12, true);
}

void Form4::Form_Load() {
    // The buttons stand at a place computed from the screen's width; the window's design spans
    // the screen so that place keeps its meaning when the layout is scaled.
    const int width = m_.screenwidth;
    setDesignSize(std::max(width, 120 + kTextWidth), kTextHeight);
    const int left = qRound((static_cast<float>(width) - 1800.0f) / 2.0f);
    setLeft(Command1, left);
    setLeft(Command2, left);
}

void Form4::closeEvent(QCloseEvent* e) {
    // Closing the print screen is Cancel printing; a hidden one closes quietly at the program's
    // end.
    if (isHidden()) {
        e->accept();
        return;
    }
    e->ignore();
    Command2_Click();
}

void Form4::Command1_Click() {
    Text1->show();
    Command1->hide();
    Command2->hide();
    forceText(Text1, m_.printtext.text());
    withoutFocusRing([this] { printWindowAndReport(this, platform_); });
    Text1->hide();
    Command1->show();
    Command2->show();
    backToAnswerPage();
}

void Form4::Command2_Click() { backToAnswerPage(); }

void Form4::backToAnswerPage() {
    hide();
    if (showAnswerPage_) showAnswerPage_();
}

} // namespace print
