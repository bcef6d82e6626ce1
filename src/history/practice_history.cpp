/*
 * Connects the rest of the program to the history store and keeps every file fault from stopping
 * anything else. Each fault becomes one message through tell, which remembers the kinds already
 * told. Damage met while writing moves the file aside through the store, and any open attempt
 * windows are pointed at the moved file. The history window is made on the first showWindow, and
 * attempt windows are its direct children, so they are found by searching it. The seen-before
 * lookup object is tied to the open connection and is dropped whenever that connection changes.
 */
#include "practice_history.h"

#include "attempt_reader.h"
#include "attempt_view.h"
#include "attempt_writer.h"
#include "error_log.h"
#include "history_window.h"
#include "seen_before.h"

namespace history {

PracticeHistory::PracticeHistory(const QString& path, ui::Dialogs& dialogs, int waitMs)
    : store_(path, waitMs), dialogs_(dialogs) {}

PracticeHistory::~PracticeHistory() = default;

bool PracticeHistory::ensureOpen(Action action, QWidget* parent) {
    if (store_.isOpen()) return true;
    // The old lookup's prepared statement belonged to the connection being replaced; it is rebuilt
    // on the next seenBefore.
    sightings_.reset();
    const Outcome o = store_.open();
    if (o.problem == Problem::Damaged) followMovedFile(o);
    // A newer file opens read-only: a write to it is refused, and the refusal is what is told.
    const bool toldByTheWrite = o.problem == Problem::NewerSchema && action != Action::Open;
    if (!o.ok() && !toldByTheWrite) tell(o, action, parent);
    return store_.isOpen();
}

QString PracticeHistory::problemText(const Outcome& o, Action action) const {
    return problemMessage(o, store_.path(), action);
}

void PracticeHistory::tell(const Outcome& o, Action action, QWidget* parent) {
    if (o.ok()) return;
    lastProblem_ = o;
    // `second` is true only the first time a kind is inserted. A fault met on opening is shown
    // once per kind in a run, while a Record or SaveErrorLog fault, which lost something, is shown
    // every time.
    const bool firstOfItsKind = told_.insert(o.problem).second;
    if (action == Action::Open && !firstOfItsKind) return;
    dialogs_.message(parent, problemText(o, action), kMessageTitle, ui::Icon::Warning,
                     ui::Buttons::Ok);
}

qint64 PracticeHistory::record(const report::FinishedSection& s, QWidget* parent) {
    if (!ensureOpen(Action::Record, parent)) return 0;
    // If the store reports damage, it is restarted and the section is recorded once more in the
    // new file. A second failure is told, not retried.
    Recorded r = recordAttempt(store_, s);
    // Damage shows when writing (the check before the first write, or the write itself): the
    // file is moved aside, and the section goes into the new one.
    if (r.outcome.problem == Problem::Damaged) {
        afterDamage(r.outcome, Action::Record, parent);
        if (store_.isOpen()) r = recordAttempt(store_, s);
    }
    // tell returns at once on success, so this shows a message only when the final attempt failed.
    tell(r.outcome, Action::Record, parent);
    if (window_) window_->refresh();
    return r.id;
}

bool PracticeHistory::saveErrorEntry(qint64 attempt, const ErrorEntry& entry, QWidget* parent) {
    const Outcome o = history::saveErrorEntry(store_, attempt, entry);
    if (o.ok()) return true;
    // The attempt was in the damaged file, not in the new one: nothing is written again.
    if (o.problem == Problem::Damaged)
        afterDamage(o, Action::SaveErrorLog, parent);
    else
        tell(o, Action::SaveErrorLog, parent);
    return false;
}

void PracticeHistory::afterDamage(const Outcome& found, Action action, QWidget* parent) {
    sightings_.reset(); // its statement belongs to the connection about to close
    // The message comes from the restart's outcome, which carries where the damaged file went,
    // rather than from the fault that was found.
    const Outcome restarted = store_.restartAfterDamage(found.detail);
    if (restarted.problem == Problem::Damaged) followMovedFile(restarted);
    tell(restarted, action, parent);
    if (window_) window_->refresh();
}

void PracticeHistory::followMovedFile(const Outcome& moved) {
    for (AttemptView* view : attemptWindows())
        view->fileMovedAside(moved.movedTo);
}

qint64 PracticeHistory::attemptOf(const report::FinishedSection& s) {
    if (!ensureOpen(Action::Open)) return 0;
    return history::attemptOf(store_.db(), s);
}

void PracticeHistory::takeLevelFromHistory(report::FinishedSection& s) {
    // A level already chosen is kept. Otherwise the stored attempt's level is taken only if that
    // attempt's level was itself chosen.
    if (s.levelChosen) return;
    const qint64 id = attemptOf(s);
    if (id <= 0) return;
    if (const auto stored = readAttempt(store_.db(), id); stored && stored->levelChosen) {
        s.level = stored->level;
        s.levelChosen = true;
    }
}

QString PracticeHistory::seenBefore(int id, qint64 before) {
    if (!store_.isOpen()) return {};
    // Built lazily on the first call after the file is open, and reused until the connection
    // changes.
    if (!sightings_) sightings_ = std::make_unique<Sightings>(store_.db());
    const auto sighting = sightings_->last(id, before);
    return sighting ? seenBeforeLine(*sighting) : QString();
}

std::function<QString(int)> PracticeHistory::seenBeforeFunction(qint64 before) {
    // The function captures `this`, so it must not outlive this object.
    return [this, before](int id) { return seenBefore(id, before); };
}

std::function<QString(int)> PracticeHistory::seenBeforeFor(const report::FinishedSection& s) {
    const qint64 id = attemptOf(s);
    // A section not in the history (id 0) is compared against every recorded attempt.
    return seenBeforeFunction(id > 0 ? id : kAfterEveryAttempt);
}

std::set<int> PracticeHistory::questionsMetBefore() {
    if (!ensureOpen(Action::Open)) return {};
    return questionsMet(store_.db());
}

void PracticeHistory::showWindow() {
    // While a section runs, the window stays closed even when asked for.
    if (sectionRunning_) return;
    ensureOpen(Action::Open);
    if (!window_) {
        // Made once and kept; later calls only refresh and raise it.
        window_ = std::make_unique<HistoryWindow>(*this);
        window_->setShowReport(showReport_);
    }
    window_->refresh();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void PracticeHistory::closeForSection() {
    sectionRunning_ = true;
    for (AttemptView* view : attemptWindows())
        view->close();
    closeWindow();
}

void PracticeHistory::closeWindow() {
    if (window_) window_->close();
}

std::vector<AttemptView*> PracticeHistory::attemptWindows() const {
    std::vector<AttemptView*> open;
    if (!window_) return open;
    // A closed one lingers until it is deleted, hidden.
    for (AttemptView* view : window_->findChildren<AttemptView*>(Qt::FindDirectChildrenOnly))
        if (view->isVisible()) open.push_back(view);
    return open;
}

AttemptView* PracticeHistory::openAttempt(qint64 id) {
    // Attempt windows are children of the history window, so none opens without it, while a
    // section runs, or while the store is closed.
    if (sectionRunning_ || !window_ || !store_.isOpen()) return nullptr;
    for (AttemptView* view : attemptWindows()) {
        if (view->attempt() != id) continue;
        view->raise();
        view->activateWindow();
        return view;
    }
    const auto section = readAttempt(store_.db(), id);
    if (!section) return nullptr;
    // Parenting to the history window is what lets attemptWindows find it, and deletes it with
    // that window.
    auto* view = new AttemptView(*this, id, *section, window_.get());
    view->setShowReport(showReport_);
    view->show();
    return view;
}

void PracticeHistory::setShowReport(std::function<void(const report::FinishedSection&)> show) {
    showReport_ = std::move(show);
    // Passed on to the window and every open attempt window, so ones made before this call also
    // offer the report.
    if (window_) window_->setShowReport(showReport_);
    for (AttemptView* view : attemptWindows())
        view->setShowReport(showReport_);
}

} // namespace history
