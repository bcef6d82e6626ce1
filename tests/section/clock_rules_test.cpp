/*
 * Tests the section clock on a bare record: updateClock derives elapsed time and the time left
 * from the start time, timeLeftCaption turns the time left into the screen caption, pauseShift and
 * detectMidnight keep elapsed right across pauses and midnight, updatePace steps the pace caption,
 * and pauseFlashCaption blinks the pause label.
 */
#include <gtest/gtest.h>

#include "state/catalogue.h"
#include "section/clock_rules.h"

using namespace section;

TEST(TimeLeftCaption, MinutesOnlyUntilTheLastFiveThenBlinking) {
    const struct {
        int timeleft;
        const char* caption;
    } cases[] = {
        {4498, " 74: 00"}, {301, " 5: 00"}, {300, " 5: 00"}, {299, " 4: 59"}, {298, " "},
        {245, " 4: 05"},   {249, " 4: 09"}, {60, " "},       {1, " 0: 01"},  {0, " "},
    };
    for (const auto& c : cases) {
        state::Module1 m;
        m.timelimit = c.timeleft;
        m.starttime = 100;
        updateClock(m, 100); // elapsed 0
        EXPECT_EQ(timeLeftCaption(m), QString::fromLatin1(c.caption)) << c.timeleft;
    }
}

TEST(SectionClock, ElapsedTimeLeftAndExpiry) {
    state::Module1 m;
    m.timelimit = 4499;
    startClock(m, 36000);
    // Time left is the limit less elapsed, rounded down: 4499 - 0.01 gives 4498, which is 74
    // minutes and 58 seconds.
    updateClock(m, 36000.01);
    EXPECT_EQ(m.timeleft.num(), 4498);
    EXPECT_EQ(m.minutesleft.num(), 74);
    EXPECT_EQ(m.secondsleft.num(), 58);
    // 4499 - 4200.5 is 298.5, rounded down to 298; that is even and below 300, so the caption is
    // blank.
    updateClock(m, 36000 + 4200.5);
    EXPECT_EQ(m.timeleft.num(), 298);
    EXPECT_EQ(timeLeftCaption(m), QStringLiteral(" "));
    updateClock(m, 36000 + 4497);
    // The section is still open at 4497 s elapsed and has expired 0.01 s later.
    EXPECT_FALSE(hasExpired(m));
    updateClock(m, 36000 + 4497.01);
    EXPECT_TRUE(hasExpired(m));
}

TEST(SectionClock, PausesAreRemovedEvenAcrossMidnight) {
    state::Module1 m;
    m.timelimit = 4499;
    startClock(m, 86000);
    updateClock(m, 86300);
    const double before = m.elapsed;
    m.pausestart = 86390;
    // The pause runs 20 s, from 86390 to 10 after midnight; pauseShift removes those 20 s, and
    // detectMidnight adds 86400 to the offset because the clock went backwards, so elapsed comes
    // out as 390 s, the time up to the pause.
    pauseShift(m, 10); // resumed 20 s later, after midnight
    detectMidnight(m, 10, 86390);
    updateClock(m, 10);
    EXPECT_DOUBLE_EQ(m.elapsed.num(), 86390 - 86000.0);
    EXPECT_GT(m.elapsed.num(), before);
    EXPECT_EQ(m.midnightoffset.num(), 86400);
}

TEST(PaceFigure, TenthsIntoTheAllotmentAndOneStepPerTick) {
    state::Module1 m;
    state::writeBuildConfiguration(m);
    state::applySkillLevel(m, state::SkillLevel::Medium); // 0, 140, 280, ...
    const struct {
        double elapsed;
        const char* caption;
    } steps[] = {
        {70, " 1 . 5"},
        {140, " 1 . 9"},    // exactly on the entry: tenths 10 shown as 9, no advance
        {140.5, " 2 . 9"},  // passes the entry: new question, old tenths
        {140.51, " 2 . 0"},
        {700, " 3 . 40"},   // held-back ticks: one step at a time, tenths above 10 not clamped
        {700, " 4 . 31"},
    };
    // The same record runs through every step, so each result depends on where the previous calls
    // left the pace figure.
    for (const auto& s : steps) {
        m.elapsed = s.elapsed;
        EXPECT_EQ(updatePace(m), QString::fromLatin1(s.caption)) << s.elapsed;
    }
}

TEST(PaceFigure, PastTheScheduleNothingBreaks) {
    state::Module1 m;
    m.pacequestion = 43; // beyond the schedule's last index: no allotment
    m.elapsed = 9000;
    EXPECT_EQ(updatePace(m), QStringLiteral(" 44 . 0"));
}

TEST(PauseLabel, BlankOnlyAtEvenWholeSeconds) {
    // The label is blank only at even whole seconds: 100 is blank, while 100.25 and 101 show the
    // text.
    EXPECT_EQ(pauseFlashCaption(100, 100), QStringLiteral(" "));
    EXPECT_EQ(pauseFlashCaption(100.25, 100.25), QStringLiteral("test is paused"));
    EXPECT_EQ(pauseFlashCaption(101, 101), QStringLiteral("test is paused"));
}
