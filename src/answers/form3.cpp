/*
 * The answer page's window. The constructor builds every control with its design place and look,
 * and Form_Load fills them from the shared record `m_`. Each row's explanation button leads to
 * exp_Click, which writes the explanation, may close the help, sets the note line and places the
 * text area and figure by the position's plan. Once setCurrentSection has given a record, most
 * steps take a current-section branch instead of the testtype-driven rules. The help toggle,
 * `helpshown` and the note line share state, so showSeenBefore runs after every change of
 * `helpshown`.
 */
#include "form3.h"

#include <QCloseEvent>
#include <QKeyEvent>

#include "answer_table.h"
#include "commands.h"
#include "current_page.h"
#include "explanations.h"
#include "print/print_paths.h"
#include "saved/current_file.h"
#include "saved/saved_file_format.h"
#include "table_keys.h"
#include "ui/colors.h"
#include "wrap_button.h"

namespace answers {

using namespace ui;

namespace {
// Set on the help toggle when it is built; every later toggle or explanation replaces it with its
// own colour.
constexpr std::uint32_t kHelpOffColor = 0x008080FF; // the toggle's design colour
constexpr std::uint32_t kPaleYellow = 0x00C0FFFF;
// The text area's design rectangle, shared by the explanation area, the help area and the note
// line beneath them; top and height equal FigurePlan's defaults.
constexpr int kTextLeft = 4440;
constexpr int kTextTop = 240;
constexpr int kTextWidth = 5415;
constexpr int kTextHeight = 6615;
const QString kHelpOffCaption = QStringLiteral("How to use this page");
// Stands in the explanation area until the first explanation button replaces it.
const QString kStartText =
    QStringLiteral("Press \"How to use this page\" for column explanations.\r\n");

// For example, numbered("exp", 12) gives "exp12", the object name of row 12's button.
QByteArray numbered(const char* name, int p) {
    return QByteArray(name) + QByteArray::number(p);
}

// Borderless, read-only and without margins, so that a row's few characters fit the narrow column.
QLineEdit* makeRowBox(QWidget* parent, const QByteArray& name) {
    auto* box = new QLineEdit(parent);
    box->setObjectName(QString::fromLatin1(name));
    box->setFrame(false);
    box->setReadOnly(true);
    box->setTextMargins(0, 0, 0, 0);
    // The table is crossed from the keyboard by its explanation buttons, one Tab stop for all
    // rows; the boxes of a row are read out with its button.
    box->setFocusPolicy(Qt::NoFocus);
    return box;
}
} // namespace

Form3::Form3(state::Module1& m, ui::Platform& platform, const bank::Bank& bank, QWidget* parent)
    : Form(parent), m_(m), platform_(platform), bank_(bank) {
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(QStringLiteral("ANSWER PAGE: Click \"How to..\" for column explanations."));
    setDesignSize(10830, 7500);
    setBackColor(this, color::white);
    // Built back to front: the figure lies beneath the text area, the help area above it.
    buildFigure();
    // buildRow reads `tabStopRow_`, which its member initializer has already set to 1, so row 1
    // starts as the table's Tab stop.
    buildTable();
    buildScoreArea();
    buildButtons();
    buildTextAreas();
    buildStudyReportButton();
    buildSeenBeforeLine();
}

// ---- building ----

void Form3::buildFigure() {
    // The figure starts hidden; only a position's FigurePlan shows its parts.
    Shape2 = new ui::Shape(this, "Shape2", ui::Shape::Circle, color::lightBlue);
    place(Shape2, 6480, 360, 855, 975);
    Shape2->setAccessibleName(QStringLiteral("Figure circle"));
    Shape2->hide();
    Shape1 = new ui::Shape(this, "Shape1", ui::Shape::Rectangle, color::lightBlue);
    place(Shape1, 6480, 840, 855, 495);
    Shape1->setAccessibleName(QStringLiteral("Figure rectangle"));
    Shape1->hide();
    // Hidden until a plan says Show; a plan with Keep leaves it as the last button left it.
    test1q9pic = new ui::Picture(this, "test1q9pic");
    place(test1q9pic, 5880, 360, 2295, 1215);
    test1q9pic->setAccessibleName(QStringLiteral("Figure picture"));
    test1q9pic->hide();
}

void Form3::buildTable() {
    // The caption names the columns twice in one line, so it must not wrap.
    Label44 = makeLabel(this, "Label44",
                        QStringLiteral("#   Yr  Ri   Ti   TC   Ex     #  Yr  Ri  Ti   TC   Ex"));
    Label44->setWordWrap(false);
    place(Label44, 120, 0, 4215, 255);
    setFont(Label44, 8.25, true);
    setForeColor(Label44, color::darkBlue);
    setBackColor(Label44, color::white);
    Line3 = new ui::Line(this, "Line3");
    place(Line3, 120, 233, 4200, 15);
    // Rows are indexed by position from 1, so `rows[0]` keeps its null pointers.
    for (int p = 1; p <= kMaxPositions; ++p)
        buildRow(p);
}

void Form3::buildRow(int p) {
    // The row's design coordinates, computed from its position.
    const RowPlace at = rowPlace(p);
    Row& row = rows[p];

    row.number = makeLabel(this, numbered("Label", p).constData(), QString::number(p) + u'.');
    row.number->setWordWrap(false);
    row.number->setAlignment((at.numberRightAligned ? Qt::AlignRight : Qt::AlignLeft) |
                             Qt::AlignVCenter);
    place(row.number, at.numberLeft, at.top, at.numberWidth, kRowHeight);
    setFont(row.number, 8.25, false);
    setBackColor(row.number, color::white);

    row.ans = makeRowBox(this, numbered("ans", p));
    place(row.ans, at.yrLeft, at.top, kYrWidth, kRowHeight);
    setFont(row.ans, 8.25, true);
    row.ans->setAlignment(Qt::AlignCenter);
    row.ans->setToolTip(QStringLiteral("Your answer"));
    row.ans->setAccessibleName(QStringLiteral("Your answer %1").arg(p));

    row.rans = makeRowBox(this, numbered("rans", p));
    place(row.rans, at.riLeft, at.top, kRiWidth, kRowHeight);
    setFont(row.rans, 8.25, true);
    row.rans->setToolTip(QStringLiteral("Right answer"));
    row.rans->setAccessibleName(QStringLiteral("Right answer %1").arg(p));

    row.sec = makeRowBox(this, numbered("sec", p));
    place(row.sec, at.timeLeft, at.top, kTimeWidth, kRowHeight);
    setFont(row.sec, 8.25, false);
    row.sec->setToolTip(QStringLiteral("Time taken to answer this question"));
    row.sec->setAccessibleName(QStringLiteral("Time %1").arg(p));

    for (QLineEdit* box : {row.ans, row.rans, row.sec}) {
        setBackColor(box, color::white);
        setForeColor(box, color::black);
    }

    row.exp = makeButton(this, numbered("exp", p).constData(), QString());
    place(row.exp, at.exLeft, at.top, kExWidth, kRowHeight);
    setBackColor(row.exp, color::lightGreen);
    row.exp->setToolTip(QStringLiteral("Click for explanation"));
    row.exp->setAccessibleName(QStringLiteral("Explanation %1").arg(p));
    // One Tab stop for the whole table: the arrows move between the rows' buttons.
    row.exp->setFocusPolicy(p == tabStopRow_ ? Qt::StrongFocus : Qt::ClickFocus);
    row.exp->installEventFilter(this);
    // `p` is captured by value, so each button reports its own position.
    connect(row.exp, &QPushButton::clicked, this, [this, p] { exp_Click(p); });
}

void Form3::buildScoreArea() {
    Text1 = makeTextBox(this, "Text1", Scroll::None, Border::None, Edit::ReadOnly);
    place(Text1, 2160, 3720, 2055, 735);
    setFont(Text1, 8.25, true);
    setBackColor(Text1, color::white);
    Text1->setAccessibleName(QStringLiteral("Score"));

    // Hidden until showScores, which shows it for a current section or for testtype 1.
    scoretext = makeLabel(this, "scoretext", QString());
    place(scoretext, 2160, 4560, 2055, 735);
    setFont(scoretext, 8.25, false);
    setBackColor(scoretext, color::white);
    scoretext->hide();
}

void Form3::buildButtons() {
    // Hidden here; applyResourcesButton decides on load whether it shows and with which caption.
    getmore = new WrapButton(this, "getmore", kResourcesDesignCaption);
    place(getmore, 2160, 4920, 2175, 855);
    setFont(getmore, 9.75, true);
    setBackColor(getmore, color::lightGreen);
    getmore->hide();
    connect(getmore, &QPushButton::clicked, this, &Form3::getmore_Click);

    Command2 = new WrapButton(this, "Command2", kHelpOffCaption);
    place(Command2, 2160, 5880, 975, 975);
    setFont(Command2, 8.25, true);
    setBackColor(Command2, kHelpOffColor);
    connect(Command2, &QPushButton::clicked, this, &Form3::Command2_Click);

    // The four plain buttons share a height of 255 and one font, so one table describes them.
    struct ButtonDesign {
        QPushButton** button;
        const char* name;
        const char* caption;
        int left, top, width;
        void (Form3::*handler)();
        bool hidden;
    };
    const ButtonDesign designs[] = {
        {&Command5, "Command5", "Print Screen", 3240, 5880, 1095, &Form3::Command5_Click, true},
        {&Command3, "Command3", "Save Test", 3240, 6240, 1095, &Form3::Command3_Click, false},
        {&Command1, "Command1", "Quit ", 3240, 6600, 1095, &Form3::Command1_Click, false},
        {&Command4, "Command4", "Print Text Area", 4440, 0, 1455, &Form3::Command4_Click, true},
    };
    for (const ButtonDesign& s : designs) {
        QPushButton* b = makeButton(this, s.name, QString::fromLatin1(s.caption));
        place(b, s.left, s.top, s.width, 255);
        setFont(b, 8.25, false);
        // Both print buttons start hidden; Form_Load shows them when `printenabled` is 1.
        b->setHidden(s.hidden);
        connect(b, &QPushButton::clicked, this, s.handler);
        *s.button = b;
    }
    // This runs after the loop, because Command4 is only assigned there through `*s.button`.
    setBackColor(Command4, kPaleYellow);
    Command1->setAccessibleName(QStringLiteral("Quit")); // the caption ends in a blank
}

void Form3::buildTextAreas() {
    // The explanation area can be edited; the help area cannot.
    expq = makeTextBox(this, "expq", Scroll::Vertical, Border::Fixed, Edit::Editable);
    Text2 = makeTextBox(this, "Text2", Scroll::Vertical, Border::Fixed, Edit::ReadOnly);
    for (QTextEdit* t : {expq, Text2}) {
        place(t, kTextLeft, kTextTop, kTextWidth, kTextHeight);
        setFont(t, 8.25, false);
        setBackColor(t, color::white);
        setForeColor(t, color::black);
    }
    expq->setAccessibleName(QStringLiteral("Explanation text"));
    Text2->setAccessibleName(QStringLiteral("Help"));
    forceText(expq, kStartText);
    // The help lies in the same rectangle and is raised above the explanation area, so while shown
    // it covers the explanation.
    Text2->hide();
    Text2->raise();
}

// In the band above the text area, right of "Print Text Area", where the page has no control;
// hidden until the page is told how to open the report.
void Form3::buildStudyReportButton() {
    // The ampersand makes Alt+R the button's shortcut.
    studyReport = makeButton(this, "studyReport", QStringLiteral("Study &Report"));
    place(studyReport, 6000, 0, 1455, 240);
    setFont(studyReport, 8.25, false);
    studyReport->setAccessibleName(QStringLiteral("Study Report"));
    studyReport->setToolTip(
        QStringLiteral("Pace, stuck questions, adaptive path and misses (Alt+R)"));
    studyReport->hide();
    connect(studyReport, &QPushButton::clicked, this, [this] {
        // An empty function is skipped; setShowStudyReport also hides the button in that case.
        if (showStudyReport_) showStudyReport_();
    });
}

// One line under the text area, in the band above the page's bottom edge where the page has no
// control, as wide as the narrow text area so it fits under either; hidden while it has nothing
// to say or the help covers the explanation.
void Form3::buildSeenBeforeLine() {
    seenBefore = makeLabel(this, "seenBefore", QString());
    seenBefore->setWordWrap(false);
    // Sixty below the text area's bottom, and 5000 wide, the width applyNarrowRule gives the
    // narrow text areas.
    place(seenBefore, kTextLeft, kTextTop + kTextHeight + 60, 5000, 255);
    setFont(seenBefore, 8.25, false);
    setForeColor(seenBefore, color::darkBlue);
    setBackColor(seenBefore, color::white);
    seenBefore->hide();
}

void Form3::showSeenBefore() {
    setText(seenBefore, seenLine_);
    // The line is hidden when its text is empty or while the help is on (`helpshown` 1).
    setVisibleIfChanged(seenBefore, !seenLine_.isEmpty() && m_.helpshown != 1);
}

void Form3::setShowStudyReport(std::function<void()> show) {
    showStudyReport_ = std::move(show);
    // The button is visible exactly when the function is non-empty, so passing an empty one hides
    // it again.
    studyReport->setVisible(static_cast<bool>(showStudyReport_));
}

// ---- load ----

void Form3::Form_Load() {
    // Both line-break fields are reset to CR LF before any text is composed.
    m_.newline = state::kCrLf;
    m_.crlf = state::kCrLf;
    applyResourcesButton();
    if (m_.printenabled == 1) {
        Command4->show();
        Command5->show();
    }
    // Which way this toggles depends on `helpshown` as the record holds it: a 1 turns the help
    // off, any other value turns it on with the opening wording.
    toggleHelp(HelpWording::Opening);
    // The instruction box appears only for test number 1.
    if (m_.testnumber == 1)
        m_.msgresult = box(QStringLiteral("Press the green buttons to view each question's "
                                          "explanation"),
                           QStringLiteral("Explanations"), Icon::Information, Buttons::Ok);
    // Runs before the table is filled from the record's letter fields.
    fillAnswerLetters(m_);
    applyNarrowRule();
    hideRowsAfterSection();
    fillTable();
    // judgePositions also stores the three right-answer counts in `m_`, which showScores reads, so
    // judging must come first.
    const WrongPositions wrong =
        current_ ? judgeCurrentPositions(m_, *current_) : judgePositions(m_);
    markWrong(wrong);
    describeRows(wrong);
    showScores();
}

void Form3::applyResourcesButton() {
    // Hidden first, so a rule with `shown` false leaves it hidden; an empty caption keeps the
    // design caption.
    getmore->hide();
    const ResourcesButton rule = resourcesButton(m_.testtype, m_.testnumber);
    if (!rule.shown) return;
    if (!rule.caption.isEmpty()) setText(getmore, rule.caption);
    getmore->show();
}

void Form3::applyNarrowRule() {
    // For example, a screen width of 10000 narrows both text areas to 5000 and sets their font to
    // size 10; 11000 or more keeps the design.
    if (m_.screenwidth >= 11000) return;
    for (QTextEdit* t : {expq, Text2}) {
        setWidth(t, 5000);
        setFontSize(t, 10);
    }
}

void Form3::hideRowsAfterSection() {
    for (int p = 1; p <= kMaxPositions; ++p) {
        const RowVisibility v = current_ ? currentRowVisibility(p) : rowVisibility(p, m_.testtype);
        const Row& row = rows[p];
        row.number->setVisible(v.number);
        row.ans->setVisible(v.yr);
        row.rans->setVisible(v.ri);
        row.sec->setVisible(v.time);
        row.exp->setVisible(v.ex);
    }
}

void Form3::fillTable() {
    for (int p = 1; p <= kMaxPositions; ++p) {
        // Positions without content are skipped and keep empty boxes.
        if (current_ ? !isCurrentPosition(p) : !isFilled(p, m_.testtype)) continue;
        const Row& row = rows[p];
        setText(row.rans, m_.rightletter[p].text());
        setText(row.ans, current_ ? currentAnswerText(current_->at(p)) : m_.ansletter[p].text());
        // Three characters where the column was made for one: smaller, so that all three show.
        if (current_ && currentAnswerText(current_->at(p)).size() > 1) setFont(row.ans, 7, false);
        setText(row.sec, timeBoxText(m_, p));
        // A time over double is drawn in blue.
        if (isOverDoubleTime(m_, p)) setForeColor(row.sec, color::blue);
    }
}

void Form3::markWrong(const WrongPositions& wrong) {
    for (int p = 1; p <= kMaxPositions; ++p)
        if (wrong[p]) setForeColor(rows[p].ans, color::red);
}

// Read with the row's button, the whole row is one sentence.
void Form3::describeRows(const WrongPositions& wrong) {
    for (int p = 1; p <= kMaxPositions; ++p) {
        if (current_ ? !isCurrentPosition(p) : !isFilled(p, m_.testtype)) continue;
        // Hidden buttons get no spoken description.
        if (rows[p].exp->isHidden()) continue;
        rows[p].exp->setAccessibleDescription(current_
                                                  ? currentRowSentence(m_, *current_, p, wrong[p])
                                                  : rowSentence(m_, p, wrong[p]));
    }
}

void Form3::showScores() {
    if (current_) {
        scoretext->show();
        setText(scoretext, currentCategoryBoxText(*current_).remove(u'\r'));
        setText(Text1, currentScoreBoxText(*current_));
        return;
    }
    if (m_.testtype == 1) {
        scoretext->show();
        // The caption's lines are joined by LF then CR; a label would draw that CR as a blank at
        // the start of the next line, so it shows the lines without it.
        setText(scoretext, categoryBoxText(m_).remove(u'\r'));
    }
    // The order matters: scoreBoxText reads `sectionscore` and indexes `percentiletable` by it,
    // and both are set by the two calls before it.
    computeSectionScore(m_);
    fillPercentileTable(m_);
    setText(Text1, scoreBoxText(m_));
}

// ---- help ----

void Form3::toggleHelp(HelpWording wording) {
    // Any value of `helpshown` other than 1 counts as off.
    if (m_.helpshown == 1)
        switchHelpOff();
    else
        switchHelpOn(wording);
    // The note line follows the help: it hides while the help covers the explanation and returns
    // when the help goes.
    showSeenBefore();
}

void Form3::switchHelpOn(HelpWording wording) {
    m_.helpshown = 1;
    // The toggle's colour tells how the help last changed: pale yellow while on, red when turned
    // off by the toggle, grey when closed by an explanation.
    setBackColor(Command2, color::lightYellow);
    m_.newline = state::kCrLf;
    // The help's wording differs when a current section is shown.
    forceText(Text2, answerHelpText(m_.newline.text(), wording, current_ != nullptr));
    Text2->show();
    setText(Command2, QStringLiteral("Clear Help"));
}

void Form3::switchHelpOff() {
    m_.helpshown = 0;
    setBackColor(Command2, color::red);
    setText(Command2, kHelpOffCaption);
    Text2->hide();
}

// Differs from switchHelpOff only in its grey colour and in resetting `newline`.
void Form3::closeHelpForExplanation() {
    m_.helpshown = 0;
    setBackColor(Command2, color::grey);
    m_.newline = state::kCrLf;
    setText(Command2, kHelpOffCaption);
    Text2->hide();
}

void Form3::Command2_Click() {
    toggleHelp(HelpWording::Toggle);
}

// ---- explanations ----

void Form3::exp_Click(int n) {
    forceText(expq, current_ ? currentExplanationText(m_, *current_, n) : explanationText(m_, n));
    // A current section's buttons always close the help; otherwise closesHelp decides.
    if (current_ || closesHelp(n)) closeHelpForExplanation();
    // A question is known by its id in the bank or the pool.
    const int id = current_ ? current_->at(n).poolId : m_.qdisplayed[n].num();
    // With no note function set, the line is empty and so stays hidden.
    seenLine_ = note_ ? note_(id) : QString();
    showSeenBefore();
    // The current section has no figures.
    const FigurePlan plan = current_ ? FigurePlan{} : figurePlan(n, m_.testtype, m_.testnumber);
    // Only the top and height change; the left edge and width stay, including a width narrowed by
    // applyNarrowRule. An empty FigurePlan puts the area back at 240 and 6615 with both shapes
    // hidden.
    place(expq, twips(expq).x(), plan.textTop, twips(expq).width(), plan.textHeight);
    Shape1->setVisible(plan.shape1);
    Shape2->setVisible(plan.shape2);
    if (plan.picture != FigurePlan::Keep) test1q9pic->setVisible(plan.picture == FigurePlan::Show);
}

// ---- commands ----

int Form3::box(const QString& text, const QString& title, Icon icon, Buttons buttons,
               DefaultButton preferred) {
    // Every message of the page goes through the platform's dialogs; the result is the button
    // pressed.
    return messageBox(platform_.dialogs, text, title, icon, buttons, preferred);
}

void Form3::openPage(const QUrl& url) {
    // If the page cannot be opened, a warning names the address.
    if (!platform_.launcher.openUrl(url))
        box(QStringLiteral("The page %1 could not be opened.").arg(url.toString()),
            QStringLiteral("Web page"), Icon::Warning, Buttons::Ok);
}

void Form3::getmore_Click() {
    // Does nothing when the test has no further-tests page.
    if (const auto page = furtherTestsPage(m_.testtype, m_.testnumber)) openPage(*page);
}

void Form3::Command1_Click() {
    // Returns at once while a message box is already open.
    if (boxOpen()) return;
    if (box(QStringLiteral("Are you sure you want to quit?"), QStringLiteral("Quit?"),
            Icon::Question, Buttons::YesNo, DefaultButton::No) != kYes)
        return;
    // The offer appears only when resourcesOffer gives one; answering No still quits.
    if (const auto offer = resourcesOffer(m_.offermore, m_.testtype, m_.testnumber)) {
        if (box(offer->question, QStringLiteral("Quit?"), Icon::Question, Buttons::YesNo) == kYes)
            openPage(offer->page);
    }
    endProgram(platform_.end);
}

void Form3::closeEvent(QCloseEvent* e) {
    // Closing the window goes through Quit, with the same confirmation.
    closeAsQuit(e, [this] { Command1_Click(); });
}

// ---- the table from the keyboard ----

bool Form3::eventFilter(QObject* watched, QEvent* e) {
    // Only focus and key events on the explanation buttons are handled here; all others pass on
    // unchanged.
    if (e->type() != QEvent::FocusIn && e->type() != QEvent::KeyPress)
        return Form::eventFilter(watched, e);
    for (int p = 1; p <= kMaxPositions; ++p) {
        if (watched != rows[p].exp) continue;
        // Focus reached by mouse or keyboard moves the Tab stop to this row.
        if (e->type() == QEvent::FocusIn) makeTabStop(p);
        // The key is consumed when moveInTable returns true, which it does for every navigation
        // key.
        if (e->type() == QEvent::KeyPress) return moveInTable(p, static_cast<QKeyEvent*>(e)->key());
        break;
    }
    return Form::eventFilter(watched, e);
}

// The row last reached, by keyboard or mouse, is where Tab comes back into the table.
void Form3::makeTabStop(int p) {
    if (p == tabStopRow_) return;
    // Only one button at a time takes Tab focus; the old stop falls back to click focus.
    rows[tabStopRow_].exp->setFocusPolicy(Qt::ClickFocus);
    rows[p].exp->setFocusPolicy(Qt::StrongFocus);
    tabStopRow_ = p;
}

// The arrows, Home and End stay in the table even where they lead nowhere: a button would
// otherwise take an arrow as Tab and leave it.
bool Form3::moveInTable(int from, int key) {
    if (key != Qt::Key_Up && key != Qt::Key_Down && key != Qt::Key_Left && key != Qt::Key_Right &&
        key != Qt::Key_Home && key != Qt::Key_End)
        return false;
    // Rows whose button is hidden cannot be reached; tableRowForKey gives 0 when there is no row
    // to go to.
    std::array<bool, kMaxPositions + 1> shown{};
    for (int p = 1; p <= kMaxPositions; ++p)
        shown[p] = !rows[p].exp->isHidden();
    // Focus arriving this way raises FocusIn, which makes the new row the Tab stop through
    // eventFilter.
    if (const int to = tableRowForKey(from, key, shown)) rows[to].exp->setFocus(Qt::TabFocusReason);
    return true;
}

void Form3::Command3_Click() {
    const QString path = platform_.paths.savedTestFile();
    // The file is written through `writeBytes_`, so a writer set by setFileWriter decides how the
    // bytes reach the file.
    const saved::SaveResult r = current_ ? saved::saveCurrentTest(m_, *current_, path, writeBytes_)
                                         : saved::saveTest(m_, path, writeBytes_);
    // On failure the button is left unchanged and `testsaved` is not set.
    if (!r.ok) {
        box(r.error, QStringLiteral("Save Test"), Icon::Warning, Buttons::Ok);
        return;
    }
    setBackColor(Command3, color::lightYellow);
    setText(Command3, QStringLiteral("Test Saved"));
    m_.testsaved = 1;
}

void Form3::Command4_Click() {
    // `printtext` must be set before the print screen opens, since that screen reads it.
    m_.printtext = print::textAreaSource(Text2, expq);
    if (showPrintScreen_) showPrintScreen_();
}

void Form3::Command5_Click() {
    // The window is captured without the focus ring.
    withoutFocusRing([this] { print::printWindowAndReport(this, platform_); });
}

} // namespace answers
