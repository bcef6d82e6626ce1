#pragma once
// The introduction screen: loaded first at start-up (configuration, first text, weights, screen
// width, splash window), then shown when the splash window goes. The candidate reads the three
// texts, picks a skill level for the pacing aid, starts the section or reviews a saved test.

#include <QButtonGroup>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTextEdit>
#include <functional>

#include "state/catalogue.h"
#include "state/shared_state.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace intro {

class frmSplash;

class Form1 : public ui::Form {
    Q_OBJECT
  public:
    Form1(state::Module1& m, ui::Platform& platform, state::BuildConfig config = state::kThisBuild,
          QWidget* parent = nullptr);
    ~Form1() override;

    // How this screen reaches the other windows.
    // Asked before the candidate leaves this screen for a section or a review; false keeps the
    // candidate here (the program is ending).
    void setBeforeLeaving(std::function<bool()> ask) { beforeLeaving_ = std::move(ask); }
    void setShowTestScreen(std::function<void()> show) { showTestScreen_ = std::move(show); }
    // Reads the saved test into the record and loads the bank: an empty text on success, else
    // what the candidate is told.
    void setReadSavedTest(std::function<QString()> read) { readSavedTest_ = std::move(read); }
    void setShowAnswerPage(std::function<void()> show) { showAnswerPage_ = std::move(show); }
    // The practice history window (beyond the introduction screen's own controls).
    void setShowHistory(std::function<void()> show) { showHistory_ = std::move(show); }
    // Starts the current section at the skill level chosen on this screen.
    void setShowCurrentSection(std::function<void(state::SkillLevel)> show) {
        showCurrentSection_ = std::move(show);
    }
    // The skill level the options mark.
    state::SkillLevel chosenLevel() const;

    // Shows the screen maximised (the splash window calls this when it goes).
    void showIntroScreen();
    // Ends the program from this screen (the bank is damaged): the screen is not shown again,
    // even by the splash window that a closing program closes.
    void endRun() { endProgram(platform_.end); }

    // Handlers.
    void helpbutt_Click();
    void cadencerbutt_Click();
    void hintsbutt_Click();
    void Command4_Click(); // Press to Start
    void Command1_Click(); // Review Prior Test
    void high_Click();
    void medium_Click();
    void low_Click();
    void historybutt_Click();
    void currentAbout_Click();
    void currentStart_Click();

    frmSplash* splash() const; // while it is loaded

    // Controls.
    QLabel* Label1 = nullptr;
    QPushButton* helpbutt = nullptr;
    QPushButton* cadencerbutt = nullptr;
    QPushButton* hintsbutt = nullptr;
    QPushButton* Command4 = nullptr;
    QPushButton* Command1 = nullptr;
    QLabel* Label3 = nullptr;
    QRadioButton* high = nullptr;
    QRadioButton* medium = nullptr;
    QRadioButton* low = nullptr;
    QButtonGroup* levels = nullptr;
    QTextEdit* Text2 = nullptr;
    QPushButton* historybutt = nullptr; // beside the design's controls, covering none of them
    // The current section: its text and its start, below the text box, covering nothing.
    QPushButton* currentAbout = nullptr;
    QPushButton* currentStart = nullptr;

    // The system's button-face colour, worn by the text buttons that are not highlighted.
    static std::uint32_t buttonFace();

  protected:
    void Form_Load() override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;

  private:
    void buildTitleAndTexts();
    void buildCommands();
    void buildLevels();
    void setTabOrder();
    void buildHistoryButton();
    void buildCurrentButtons();
    void highlight(QPushButton* button);
    void showText(const QString& text);
    QString nl() const { return m_.newline.text(); }

    state::Module1& m_;
    ui::Platform& platform_;
    state::BuildConfig config_;
    QPointer<frmSplash> splash_;
    std::function<bool()> beforeLeaving_;
    std::function<void()> showTestScreen_;
    std::function<QString()> readSavedTest_;
    std::function<void()> showAnswerPage_;
    std::function<void()> showHistory_;
    std::function<void(state::SkillLevel)> showCurrentSection_;
    bool firstShowDone_ = false;
};

} // namespace intro
