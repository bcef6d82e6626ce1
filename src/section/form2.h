#pragma once
// The test screen: the section's main loop (a 1 ms tick), its clock, pace figure, the current
// question, answer confirmation and the screen's buttons.

#include <QButtonGroup>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <array>
#include <functional>
#include <memory>

#include "bank/bank.h"
#include "state/current_record.h"
#include "state/section_format.h"
#include "state/section_log.h"
#include "state/shared_state.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace section {

struct LayoutPlan;
class CurrentRun;
class ReviewScreen;

class Form2 : public ui::Form {
    Q_OBJECT
  public:
    Form2(state::Module1& m, ui::Platform& platform, const bank::Bank& bank,
          QWidget* parent = nullptr);
    ~Form2() override;

    // How the section's end reaches the answer page (another window).
    void setShowAnswerPage(std::function<void()> show) { showAnswerPage_ = std::move(show); }
    // Every tick sets every text again and reloads the bank, as a literal reading of the rules
    // would; only the benchmark's baseline uses it.
    void setLiteralTick(bool on) { literalTick_ = on; }
    // Where the section's pauses, help, hidden clock and early end are logged (one the screen
    // keeps for itself until told otherwise).
    void setSectionLog(state::SectionLog* log) { log_ = log ? log : &ownLog_; }
    const state::SectionLog& sectionLog() const { return *log_; }
    // Runs the current section on this run of the engine instead of the 41-question section: set
    // before the screen is first shown. It adds the Bookmark button and the review's controls.
    void setCurrentRun(CurrentRun* run);
    state::SectionFormat format() const;
    // The current section's review screen, once the review has begun.
    ReviewScreen* reviewScreen() const { return review_.get(); }

    // Handlers.
    void Timer1_Timer();
    void choice_Click(int k);
    void Nextquestion_Click();
    void pause_Click();
    void Command2_Click(); // Hide Time
    void Command1_Click(); // End Section
    void quit_Click();
    void helpbutt_Click();
    // The current section's.
    void bookmark_Click(bool on);
    void backToReview_Click();
    void openForEdit(int position); // a question opened from the review screen
    void endReview();               // End Review, answered Yes

    // Controls.
    ui::Timer* Timer1 = nullptr;
    QLabel* pauseflash = nullptr;
    QLabel* TIMELEFT = nullptr;
    QLabel* pace = nullptr;
    ui::Line* Line1 = nullptr;
    QLabel* sectionname = nullptr;
    QLabel* startlabel = nullptr;
    QLabel* Questnum = nullptr;
    QTextEdit* Questiontext = nullptr;
    QTextEdit* questiontext2 = nullptr;
    QTextEdit* rcbox = nullptr;
    std::array<QRadioButton*, 5> options{}; // a, b, C, D, E
    std::array<QTextEdit*, 5> answers{};    // answera .. answere
    std::array<QLabel*, 5> letters{};       // "A" .. "E" beside the option buttons
    QButtonGroup* choices = nullptr;
    ui::Shape* Shape1 = nullptr;
    ui::Shape* Shape2 = nullptr;
    ui::Picture* test1q9pic = nullptr;
    QPushButton* Nextquestion = nullptr;
    QPushButton* pause = nullptr;
    QPushButton* quit = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* helpbutt = nullptr;
    QPushButton* Command2 = nullptr;
    QTextEdit* Text2 = nullptr;
    // The current section's controls (none in the 41-question section).
    QPushButton* bookmark = nullptr;
    QPushButton* backToReview = nullptr;
    QLabel* editsLeft = nullptr;

  protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void buildClockAndPace();
    void buildQuestion();
    QLabel* makeLetter(int k);
    void buildButtons();
    void applyAccessibleNames();
    void nameChoice(int k, const QString& text);
    void describeClock();

    // Keys and clicks that mark a choice besides its option button.
    bool choicesTakeInput() const;
    void selectChoice(int k, Qt::FocusReason reason);
    bool moveAmongChoices(QObject* watched, const QKeyEvent* e);
    void clickOnChoice(QObject* watched, const QMouseEvent* e);

    void pauseLabelTick();
    void runningTick();
    void advanceClock();
    void newPositionShown();
    bool arrowIntoChoices(const QKeyEvent* e);
    void expire();
    void startLabelRule();
    void applyLayout(const LayoutPlan& plan);
    void placeLetters();
    void showTexts();
    void endSection();
    void clearChoices();
    void setText(QWidget* w, const QString& text);
    int box(const QString& text, const QString& title, ui::Icon icon, ui::Buttons buttons,
            ui::DefaultButton preferred = ui::DefaultButton::First);
    double reading();

    // The current section (form2_current.cpp).
    void buildCurrentControls();
    bool onReviewList() const;
    bool reviewBoxOpen() const;
    void reviewTick();
    void confirmCurrent(int position);
    void enterReview();
    void showReviewList();
    void finishEdit();
    void leaveEdit();
    void endCurrentSection();
    void endCurrent(state::CurrentEnding how);

    state::Module1& m_;
    ui::Platform& platform_;
    const bank::Bank& bank_;
    std::unique_ptr<ui::Timer> timer_;
    std::function<void()> showAnswerPage_;
    state::SectionLog ownLog_;
    state::SectionLog* log_ = &ownLog_;
    bool bankLoaded_ = false;
    bool literalTick_ = false;
    bool haveReading_ = false;
    double lastReading_ = 0;
    int tickedPosition_ = 0;            // the position the last running tick put on screen
    int pressedChoice_ = 0;             // the choice whose text a mouse button went down on
    std::array<QString, 5> namedTexts_; // the texts the option buttons are named by
    std::array<int, 3> describedClock_{-1, -1, -1}; // pace question, minutes, seconds described
    CurrentRun* current_ = nullptr;                 // the current section's engine run, if any
    std::unique_ptr<ReviewScreen> review_;
    int editing_ = 0;     // the position opened from the review, 0 on the list or before it
    int pendingEdit_ = 0; // the choice marked on the opened position
};

} // namespace section
