#include "practice_history.h"

#include "attempt_reader.h"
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
    sightings_.reset();
    const Outcome o = store_.open();
    if (!o.ok()) tell(o, action, parent);
    return store_.isOpen();
}

QString PracticeHistory::problemText(const Outcome& o, Action action) const {
    return problemMessage(o, store_.path(), action);
}

void PracticeHistory::tell(const Outcome& o, Action action, QWidget* parent) {
    if (o.ok()) return;
    lastProblem_ = o;
    if (!told_.insert(o.problem).second) return;
    dialogs_.message(parent, problemText(o, action), kMessageTitle, ui::Icon::Warning,
                     ui::Buttons::Ok);
}

qint64 PracticeHistory::record(const report::FinishedSection& s, QWidget* parent) {
    if (!ensureOpen(Action::Record, parent)) return 0;
    Recorded r = recordAttempt(store_, s);
    // Damage shows when writing (the check before the first write, or the write itself): the
    // file is moved aside, and the section goes into the new one.
    if (r.outcome.problem == Problem::Damaged) {
        afterDamage(r.outcome, Action::Record, parent);
        if (store_.isOpen()) r = recordAttempt(store_, s);
    }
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
    tell(store_.restartAfterDamage(found.detail), action, parent);
    if (window_) window_->refresh();
}

qint64 PracticeHistory::attemptOf(const report::FinishedSection& s) {
    if (!ensureOpen(Action::Open)) return 0;
    return history::attemptOf(store_.db(), s);
}

QString PracticeHistory::seenBefore(int id, qint64 before) {
    if (!store_.isOpen()) return {};
    if (!sightings_) sightings_ = std::make_unique<Sightings>(store_.db());
    const auto sighting = sightings_->last(id, before);
    return sighting ? seenBeforeLine(*sighting) : QString();
}

std::function<QString(int)> PracticeHistory::seenBeforeFunction(qint64 before) {
    return [this, before](int id) { return seenBefore(id, before); };
}

std::function<QString(int)> PracticeHistory::seenBeforeFor(const report::FinishedSection& s) {
    const qint64 id = attemptOf(s);
    return seenBeforeFunction(id > 0 ? id : kAfterEveryAttempt);
}

std::set<int> PracticeHistory::questionsMetBefore() {
    if (!ensureOpen(Action::Open)) return {};
    return questionsMet(store_.db());
}

void PracticeHistory::showWindow() {
    ensureOpen(Action::Open);
    if (!window_) {
        window_ = std::make_unique<HistoryWindow>(*this);
        window_->setShowReport(showReport_);
    }
    window_->refresh();
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void PracticeHistory::closeWindow() {
    if (window_) window_->close();
}

void PracticeHistory::setShowReport(std::function<void(const report::FinishedSection&)> show) {
    showReport_ = std::move(show);
    if (window_) window_->setShowReport(showReport_);
}

} // namespace history
