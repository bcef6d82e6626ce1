#pragma once
// The machine's clocks read at one moment: the wall clock, a clock that stops while the machine
// sleeps and one that does not. Two readings tell whether the computer's clock was set to another
// time, or the machine slept, between them. Read at the candidate's presses, never in the tick.

namespace ui {

struct ClockReadings {
    double wall = 0;      // seconds since the epoch, as the computer's clock says
    double awake = 0;     // seconds the machine has run, sleep not counted
    double sinceBoot = 0; // seconds since start-up, sleep counted
};

class ClockWatch {
  public:
    virtual ~ClockWatch() = default;
    virtual ClockReadings read() = 0;
};

// CLOCK_REALTIME, CLOCK_MONOTONIC and CLOCK_BOOTTIME.
class SystemClockWatch : public ClockWatch {
  public:
    ClockReadings read() override;
};

} // namespace ui
