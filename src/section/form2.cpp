/*
 * Runs the test screen. Its controls are built once in design units, and a one-millisecond tick
 * then does the work. While running, the tick advances the clock and pace, lays out and fills the
 * current position and loads the question texts; while stopped, it only flashes the pause label.
 * Choice keys, clicks and arrows mark an option; the first Next Question press arms Confirm and
 * the second records the answer, through chooseBlock for a fixed section or through CurrentRun for
 * a live one. Pause and help clear running and shift starttime by the pause on resume, and
 * tickedPosition_ keeps input out until the tick has shown each new position.
 */
#include "form2.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QSignalBlocker>

#include "accessible_texts.h"
#include "choice_keys.h"
#include "clock_rules.h"
#include "confirmation.h"
#include "current_run.h"
#include "help_text.h"
#include "layout.h"
#include "review_screen.h"
#include "state/number_text.h"
#include "ui/colors.h"

namespace section {

using namespace ui;
using state::signedText;

namespace {
// Option buttons stand 600 design units apart, and each choice text's top sits 20 above its
// button's.
constexpr std::array<int, 5> kOptionTops = {2900, 3500, 4100, 4700, 5300};
constexpr std::array<int, 5> kChoiceTops = {2880, 3480, 4080, 4680, 5280};
const char* const kOptionNames[5] = {"a", "b", "C", "D", "E"};
const char* const kAnswerNames[5] = {"answera", "answerb", "answerc", "answerd", "answere"};
const char* const kLetterNames[5] = {"letterA", "letterB", "letterC", "letterD", "letterE"};
} // namespace

Form2::Form2(state::Module1& m, ui::Platform& platform, const bank::Bank& bank, QWidget* parent)
    : Form(parent), m_(m), platform_(platform), bank_(bank) {
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("GMAT/GRE TEST"));
    setDesignSize(9480, 6765);
    setBackColor(this, color::white);
    buildQuestion();
    buildClockAndPace();
    buildButtons();
    applyAccessibleNames();

    timer_ = platform_.makeTimer();
    Timer1 = timer_.get();
    // Fires as often as the event loop allows, so each tick step rewrites only what changed
    // (nameChoice, describeClock, setVisibleIfChanged).
    Timer1->setInterval(1);
    Timer1->onTimeout([this] { Timer1_Timer(); });
}

// A plain window has no default button: Return and Enter, which no control of this screen
// takes for itself, reach the window and press Next Question, unless a button has the focus.
// A to E and 1 to 5 mark a choice, wherever the focus is: no control of this screen types.
void Form2::keyPressEvent(QKeyEvent* e) {
    if (pressFocusedButton(e)) return;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        e->accept();
        Nextquestion_Click();
        return;
    }
    // Zero, for any other key, lets the form handle it.
    if (const int k = choiceForKey(e->key(), e->modifiers())) {
        e->accept();
        selectChoice(k, Qt::OtherFocusReason);
        return;
    }
    Form::keyPressEvent(e);
}

bool Form2::eventFilter(QObject* watched, QEvent* e) {
    // Arrows on an option button are consumed here, before the radio button's own arrow handling
    // moves anything.
    if (e->type() == QEvent::KeyPress && moveAmongChoices(watched, static_cast<QKeyEvent*>(e)))
        return true;
    // Arrows on the question box are consumed too, moving into the choices instead of scrolling
    // the read-only text.
    if (e->type() == QEvent::KeyPress && watched == Questiontext &&
        arrowIntoChoices(static_cast<QKeyEvent*>(e)))
        return true;
    // Mouse presses and releases are watched but never consumed, so the controls still see them.
    if (e->type() == QEvent::MouseButtonPress || e->type() == QEvent::MouseButtonRelease)
        clickOnChoice(watched, static_cast<QMouseEvent*>(e));
    return Form::eventFilter(watched, e);
}

// Keys and clicks beside the option buttons change nothing while a box or the help is open, and
// nothing before a new question is on screen: they would answer a question not yet read.
bool Form2::choicesTakeInput() const {
    // tickedPosition_ catches up with questnum only on the tick that shows the position; running
    // is 0 while paused or in help.
    return !boxOpen() && m_.running == 1 && tickedPosition_ == m_.questnum;
}

// As a click on the option button does: its mark raises choice_Click.
void Form2::selectChoice(int k, Qt::FocusReason reason) {
    QRadioButton* option = options[k - 1];
    if (option->isHidden() || !choicesTakeInput()) return;
    option->setFocus(reason);
    // click() turns the option on, and its toggled handler calls choice_Click with k.
    option->click();
}

// The arrows move the mark among the choices, as in any group of option buttons, whether or
// not one is marked already.
bool Form2::moveAmongChoices(QObject* watched, const QKeyEvent* e) {
    const auto at = std::find(options.begin(), options.end(), watched);
    const bool arrow = e->key() == Qt::Key_Up || e->key() == Qt::Key_Down ||
                       e->key() == Qt::Key_Left || e->key() == Qt::Key_Right;
    // Only bare arrows, keypad ones included, are handled; with Shift or any other modifier the
    // key goes to default handling.
    if (at == options.end() || !arrow || (e->modifiers() & ~Qt::KeypadModifier)) return false;
    std::array<bool, 5> shown{};
    for (int k = 0; k < 5; ++k)
        shown[k] = !options[k]->isHidden();
    const int next = neighbourChoice(int(at - options.begin()) + 1, e->key(), shown);
    if (next == 0) return true; // at the end of the group the focus stays
    options[next - 1]->setFocus(Qt::OtherFocusReason);
    // The focus moves even when input is closed; the mark moves only when input is open.
    if (choicesTakeInput()) options[next - 1]->click();
    return true;
}

// A new question takes the focus (the ring must not rest on a choice it has not marked); from
// there Down and Right go to the first choice shown and Up and Left to the last, marking it as
// the arrows among the choices do.
bool Form2::arrowIntoChoices(const QKeyEvent* e) {
    const int key = e->key();
    const bool forward = key == Qt::Key_Down || key == Qt::Key_Right;
    const bool back = key == Qt::Key_Up || key == Qt::Key_Left;
    if (!(forward || back) || (e->modifiers() & ~Qt::KeypadModifier)) return false;
    std::array<bool, 5> shown{};
    for (int k = 0; k < 5; ++k)
        shown[k] = !options[k]->isHidden();
    // From 0 going forward, or from 6 going back, neighbourChoice lands on the first or the last
    // shown choice; 0 means none is shown, and the key is still consumed.
    const int k = neighbourChoice(forward ? 0 : 6, key, shown);
    if (k == 0) return true;
    options[k - 1]->setFocus(Qt::OtherFocusReason);
    if (choicesTakeInput()) options[k - 1]->click();
    return true;
}

// A click anywhere on a choice's text, or on its letter, marks it.
void Form2::clickOnChoice(QObject* watched, const QMouseEvent* e) {
    int k = 0;
    for (int i = 0; i < 5; ++i)
        if (watched == answers[i]->viewport() || watched == letters[i]) k = i + 1;
    if (k == 0 || e->button() != Qt::LeftButton) return;
    if (e->type() == QEvent::MouseButtonPress) {
        pressedChoice_ = k;
        return;
    }
    // A release counts only on the choice that was pressed and only inside it, so dragging off
    // cancels, as with a button.
    const bool inside = static_cast<QWidget*>(watched)->rect().contains(e->position().toPoint());
    if (pressedChoice_ == k && inside) selectChoice(k, Qt::MouseFocusReason);
    pressedChoice_ = 0;
}

Form2::~Form2() = default;

void Form2::buildClockAndPace() {
    pace = makeLabel(this, "pace", QStringLiteral("pace"));
    place(pace, 0, 0, 615, 255);
    setFont(pace, 9.75, false);
    setForeColor(pace, color::black);
    setBackColor(pace, color::white);
    pace->setAlignment(Qt::AlignCenter);
    pace->setToolTip(QStringLiteral("This is the Test Cadencer pace, it tells you approximately "
                                    "what question you should be on to finish the CAT on time."));

    Line1 = new ui::Line(this, "Line1");
    place(Line1, 0, 233, 680, 15);

    TIMELEFT = makeLabel(this, "TIMELEFT", QStringLiteral("time"));
    place(TIMELEFT, -120, 240, 855, 255);
    setFont(TIMELEFT, 9.75, true);
    setForeColor(TIMELEFT, color::darkRed);
    setBackColor(TIMELEFT, color::white);
    TIMELEFT->setAlignment(Qt::AlignCenter);
    TIMELEFT->setToolTip(QStringLiteral("This is time remaining. Note: time remaining does not "
                                        "show seconds until the last 5 minutes (as on test day)."));
    // The rule lies on the label's top edge; drawn beneath it, the label's white background
    // would hide it wherever the scaled edges round onto the same pixel row.
    Line1->raise();

    sectionname = makeLabel(this, "sectionname", QStringLiteral("Section name"));
    place(sectionname, 1800, 120, 1695, 255);
    setFont(sectionname, 8.25, false);

    startlabel = makeLabel(this, "startlabel",
                           QStringLiteral("The top number is the Test Cadencer pace, which will "
                                          "tell you approximately what question you should be "
                                          "on."));
    place(startlabel, 720, 0, 3375, 495);
    setFont(startlabel, 6.75, false);
    setForeColor(startlabel, color::red);
    setBackColor(startlabel, color::white);

    Questnum = makeLabel(this, "Questnum", QStringLiteral("Question#"));
    place(Questnum, 6240, 120, 2055, 255);
    setFont(Questnum, 8.25, false);

    pauseflash = makeLabel(this, "pauseflash", QStringLiteral("test is paused"));
    place(pauseflash, 3600, 120, 2175, 375);
    setFont(pauseflash, 12, true);
    setForeColor(pauseflash, color::darkBlue);
    setBackColor(pauseflash, color::white);
    pauseflash->hide();
}

void Form2::buildQuestion() {
    Shape2 = new ui::Shape(this, "Shape2", ui::Shape::Circle, color::lightBlue);
    place(Shape2, 4140, 360, 855, 975);
    Shape2->hide();
    Shape1 = new ui::Shape(this, "Shape1", ui::Shape::Rectangle, color::lightBlue);
    place(Shape1, 4140, 840, 855, 495);
    Shape1->hide();
    test1q9pic = new ui::Picture(this, "test1q9pic");
    place(test1q9pic, 3960, 360, 2295, 1215);
    test1q9pic->hide();

    Questiontext = makeTextBox(this, "Questiontext", Scroll::None, Border::None, Edit::ReadOnly);
    // Filtered so that arrowIntoChoices sees its arrows.
    Questiontext->installEventFilter(this);
    place(Questiontext, 1800, 1560, 8205, 975);
    setFont(Questiontext, 9.75, true);
    setForeColor(Questiontext, color::black);
    setBackColor(Questiontext, color::white);

    questiontext2 = makeTextBox(this, "questiontext2", Scroll::None, Border::None, Edit::ReadOnly);
    place(questiontext2, 1920, 600, 7695, 1815);
    setFont(questiontext2, 9.75, true);
    questiontext2->setAlignment(Qt::AlignCenter);
    questiontext2->hide();

    rcbox = makeTextBox(this, "rcbox", Scroll::Vertical, Border::Fixed, Edit::ReadOnly);
    place(rcbox, 60, 600, 4335, 5325);
    setFont(rcbox, 8.25, false);
    rcbox->hide();

    choices = new QButtonGroup(this);
    for (int k = 0; k < 5; ++k) {
        QRadioButton* o = makeOption(this, kOptionNames[k]);
        place(o, 1200, kOptionTops[k], 255, 255);
        setBackColor(o, color::white);
        // Group ids 1-5 match the choice numbers.
        choices->addButton(o, k + 1);
        // Only turning on reports, so the previous option turning off in the exclusive group
        // raises nothing.
        connect(o, &QRadioButton::toggled, this, [this, k](bool on) {
            if (on) choice_Click(k + 1);
        });
        options[k] = o;

        QTextEdit* t =
            makeTextBox(this, kAnswerNames[k], Scroll::None, Border::None, Edit::ReadOnly);
        // Choice E's box starts further left and is wider and taller than the other four.
        if (k < 4)
            place(t, 1560, kChoiceTops[k], 8775, 600);
        else
            place(t, 1320, 5280, 9015, 840);
        setFont(t, 8.25, true);
        setBackColor(t, color::white);
        // The text is read with its option button, which names it; a click on it marks it.
        t->setFocusPolicy(Qt::NoFocus);
        // A text box's mouse events arrive at its viewport, so the filter sits there, and
        // clickOnChoice compares against it.
        t->viewport()->installEventFilter(this);
        answers[k] = t;
        letters[k] = makeLetter(k);
        o->installEventFilter(this);
    }
    // Runs after every option exists, since each letter is placed from its option's place.
    placeLetters();
}

// The letter the answer page uses for a choice, under its option button (placeLetters).
QLabel* Form2::makeLetter(int k) {
    QLabel* letter = makeLabel(this, kLetterNames[k], QString(QChar(u'A' + k)));
    letter->setWordWrap(false);
    letter->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    setFont(letter, 6.75, true);
    // The answer page's column headings are dark blue: the letters there mean these.
    setForeColor(letter, color::darkBlue);
    letter->setBuddy(options[k]);
    letter->installEventFilter(this);
    return letter;
}

void Form2::buildButtons() {
    struct ButtonDesign {
        QPushButton** button;
        const char* name;
        const char* caption;
        int left;
        int width;
        const char* tip;
        void (Form2::*handler)();
    };
    // All six buttons share top 6120 and height 315; Hide Time sits at the left edge and is
    // narrower.
    const ButtonDesign designs[] = {
        {&Nextquestion, "Nextquestion", "Next Question", 2040, 1215, "Press twice to continue",
         &Form2::Nextquestion_Click},
        {&pause, "pause", "Pause", 3480, 1215, "Press to Pause, press again to re-start",
         &Form2::pause_Click},
        {&quit, "quit", "Quit", 4920, 1215, "Quit test", &Form2::quit_Click},
        {&Command1, "Command1", "End Section", 6360, 1215, "End section and go to review page",
         &Form2::Command1_Click},
        {&helpbutt, "helpbutt", "Help", 7800, 1215, "Pause test and get help",
         &Form2::helpbutt_Click},
        {&Command2, "Command2", "Hide Time", 120, 855, "Hide or Display time",
         &Form2::Command2_Click},
    };
    for (const ButtonDesign& s : designs) {
        QPushButton* b = makeButton(this, s.name, QString::fromLatin1(s.caption));
        place(b, s.left, 6120, s.width, 315);
        setFont(b, 8.25, false);
        setBackColor(b, color::grey);
        b->setToolTip(QString::fromLatin1(s.tip));
        // Each button's clicked signal calls its handler through the member pointer.
        connect(b, &QPushButton::clicked, this, s.handler);
        *s.button = b;
    }

    Text2 = makeTextBox(this, "Text2", Scroll::Vertical, Border::Fixed, Edit::ReadOnly);
    place(Text2, 2280, 720, 5535, 5175);
    setFont(Text2, 9.75, false);
    setForeColor(Text2, color::black);
    Text2->hide();
    // The help text is raised over the question controls, then the pause label over the help, so
    // "test is paused" shows above the help text.
    Text2->raise();
    pauseflash->raise();
}

void Form2::applyAccessibleNames() {
    for (int k = 0; k < 5; ++k) {
        const QChar letter = QLatin1Char("ABCDE"[k]);
        answers[k]->setAccessibleName(QStringLiteral("Choice %1 text").arg(letter));
        // An empty text names each option "Choice A" to "Choice E" until a question fills it.
        nameChoice(k, QString());
    }
    Questiontext->setAccessibleName(QStringLiteral("Question"));
    questiontext2->setAccessibleName(QStringLiteral("Second question"));
    rcbox->setAccessibleName(QStringLiteral("Passage"));
    Text2->setAccessibleName(QStringLiteral("Help"));
    Shape1->setAccessibleName(QStringLiteral("Figure rectangle"));
    Shape2->setAccessibleName(QStringLiteral("Figure circle"));
    test1q9pic->setAccessibleName(QStringLiteral("Figure picture"));
}

// An option button has no caption: it is named by its letter and the text beside it.
// Named anew only when its text changes: the tick passes here a thousand times a second.
void Form2::nameChoice(int k, const QString& text) {
    // The empty-name test covers the first call, when the text and the remembered text are both
    // empty.
    if (options[k]->accessibleName().isEmpty() || text != namedTexts_[k]) {
        namedTexts_[k] = text;
        options[k]->setAccessibleName(choiceName(k + 1, text));
    }
}

// The pace and time-left captions read as figures; a listener is told what they mean.
void Form2::describeClock() {
    const std::array<int, 3> now = {m_.pacequestion, m_.minutesleft, m_.secondsleft};
    // All three figures are compared at once, so a change in any of them rewrites both
    // descriptions.
    if (now == describedClock_) return;
    describedClock_ = now;
    pace->setAccessibleDescription(paceDescription(now[0]));
    TIMELEFT->setAccessibleDescription(timeLeftDescription(now[1], now[2]));
}

void Form2::Form_Load() {
    // crlf stays a lone CR until the first running tick sets it to CR LF.
    m_.crlf = state::kCr;
    const bool wide = isWide(m_);
    // Verbal tests use CR LF for newline and 8-point choice texts.
    if (isVerbal(m_.testtype)) {
        m_.newline = state::kCrLf;
        for (QTextEdit* t : answers)
            setFontSize(t, 8);
    }
    // Wide layouts move the figure shapes right; narrow ones set the choices in 6-point regular
    // and unbold both stems.
    if (wide) {
        setLeft(Shape1, 5140);
        setLeft(Shape2, 5140);
    } else {
        for (QTextEdit* t : answers)
            setFont(t, 6, false);
        setBold(Questiontext, false);
        setBold(questiontext2, false);
    }
    // Recording is started ahead of the timer, so before the first tick.
    log_->startRecording();
    Timer1->start();
}

void Form2::closeEvent(QCloseEvent* e) {
    // Closing the window is handed to closeAsQuit, with quit_Click as its action.
    closeAsQuit(e, [this] { quit_Click(); });
}

double Form2::reading() {
    return platform_.clock.secondsSinceMidnight();
}

void Form2::setText(QWidget* w, const QString& text) {
    if (literalTick_)
        forceText(w, text);
    else
        Form::setText(w, text);
}

int Form2::box(const QString& text, const QString& title, Icon icon, Buttons buttons,
               DefaultButton preferred) {
    // Every box on this screen goes through the platform's dialogs.
    return messageBox(platform_.dialogs, text, title, icon, buttons, preferred);
}

// ---- the tick ----

void Form2::Timer1_Timer() {
    // No tick runs while a message box or the review box is open. Elapsed still counts from
    // starttime, so only pause and help, which shift starttime, take that time off.
    if (boxOpen() || reviewBoxOpen()) return;
    if (m_.running != 1)
        pauseLabelTick();
    else
        runningTick();
}

void Form2::pauseLabelTick() {
    // Two readings taken back to back, compared by pauseFlashCaption.
    const double t1 = reading();
    const double t2 = reading();
    setText(pauseflash, pauseFlashCaption(t1, t2));
}

void Form2::runningTick() {
    if (onReviewList()) {
        reviewTick();
        return;
    }
    const int q = m_.questnum;
    // Position q shows id blockoffset + q: offset 37 at position 3 shows id 40.
    m_.qdisplayed.set(q, m_.blockoffset + q);

    advanceClock();
    // Checked right after the clock update, against this tick's timeleft.
    if (hasExpired(m_)) expire();

    setText(pace, updatePace(m_));
    describeClock();
    startLabelRule();
    // From the first running tick on, crlf is CR LF.
    m_.crlf = state::kCrLf;
    // The current section's questions stand in the slots of their positions already.
    applyLayout(current_ ? planCurrentLayout(m_, current_->readsPassage(q)) : planLayout(m_));
    showTexts();
    // A fixed section loads the bank into the record once, or on every tick when literalTick_ is
    // set; a current section never loads it here.
    if (!current_ && (!bankLoaded_ || literalTick_)) {
        bank::loadBank(m_, bank_);
        bankLoaded_ = true;
    }
    // New-position work runs once, on the first tick that shows questnum; that same tick also
    // opens choice input.
    if (q != tickedPosition_) newPositionShown();
    tickedPosition_ = q;
}

void Form2::advanceClock() {
    const double r = reading();
    // The wrap is noticed before the clock is computed, so the clock never jumps back a day.
    if (haveReading_) detectMidnight(m_, r, lastReading_);
    lastReading_ = r;
    haveReading_ = true;

    // A starttime of 0 means the clock has not started. The first running tick starts it, and
    // resuming from pause or help skips the shift until then.
    if (m_.starttime == 0) startClock(m_, r);
    updateClock(m_, r);
    setText(TIMELEFT, timeLeftCaption(m_));
}

// A question just put on screen: the focus goes to the question, never to a choice it has not
// marked (left there by the last question, a ring around it would read as a hint).
void Form2::newPositionShown() {
    moveFocus(Questiontext);
    if (bookmark) {
        // Signals are blocked so that showing the saved bookmark does not emit toggled as if the
        // candidate had changed it.
        const QSignalBlocker quiet(bookmark);
        bookmark->setChecked(current_->bookmarked(m_.questnum));
        setBackColor(bookmark, bookmark->isChecked() ? color::lightYellow : color::grey);
    }
}

void Form2::expire() {
    box(QStringLiteral("Time has expired!"), QStringLiteral("End of Test"), Icon::Information,
        Buttons::Ok);
    if (current_)
        endCurrent(state::CurrentEnding::TimeRanOut);
    else
        endSection();
}

void Form2::endSection() {
    m_.running = 0;
    // closeAll is given the end reading before the screen hides.
    log_->closeAll(reading());
    hide();
    if (review_) review_->hide();
    if (showAnswerPage_) showAnswerPage_();
}

void Form2::startLabelRule() {
    // For the first 20 seconds the start hint stays and the section name is hidden; after that the
    // hint goes, the pace turns black and the name shows.
    if (m_.elapsed > 20) {
        setVisibleIfChanged(startlabel, false);
        setForeColor(pace, color::black);
        setVisibleIfChanged(sectionname, true);
    } else {
        setVisibleIfChanged(sectionname, false);
    }
}

void Form2::applyLayout(const LayoutPlan& plan) {
    // Any optional in the plan that is left empty means the control is left as it is.
    if (plan.stem2Visible) {
        setVisibleIfChanged(questiontext2, *plan.stem2Visible);
        if (*plan.stem2Visible)
            setText(questiontext2, m_.qtext[m_.blockoffset + m_.questnum].text());
    }
    if (plan.optionEVisible) setVisibleIfChanged(options[4], *plan.optionEVisible);

    if (plan.buttonLefts) {
        const std::array<QPushButton*, 5> buttons = {Nextquestion, pause, quit, Command1, helpbutt};
        for (int i = 0; i < 5; ++i)
            setLeft(buttons[i], (*plan.buttonLefts)[i]);
    }
    if (plan.rcboxVisible) {
        if (*plan.rcboxVisible) {
            // The plan's heading, when there is one, goes before the passage text.
            const QString& passage = m_.passage[plan.passageIndex].num();
            setText(rcbox, plan.rcboxHeading.isEmpty() ? passage : plan.rcboxHeading + passage);
        }
        setVisibleIfChanged(rcbox, *plan.rcboxVisible);
    }
    const auto placeParts = [this](QWidget* w, const Placement& p) {
        // Parts not given keep the control's current value, read back in design units by twips.
        const QRect r = twips(w);
        place(w, p.left.value_or(r.x()), p.top.value_or(r.y()), p.width.value_or(r.width()),
              p.height.value_or(r.height()));
    };
    placeParts(Questiontext, plan.stem);
    placeParts(questiontext2, plan.stem2);
    // Each control moves in one step: a half-moved control would widen the window's design.
    for (int k = 0; k < 5; ++k) {
        // Choice C may have a width of its own.
        const auto width = k == 2 ? plan.choiceCWidth : plan.choiceWidth;
        placeParts(options[k],
                   {plan.optionLeft,
                    plan.optionTops ? std::optional((*plan.optionTops)[k]) : std::nullopt,
                    std::nullopt, std::nullopt});
        placeParts(answers[k],
                   {plan.choiceLeft,
                    plan.choiceTops ? std::optional((*plan.choiceTops)[k]) : std::nullopt, width,
                    std::nullopt});
    }
    if (plan.shape1) setVisibleIfChanged(Shape1, *plan.shape1);
    if (plan.shape2) setVisibleIfChanged(Shape2, *plan.shape2);
    if (plan.picture) setVisibleIfChanged(test1q9pic, *plan.picture);
    if (plan.greenShape1) Shape1->setFillColor(color::lightGreen);
    if (plan.greenShape2) Shape2->setFillColor(color::lightGreen);
    // The letters are placed again because the options may have moved.
    placeLetters();
}

void Form2::placeLetters() {
    for (int k = 0; k < 5; ++k) {
        const QRect r = letterPlace(twips(options[k]));
        place(letters[k], r.x(), r.y(), r.width(), r.height());
        setVisibleIfChanged(letters[k], !options[k]->isHidden());
    }
}

void Form2::showTexts() {
    // The same id as qdisplayed holds for this position.
    const int id = m_.blockoffset + m_.questnum;
    setText(sectionname, m_.sectionlabel.text());
    setText(Questnum, QStringLiteral("Question") + signedText(m_.questnum) +
                          QStringLiteral(" of ") + signedText(m_.numquestions));
    setText(Questiontext, m_.qtext[id].text());
    const state::CellArray<QString, state::kLastId>* texts[5] = {
        &m_.choicea, &m_.choiceb, &m_.choicec, &m_.choiced, &m_.choicee};
    for (int k = 0; k < 5; ++k) {
        // The text is set on every tick; nameChoice renames the option only on a change.
        const QString text = (*texts[k])[id].text();
        setText(answers[k], text);
        nameChoice(k, text);
    }
}

// ---- answering ----

void Form2::choice_Click(int k) {
    // A question opened in the review keeps its answer until a change is confirmed.
    if (editing_)
        pendingEdit_ = k;
    else
        m_.useranswer.set(m_.questnum, k);
    // A new mark returns Next Question to its first press, so a changed choice needs two presses
    // again.
    setBackColor(Nextquestion, color::grey);
    setText(Nextquestion, QStringLiteral("Next Question"));
    m_.nextpresses = 0;
}

void Form2::clearChoices() {
    ui::clearGroup(choices);
}

void Form2::Nextquestion_Click() {
    if (boxOpen()) return;
    // A press that reaches the screen before its position's first tick (typed ahead of a new
    // question) is ignored: the question it would confirm is not recorded or loaded yet.
    if (m_.running == 1 && tickedPosition_ != m_.questnum) return;
    // No confirming with the clock stopped or with no choice recorded (0): a beep and a box, and
    // the press count is kept.
    if (m_.running != 1 || m_.useranswer[m_.questnum] == 0) {
        platform_.dialogs.beep();
        box(QStringLiteral("Please enter a choice before pressing 'next question'"), QString(),
            Icon::Information, Buttons::Ok);
        return;
    }
    m_.nextpresses = m_.nextpresses + 1;
    // The first press only arms Confirm; the second continues below.
    if (m_.nextpresses == 1) {
        setText(Nextquestion, QStringLiteral("Confirm"));
        setBackColor(Nextquestion, color::lightYellow);
        return;
    }
    if (editing_) {
        // A review edit ends here instead of recording a new confirmation.
        finishEdit();
        return;
    }
    // Kept before recordConfirmation moves questnum on.
    const int q = m_.questnum;
    recordConfirmation(m_);
    // Clearing the group leaves no option marked for the next position.
    clearChoices();
    setText(Nextquestion, QStringLiteral("Next Question"));
    setBackColor(Nextquestion, color::grey);
    if (current_) {
        confirmCurrent(q);
        return;
    }
    // Past the last position the screen stops, closes the log, tells the candidate and opens the
    // answer page.
    if (sectionFinished(m_)) {
        m_.running = 0;
        log_->closeAll(reading());
        box(QStringLiteral("You have finished all questions"), QStringLiteral("End of Test"),
            Icon::Information, Buttons::Ok);
        hide();
        if (showAnswerPage_) showAnswerPage_();
    }
    // Runs after every confirmation, the last one too, choosing the next position's block from the
    // new ability.
    chooseBlock(m_);
}

// ---- the screen's other buttons ----

void Form2::pause_Click() {
    if (boxOpen()) return;
    // Running stays 0 for the whole box, and the tick stays idle while the box is open.
    m_.running = 0;
    setBackColor(pause, color::lightYellow);
    // pauseShift later adds the reading minus pausestart: paused at 100 and resumed at 160 moves
    // starttime on by 60.
    m_.pausestart = reading();
    log_->open(state::Interruption::Pause, m_.questnum, m_.elapsed, m_.pausestart);
    box(QStringLiteral("Test is now paused, press OK to continue. (NOTE: this feature is not "
                       "available test day.)"),
        QStringLiteral("Pause"), Icon::Information, Buttons::Ok);
    log_->close(state::Interruption::Pause, reading());
    m_.running = 1;
    setBackColor(pause, color::grey);
    // Before the first tick there is no clock yet to shift.
    if (m_.starttime != 0) pauseShift(m_, reading());
}

void Form2::Command2_Click() {
    // timehidden counts presses: 1 hides the clock and pace, and the next press resets it to 0 and
    // shows them.
    m_.timehidden = m_.timehidden + 1;
    if (m_.timehidden == 1) {
        log_->open(state::Interruption::HiddenClock, m_.questnum, m_.elapsed, reading());
        TIMELEFT->hide();
        pace->hide();
        setText(Command2, QStringLiteral("show time"));
    } else {
        m_.timehidden = 0;
        log_->close(state::Interruption::HiddenClock, reading());
        TIMELEFT->show();
        pace->show();
        setText(Command2, QStringLiteral("hide time"));
    }
}

void Form2::Command1_Click() {
    if (boxOpen()) return;
    const int answer =
        box(QStringLiteral("Are you sure you want to end the test section?"),
            QStringLiteral("Quit?"), Icon::Question, Buttons::YesNo, DefaultButton::No);
    // Anything but Yes leaves the section running.
    if (answer != kYes) return;
    if (current_) {
        endCurrentSection();
        return;
    }
    // A fixed section ends early with its position and elapsed time logged.
    log_->endEarly(m_.questnum, m_.elapsed);
    endSection();
}

void Form2::quit_Click() {
    if (boxOpen()) return;
    const int answer =
        box(QStringLiteral("Are you sure you want to quit?"), QStringLiteral("Quit?"),
            Icon::Question, Buttons::YesNo, DefaultButton::No);
    if (answer != kYes) return;
    // Test number 1 of test type 0 or 2 gets a closing message before the program ends.
    const bool freeGmat = m_.testtype == 0 && m_.testnumber == 1;
    const bool freeGre = m_.testtype == 2 && m_.testnumber == 1;
    if (freeGmat || freeGre) {
        const QString exam = freeGmat ? QStringLiteral("GMAT") : QStringLiteral("GRE");
        m_.msgresult =
            box(QStringLiteral("Thank you for using the free %1 math section. For support, write "
                               "to support@example.com. Our online prep course has five complete "
                               "%1 CAT tests.")
                    .arg(exam),
                QStringLiteral("Online Prep Course"), Icon::Information, Buttons::Ok);
    }
    // The timer stops first, so no tick runs while the program closes.
    Timer1->stop();
    endProgram(platform_.end);
}

void Form2::helpbutt_Click() {
    // Help toggles: while running it opens the help and stops the clock; otherwise it closes the
    // help and resumes, as pause does.
    if (m_.running == 1) {
        setBackColor(helpbutt, color::lightYellow);
        m_.pausestart = reading();
        log_->open(state::Interruption::Help, m_.questnum, m_.elapsed, m_.pausestart);
        Text2->show();
        m_.running = 0;
        // Help paragraphs are split by two CR LFs; closing the help sets newline back to one.
        m_.newline = state::kCrLf + state::kCrLf;
        const QString nl = m_.newline.text();
        setText(Text2, m_.testtype < 2 ? gmatHelpText(nl) : greHelpText(nl));
        setText(helpbutt, QStringLiteral("Continue?"));
        pauseflash->show();
    } else {
        m_.running = 1;
        log_->close(state::Interruption::Help, reading());
        setBackColor(helpbutt, color::grey);
        // Shifted only once the clock has started, as in pause_Click.
        if (m_.starttime != 0) pauseShift(m_, reading());
        Text2->hide();
        setText(helpbutt, QStringLiteral("Help"));
        pauseflash->hide();
        m_.newline = state::kCrLf;
    }
}

} // namespace section
