#pragma once
// The review screen of a current section ("Question Review & Edit"): once the last question is
// answered and while time remains, the candidate sees the 23 questions (number, kind, bookmark,
// answer), opens one on the test screen to change its answer, and ends the review. A window of
// Qt layouts and standard widgets; the test screen keeps the clock and decides what an opened
// question may do.

#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QWidget>
#include <vector>

#include "review_rows.h"
#include "ui/platform.h"

namespace section {

class ReviewScreen : public QWidget {
    Q_OBJECT
  public:
    explicit ReviewScreen(ui::Dialogs& dialogs, QWidget* parent = nullptr);

    // The rows as they stand, the edits left, and the row to stand on (a position).
    void showRows(const std::vector<ReviewRow>& rows, int editsLeft, int current);
    void showTimeLeft(int minutesLeft, int secondsLeft);
    // True while the End Review question is open: the section's clock stands aside meanwhile.
    bool boxOpen() const { return boxesOpen_ > 0; }

    // Handlers.
    void open_Click();      // the row's question on the test screen
    void endReview_Click(); // asks first; No is the default

    // Controls.
    QLabel* title = nullptr;
    QLabel* heading = nullptr;
    QLabel* editsLeft = nullptr;
    QLabel* timeLeft = nullptr;
    QTreeWidget* list = nullptr;
    QPushButton* openButton = nullptr;
    QPushButton* endButton = nullptr;

  signals:
    void openRequested(int position);
    void endRequested();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void buildList();
    void fitColumns();

    ui::Dialogs& dialogs_;
    QWidget* page_ = nullptr;
    int boxesOpen_ = 0;
    int shownMinutes_ = -1, shownSeconds_ = -1;
};

} // namespace section
