#include <gtest/gtest.h>

#include "ui/real_platform.h"

using namespace ui;

TEST(RealClock, FollowsTheMonotonicSourceNotTheWallClock) {
    double wall = 3600;  // 01:00
    double mono = 500;
    RealClock clock([&] { return wall; }, [&] { return mono; });
    EXPECT_FLOAT_EQ(clock.secondsSinceMidnight(), 3600);
    mono += 90;
    wall -= 3600; // the computer's clock is set back an hour
    EXPECT_FLOAT_EQ(clock.secondsSinceMidnight(), 3690);
    mono += 86400 - 3690 + 5; // past midnight
    EXPECT_FLOAT_EQ(clock.secondsSinceMidnight(), 5);
}

TEST(RealClock, ASuspendedMachineMovesTheReadingForwardOnly) {
    double mono = 0;
    RealClock clock([] { return 86000.0; }, [&] { return mono; });
    mono = 600; // ten minutes asleep
    EXPECT_FLOAT_EQ(clock.secondsSinceMidnight(), 200);
    mono = -5; // a source going backwards never moves the reading before its start
    EXPECT_FLOAT_EQ(clock.secondsSinceMidnight(), 86000);
}
