#include "form1.h"

#include <QApplication>
#include <QCloseEvent>

#include "frm_splash.h"
#include "intro_texts.h"
#include "startup_rules.h"
#include "ui/colors.h"
#include "ui/controls.h"

namespace intro {

using namespace ui;

namespace {
constexpr std::uint32_t kStartGreen = 0x0080FF80;
constexpr std::uint32_t kReviewRed = 0x008080FF;
// The design's 8.25-point system font is narrower than the program's sans serif: at that size
// the skill-level note, the level options and "About the Test Cadencer" would not show whole
// in their boxes.
constexpr double kFittedPoints = 7.5;
} // namespace

std::uint32_t Form1::buttonFace() {
    return toBgr(QApplication::palette().color(QPalette::Active, QPalette::Button));
}

Form1::Form1(state::Module1& m, ui::Platform& platform, state::BuildConfig config, QWidget* parent)
    : Form(parent), m_(m), platform_(platform), config_(config) {
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("GMAT/GRE INTRODUCTION"));
    setBackColor(this, color::grey);
    // Built at the size it is shown at: its texts are set, and laid out, only once.
    takeMaximizedSize();
    buildTitleAndTexts();
    buildCommands();
    buildLevels();
    setTabOrder();
    buildHistoryButton();
    buildCurrentButtons();
}

Form1::~Form1() {
    delete splash_.data();
}

frmSplash* Form1::splash() const {
    return splash_ && !splash_->isUnloaded() ? splash_.data() : nullptr;
}

void Form1::buildTitleAndTexts() {
    Label1 = makeLabel(this, "Label1", QStringLiteral("Label1"));
    place(Label1, 120, 0, 6855, 375);
    setFont(Label1, 17.25, true);
    setBackColor(Label1, color::grey);
    setForeColor(Label1, color::black);
    Label1->setWordWrap(false);

    Label3 = makeLabel(this, "Label3",
                       QStringLiteral("Set your skill level for the Test Cadencer  (see above- "
                                      "About Test Cadencer for more information). This does not "
                                      "adjust the skill level of the test, only the Test "
                                      "Cadencer's speed."));
    place(Label3, 120, 3720, 2655, 1095);
    setFont(Label3, kFittedPoints, false);
    setBackColor(Label3, color::grey);

    Text2 = makeTextBox(this, "Text2", Scroll::Vertical, Border::Fixed, Edit::ReadOnly);
    place(Text2, 2760, 480, 6135, 5415);
    setFont(Text2, 9.75, false);
    setForeColor(Text2, color::black);
    Text2->setAccessibleName(QStringLiteral("Instructions and information"));
}

void Form1::buildCommands() {
    struct ButtonDesign {
        QPushButton** button;
        const char* name;
        const char* caption;
        int top, height;
        std::uint32_t back;
        double points;
        bool bold;
        void (Form1::*handler)();
    };
    const ButtonDesign designs[] = {
        {&helpbutt, "helpbutt", "Instructions", 480, 375, color::lightYellow, 8.25, false,
         &Form1::helpbutt_Click},
        {&cadencerbutt, "cadencerbutt", "About the Test Cadencer", 960, 375, buttonFace(),
         kFittedPoints, false, &Form1::cadencerbutt_Click},
        {&hintsbutt, "hintsbutt", "How to buy", 1440, 375, buttonFace(), 8.25, false,
         &Form1::hintsbutt_Click},
        {&Command4, "Command4", "Press to Start", 2280, 735, kStartGreen, 8.25, true,
         &Form1::Command4_Click},
        {&Command1, "Command1", "Review Prior Test", 3120, 495, kReviewRed, 8.25, false,
         &Form1::Command1_Click},
    };
    for (const ButtonDesign& s : designs) {
        QPushButton* b = makeButton(this, s.name, QString::fromLatin1(s.caption));
        place(b, 240, s.top, 1815, s.height);
        setFont(b, s.points, s.bold);
        setBackColor(b, s.back);
        connect(b, &QPushButton::clicked, this, s.handler);
        *s.button = b;
    }
}

void Form1::buildLevels() {
    struct OptionDesign {
        QRadioButton** option;
        const char* name;
        const char* caption;
        int top, width;
        void (Form1::*handler)();
    };
    const OptionDesign designs[] = {
        {&high, "high", "High (>84 Percentile)", 4680, 2055, &Form1::high_Click},
        {&medium, "medium", "Medium (50-84 Percentile)", 5040, 2175, &Form1::medium_Click},
        {&low, "low", "Low Scorer (<50 Percentile)", 5400, 2415, &Form1::low_Click},
    };
    levels = new QButtonGroup(this);
    for (const OptionDesign& s : designs) {
        QRadioButton* o = makeOption(this, s.name, QString::fromLatin1(s.caption));
        place(o, 120, s.top, s.width, 495);
        setFont(o, kFittedPoints, false);
        setBackColor(o, color::grey);
        levels->addButton(o);
        // A mark set by mouse, keyboard, assistive technology or the first show applies the level.
        connect(o, &QRadioButton::toggled, this, [this, h = s.handler](bool on) {
            if (on) (this->*h)();
        });
        *s.option = o;
    }
}

void Form1::setTabOrder() {
    const QWidget* order[] = {medium,    high,         low,   Command4, helpbutt,
                              hintsbutt, cadencerbutt, Text2, Command1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(const_cast<QWidget*>(order[i - 1]), const_cast<QWidget*>(order[i]));
}

// Below the skill levels, in the free band above the design's bottom edge, so the layout keeps
// its scale and no control of the design is covered; last in the tab order.
void Form1::buildHistoryButton() {
    historybutt = makeButton(this, "historybutt", QStringLiteral("History"));
    place(historybutt, 240, 6120, 1815, 375);
    setFont(historybutt, 8.25, false);
    setBackColor(historybutt, buttonFace());
    historybutt->setToolTip(QStringLiteral("Your earlier sections: scores, trends, error log"));
    connect(historybutt, &QPushButton::clicked, this, &Form1::historybutt_Click);
    QWidget::setTabOrder(Command1, historybutt);
}

// In the band below the text box, which the design leaves empty; after History in the tab
// order.
void Form1::buildCurrentButtons() {
    currentAbout = makeButton(this, "currentAbout", QStringLiteral("About the Current Section"));
    place(currentAbout, 2760, 6120, 2535, 375);
    setFont(currentAbout, kFittedPoints, false);
    setBackColor(currentAbout, buttonFace());
    currentAbout->setToolTip(QStringLiteral("What the exam's current Verbal section is"));
    connect(currentAbout, &QPushButton::clicked, this, &Form1::currentAbout_Click);

    currentStart = makeButton(this, "currentStart", QStringLiteral("Start Current Section"));
    place(currentStart, 5520, 6120, 2535, 375);
    setFont(currentStart, 8.25, true);
    setBackColor(currentStart, kStartGreen);
    currentStart->setToolTip(
        QStringLiteral("23 questions in 45 minutes, with bookmarks and a review; scored 60-90"));
    connect(currentStart, &QPushButton::clicked, this, &Form1::currentStart_Click);

    QWidget::setTabOrder(historybutt, currentAbout);
    QWidget::setTabOrder(currentAbout, currentStart);
}

// ---- load and show ----

void Form1::Form_Load() {
    state::writeBuildConfiguration(m_, config_);
    if (m_.freequant == 0) hintsbutt->hide();
    m_.newline = state::kCrLf + state::kCrLf;
    showText(firstInstructions(m_.testtype, nl()));
    state::writeWeights(m_);
    m_.screenwidth = platform_.screen.widthTwips();
    hide();
    splash_ = new frmSplash(m_, platform_, [this] { showIntroScreen(); });
    splash_->ensureLoaded();
    setText(Label1, introTitle(m_.testtype, m_.testnumber));
    if (m_.testtype == 3 || m_.testtype == 4) showText(textE(nl()));
}

void Form1::showIntroScreen() {
    if (!ending()) showMaximizedForm();
}

void Form1::showEvent(QShowEvent* e) {
    Form::showEvent(e);
    if (firstShowDone_) return;
    firstShowDone_ = true;
    // The first control in tab order takes the focus and so marks the default level. The window
    // may never receive the focus (no window manager, another window in front), so the mark is
    // set here rather than waiting for it.
    medium->setFocus();
    if (medium->isChecked())
        medium_Click();
    else
        medium->setChecked(true);
}

void Form1::closeEvent(QCloseEvent* e) {
    // Closing the introduction screen ends the program.
    e->accept();
    if (ending() || isHidden()) return;
    endProgram(platform_.end);
}

// ---- texts ----

void Form1::showText(const QString& text) {
    // Every press replaces the whole text and starts it from the top.
    forceText(Text2, text);
}

void Form1::highlight(QPushButton* button) {
    for (QPushButton* b : {helpbutt, cadencerbutt, hintsbutt, currentAbout})
        setBackColor(b, b == button ? color::lightYellow : buttonFace());
}

void Form1::helpbutt_Click() {
    showText(instructions(m_.testtype, nl()));
    highlight(helpbutt);
}

void Form1::cadencerbutt_Click() {
    showText(aboutCadencer(m_.testtype, nl()));
    highlight(cadencerbutt);
}

void Form1::hintsbutt_Click() {
    showText(textH(nl()));
    highlight(hintsbutt);
}

// ---- skill level ----

void Form1::high_Click() {
    state::applySkillLevel(m_, state::SkillLevel::High);
}
void Form1::medium_Click() {
    state::applySkillLevel(m_, state::SkillLevel::Medium);
}
void Form1::low_Click() {
    state::applySkillLevel(m_, state::SkillLevel::Low);
}

void Form1::historybutt_Click() {
    if (showHistory_) showHistory_();
}

void Form1::currentAbout_Click() {
    showText(currentSectionText(nl()));
    highlight(currentAbout);
}

state::SkillLevel Form1::chosenLevel() const {
    if (high->isChecked()) return state::SkillLevel::High;
    if (low->isChecked()) return state::SkillLevel::Low;
    return state::SkillLevel::Medium;
}

void Form1::currentStart_Click() {
    if (beforeLeaving_ && !beforeLeaving_()) return;
    m_.running = 1;
    hide();
    if (showCurrentSection_) showCurrentSection_(chosenLevel());
}

// ---- start and review ----

void Form1::Command4_Click() {
    if (beforeLeaving_ && !beforeLeaving_()) return;
    m_.running = 1;
    hide();
    if (showTestScreen_) showTestScreen_();
}

void Form1::Command1_Click() {
    if (beforeLeaving_ && !beforeLeaving_()) return;
    const int answer = platform_.dialogs.message(
        this,
        QStringLiteral("Have you saved a test? Do not press 'yes' if you have not saved a test!"),
        QStringLiteral("Continue?"), Icon::Question, Buttons::YesNo);
    if (answer != kYes) return;
    const QString problem = readSavedTest_
                                ? readSavedTest_()
                                : QStringLiteral("Reviewing a saved test is not available.");
    if (!problem.isEmpty()) {
        // Nothing was read: the candidate is told why and stays on this screen.
        platform_.dialogs.message(this, problem, QStringLiteral("Review Prior Test"), Icon::Warning,
                                  Buttons::Ok);
        return;
    }
    hide();
    if (showAnswerPage_) showAnswerPage_();
}

} // namespace intro
