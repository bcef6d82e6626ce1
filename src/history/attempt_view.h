#pragma once
// The window of one attempt: what it was, its answer table, and the error log of its missed
// questions, which the candidate tags and annotates here.

#include <QWidget>
#include <functional>

#include "report/finished_section.h"

class QLabel;
class QPushButton;
class QTableView;

namespace history {

class AnswersModel;
class PracticeHistory;
struct ErrorEntry;

class AttemptView : public QWidget {
    Q_OBJECT
  public:
    AttemptView(PracticeHistory& history, qint64 attempt, report::FinishedSection section,
                QWidget* parent = nullptr);
    void setShowReport(std::function<void(const report::FinishedSection&)> show);
    // The history file it was read from was found damaged and moved aside (to `movedTo`): its
    // attempt is still shown, but its error log can no longer be changed.
    void fileMovedAside(const QString& movedTo);

    qint64 attempt() const { return attempt_; }
    AnswersModel* model() const { return model_; }
    QTableView* table = nullptr;
    QLabel* headline = nullptr;
    QLabel* status = nullptr;
    QPushButton* reportButton = nullptr;
    QPushButton* closeButton = nullptr;

  private:
    void buildTable();
    void buildButtons();
    bool save(const ErrorEntry& entry);
    void stopEditing(const QString& why);

    PracticeHistory& history_;
    qint64 attempt_;
    report::FinishedSection section_;
    AnswersModel* model_ = nullptr;
    std::function<void(const report::FinishedSection&)> showReport_;
};

} // namespace history
