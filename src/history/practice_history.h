#pragma once
// The practice history as the rest of the program sees it: record a finished live section, say
// whether a question was seen before, open the history window. A fault of the file is told to the
// candidate once, in one message naming the file and the problem, and never stops anything else.

#include <QDateTime>
#include <QString>
#include <functional>
#include <memory>
#include <set>
#include <vector>

#include "problem.h"
#include "report/finished_section.h"
#include "store.h"
#include "ui/platform.h"

class QWidget;

namespace history {

class AttemptView;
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
    // A reviewed saved test keeps no level: the attempt it was saved from knows the one chosen.
    void takeLevelFromHistory(report::FinishedSection& s);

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
    // The window of one attempt: the one open for it, raised, else a new one; null when the
    // attempt cannot be read. One window per attempt, so no window saves over another's edits.
    AttemptView* openAttempt(qint64 id);
    // The attempt windows open now.
    std::vector<AttemptView*> attemptWindows() const;

    // While a section runs, nothing of earlier attempts is on screen: the history window and
    // every attempt window are closed, and none opens until the section is over.
    void closeForSection();
    void sectionOver() { sectionRunning_ = false; }
    bool sectionRunning() const { return sectionRunning_; }
    // Opening an attempt's study report; the window offers it only once this is set.
    void setShowReport(std::function<void(const report::FinishedSection&)> show);

    // For the window: the store, opened if it can be, and the outcome of the last failure.
    bool ensureOpen(Action action, QWidget* parent = nullptr);
    Store& store() { return store_; }
    const Outcome& lastProblem() const { return lastProblem_; }
    QString problemText(const Outcome& o, Action action) const;
    // Tells the candidate about a fault: one that lost something (a section not recorded, an
    // error-log change not saved) every time, one met on opening once per kind in a run.
    void tell(const Outcome& o, Action action, QWidget* parent = nullptr);
    ui::Dialogs& dialogs() { return dialogs_; }

  private:
    void afterDamage(const Outcome& found, Action action, QWidget* parent);
    // The file was moved aside: the windows of its attempts keep showing them, read-only.
    void followMovedFile(const Outcome& moved);

    Store store_;
    ui::Dialogs& dialogs_;
    std::set<Problem> told_;
    Outcome lastProblem_;
    std::unique_ptr<Sightings> sightings_; // prepared while the file is open
    std::unique_ptr<HistoryWindow> window_;
    std::function<void(const report::FinishedSection&)> showReport_;
    bool sectionRunning_ = false;
};

} // namespace history
