#pragma once
// Notices, at the candidate's presses on the test screen, that the computer's clock was set to
// another time or the machine slept since the last press, and logs it with the position on
// screen. It reads the clocks only on a press, so the tick stays as it is.

#include <QObject>
#include <functional>
#include <optional>

#include "state/section_log.h"
#include "ui/clock_watch.h"

class QWidget;

namespace section {

// What happened between two readings, if anything beyond a few seconds of drift.
std::optional<state::ClockIrregularity>
irregularityBetween(const ui::ClockReadings& before, const ui::ClockReadings& after, int position);

class ClockWatcher : public QObject {
  public:
    ClockWatcher(ui::ClockWatch& clocks, state::SectionLog& log, std::function<int()> position);
    // Watches the presses on a window and on every control of it, from now.
    void watch(QWidget* window);
    // Compares the clocks with the last reading and logs what changed.
    void sample();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    ui::ClockWatch& clocks_;
    state::SectionLog& log_;
    std::function<int()> position_;
    std::optional<ui::ClockReadings> last_;
};

} // namespace section
