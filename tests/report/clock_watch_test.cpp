// What two readings of the machine's clocks tell: a sleep, a clock set to another time, or
// nothing beyond drift.
#include <gtest/gtest.h>

#include "section/clock_watcher.h"

// The wall reading comes first; of the other two readings, only the third keeps counting through a
// sleep.
TEST(ClockWatch, SleepAndClockChangesBetweenTwoPresses) {
    using K = state::ClockIrregularity;
    const ui::ClockReadings before{1.7e9, 1000, 1000};
    const struct {
        const char* name;
        ui::ClockReadings after;
        std::optional<K::Kind> kind;
        double seconds;
    } cases[] = {
        {"ordinary minute", {1.7e9 + 60, 1060, 1060}, std::nullopt, 0},
        {"network time drift", {1.7e9 + 63, 1060, 1060}, std::nullopt, 0},
        {"slept ten minutes", {1.7e9 + 660, 1060, 1660}, K::Slept, 600},
        {"clock set forward an hour", {1.7e9 + 3660, 1060, 1060}, K::ClockMoved, 3600},
        {"clock set back an hour", {1.7e9 - 3540, 1060, 1060}, K::ClockMoved, 3600},
    };
    for (const auto& c : cases) {
        // A sleep is the third reading's 600-second lead over the second. A clock move is the
        // wall's change against the 60 seconds elapsed: +3660 or -3540 both give 3600. A 3-second
        // gap is only drift. Position 7 is passed back unchanged.
        const auto seen = section::irregularityBetween(before, c.after, 7);
        ASSERT_EQ(seen.has_value(), c.kind.has_value()) << c.name;
        if (!seen) continue;
        EXPECT_EQ(seen->kind, *c.kind) << c.name;
        EXPECT_DOUBLE_EQ(seen->seconds, c.seconds) << c.name;
        EXPECT_EQ(seen->position, 7);
    }
}
