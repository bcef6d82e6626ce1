#pragma once
// The practice history as the rest of the program sees it: record a finished live section, say
// whether a question was seen before, open the history window. A fault of the file is told to the
// candidate once, in one message naming the file and the problem, and never stops anything else.

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <set>

#include "problem.h"
#include "report/finished_section.h"
#include "store.h"
#include "ui/platform.h"

class QWidget;

namespace history {

class HistoryWindow;
class Sightings;
struct ErrorEntry;

class PracticeHistory {
  public:
    PracticeHistory(const QString& path, ui::Dialogs& dialogs, int waitMs = Store::kDefaultWaitMs);
    ~PracticeHistory();

    // Adds a finished live section: the new attempt's id, or 0 when it could not be added (a
    // message over `parent` says why).
    qint64 record(const report::FinishedSection& s, QWidget* parent = nullptr);
    // The attempt a section was recorded as (a reviewed saved test's, one opened from the
    // history), or 0 when it is not in the history.
    qint64 attemptOf(const report::FinishedSection& s);

    // "Seen on ...: you answered B (wrong)" for question `id`, from attempts recorded before
    // attempt `before` (kAfterEveryAttempt for all of them); empty when it was not seen or the
    // history is not open. Never opens the file itself: that would hold up the caller.
    QString seenBefore(int id, qint64 before);
    std::function<QString(int)> seenBeforeFunction(qint64 before);
    // The same for the attempts before a given section (all of them if it is not in the
    // history): what its study report shows.
    std::function<QString(int)> seenBeforeFor(const report::FinishedSection& s);
    // The ids of the questions met in every attempt recorded: the current section's engine
    // takes them only where no unseen question fits. Empty when the history cannot be opened.
    std::set<int> questionsMetBefore();

    // Keeps one position's error-log tags and note; false (the candidate told) when it could not.
    bool saveErrorEntry(qint64 attempt, const ErrorEntry& entry, QWidget* parent);

    // The history window, made when first shown.
    void showWindow();
    void closeWindow();
    HistoryWindow* window() const { return window_.get(); }
    // Opening an attempt's study report; the window offers it only once this is set.
    void setShowReport(std::function<void(const report::FinishedSection&)> show);

    // For the window: the store, opened if it can be, and the outcome of the last failure.
    bool ensureOpen(Action action, QWidget* parent = nullptr);
    Store& store() { return store_; }
    const Outcome& lastProblem() const { return lastProblem_; }
    QString problemText(const Outcome& o, Action action) const;
    // Tells the candidate about a fault, once per kind of fault in a run.
    void tell(const Outcome& o, Action action, QWidget* parent = nullptr);
    ui::Dialogs& dialogs() { return dialogs_; }

  private:
    void afterDamage(const Outcome& found, Action action, QWidget* parent);

    Store store_;
    ui::Dialogs& dialogs_;
    std::set<Problem> told_;
    Outcome lastProblem_;
    std::unique_ptr<Sightings> sightings_; // prepared while the file is open
    std::unique_ptr<HistoryWindow> window_;
    std::function<void(const report::FinishedSection&)> showReport_;
};

} // namespace history
