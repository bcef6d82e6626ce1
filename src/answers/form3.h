#pragma once
// The answer page: one row per position with the candidate's answer, the right answer, the time
// and pacing figure and an explanation button; the score texts; the explanation and help areas;
// and the page's commands (help, save, print, quit).

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTextEdit>
#include <array>
#include <functional>

#include "answer_help.h"
#include "bank/bank.h"
#include "saved/saved_file_format.h"
#include "scoring.h"
#include "state/current_record.h"
#include "state/shared_state.h"
#include "ui/controls.h"
#include "ui/form.h"
#include "ui/platform.h"

namespace answers {

class Form3 : public ui::Form {
    Q_OBJECT
  public:
    Form3(state::Module1& m, ui::Platform& platform, const bank::Bank& bank,
          QWidget* parent = nullptr);

    // How "Print Text Area" reaches the print screen (another window), after it has set
    // printtext.
    void setShowPrintScreen(std::function<void()> show) { showPrintScreen_ = std::move(show); }
    // How "Study Report" opens the report (another window). The button shows once this is set.
    void setShowStudyReport(std::function<void()> show);
    // How Save Test puts the bytes into the file; tests put in one that fails part-way.
    void setFileWriter(saved::WriteBytes write) { writeBytes_ = std::move(write); }
    // A line shown under the text area with a question's explanation, by question id (the
    // practice history's "Seen on ..."), never inside the explanation text; nothing is shown
    // where it gives an empty text.
    void setExplanationNote(std::function<QString(int id)> note) { note_ = std::move(note); }
    // Shows a current section (its 23 rows, its score and band) from this record, kept by the
    // caller; set before the page is first shown. Save Test then writes its own file.
    void setCurrentSection(const state::CurrentRecord* record) { current_ = record; }

    // Handlers.
    void Command1_Click(); // Quit
    void Command2_Click(); // help toggle
    void Command3_Click(); // Save Test
    void Command4_Click(); // Print Text Area
    void Command5_Click(); // Print Screen
    void getmore_Click();
    void exp_Click(int position); // exp1 .. exp41

    // One row of the table, addressed by its position.
    struct Row {
        QLabel* number = nullptr;
        QLineEdit* ans = nullptr;  // Yr
        QLineEdit* rans = nullptr; // Ri
        QLineEdit* sec = nullptr;  // Ti and TC
        QPushButton* exp = nullptr;
    };
    std::array<Row, kMaxPositions + 1> rows{}; // index = position; 0 unused

    // Controls.
    QLabel* Label44 = nullptr;
    ui::Line* Line3 = nullptr;
    QTextEdit* Text1 = nullptr;
    QLabel* scoretext = nullptr;
    QPushButton* getmore = nullptr;
    QPushButton* Command2 = nullptr;
    QPushButton* Command5 = nullptr;
    QPushButton* Command3 = nullptr;
    QPushButton* Command1 = nullptr;
    QPushButton* Command4 = nullptr;
    QTextEdit* expq = nullptr;
    QTextEdit* Text2 = nullptr;
    ui::Shape* Shape1 = nullptr;
    ui::Shape* Shape2 = nullptr;
    ui::Picture* test1q9pic = nullptr;
    QPushButton* studyReport = nullptr; // beyond the page's design: the study report
    QLabel* seenBefore = nullptr;       // beyond the page's design: the explanation's note

  protected:
    void Form_Load() override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void buildFigure();
    void buildTable();
    void buildRow(int position);
    void buildScoreArea();
    void buildButtons();
    void buildTextAreas();
    void buildStudyReportButton();
    void buildSeenBeforeLine();
    void showSeenBefore();

    void applyResourcesButton();
    void applyNarrowRule();
    void hideRowsAfterSection();
    void fillTable();
    void markWrong(const WrongPositions& wrong);
    void describeRows(const WrongPositions& wrong);
    void makeTabStop(int position);
    bool moveInTable(int from, int key);
    void showScores();

    void toggleHelp(HelpWording wording);
    void switchHelpOn(HelpWording wording);
    void switchHelpOff();
    void closeHelpForExplanation();

    void openPage(const QUrl& url);
    int box(const QString& text, const QString& title, ui::Icon icon, ui::Buttons buttons,
            ui::DefaultButton preferred = ui::DefaultButton::First);

    state::Module1& m_;
    ui::Platform& platform_;
    const bank::Bank& bank_;
    std::function<void()> showPrintScreen_;
    std::function<void()> showStudyReport_;
    int tabStopRow_ = 1; // the row whose explanation button Tab reaches
    saved::WriteBytes writeBytes_ = saved::writeWhole;
    std::function<QString(int)> note_;
    const state::CurrentRecord* current_ = nullptr;
    QString seenLine_; // the note of the explanation in the text area
};

} // namespace answers
