/*
 * Spots sleep and wall-clock changes between the candidate's presses. watch filters a window and
 * the children it has at that moment, and takes a first reading. Each later mouse or key press
 * calls sample, which compares against the previous reading, logs what it finds at the current
 * position and keeps the new reading.
 */
#include "clock_watcher.h"

#include <QEvent>
#include <QWidget>
#include <cmath>

namespace section {

namespace {
// Clock corrections by the network time service stay well under this.
constexpr double kNoticeable = 5;
} // namespace

std::optional<state::ClockIrregularity>
irregularityBetween(const ui::ClockReadings& before, const ui::ClockReadings& after, int position) {
    const double passed = after.sinceBoot - before.sinceBoot;
    // Time since boot that was not awake time: 100 s since boot with 30 s awake is 70 s asleep.
    const double asleep = passed - (after.awake - before.awake);
    if (asleep > kNoticeable)
        return state::ClockIrregularity{state::ClockIrregularity::Slept, position, asleep};
    // Checked only when no sleep was found, so one gap is logged once.
    const double moved = (after.wall - before.wall) - passed;
    if (std::abs(moved) > kNoticeable)
        return state::ClockIrregularity{state::ClockIrregularity::ClockMoved, position,
                                        std::abs(moved)};
    return std::nullopt;
}

ClockWatcher::ClockWatcher(ui::ClockWatch& clocks, state::SectionLog& log,
                           std::function<int()> position)
    : clocks_(clocks), log_(log), position_(std::move(position)) {}

void ClockWatcher::watch(QWidget* window) {
    window->installEventFilter(this);
    for (QWidget* w : window->findChildren<QWidget*>())
        w->installEventFilter(this);
    last_ = clocks_.read();
}

void ClockWatcher::sample() {
    const ui::ClockReadings now = clocks_.read();
    if (last_)
        if (const auto irregularity = irregularityBetween(*last_, now, position_()))
            log_.addIrregularity(*irregularity);
    last_ = now;
}

bool ClockWatcher::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::KeyPress) sample();
    // The press goes on to its control; sampling never consumes it.
    return QObject::eventFilter(watched, event);
}

} // namespace section
