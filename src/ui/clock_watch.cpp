#include "clock_watch.h"

#include <ctime>

namespace ui {

namespace {
double secondsOf(clockid_t id) {
    timespec t{};
    if (clock_gettime(id, &t) != 0) return 0;
    return static_cast<double>(t.tv_sec) + t.tv_nsec / 1e9;
}
} // namespace

ClockReadings SystemClockWatch::read() {
#ifdef CLOCK_BOOTTIME
    const clockid_t boot = CLOCK_BOOTTIME;
#else
    const clockid_t boot = CLOCK_MONOTONIC; // no sleep is seen where sleep is not counted apart
#endif
    return {secondsOf(CLOCK_REALTIME), secondsOf(CLOCK_MONOTONIC), secondsOf(boot)};
}

} // namespace ui
