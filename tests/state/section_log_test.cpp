/*
 * Checks how SectionLog records interruptions and how judgeValidity turns a log into a verdict.
 * open and close pair up per kind, and span lengths come from the clock readings, taken as seconds
 * since midnight. closeAll ends every open span at one reading. judgeValidity reads pauses, help,
 * an early end and clock irregularities as making a section not comparable, while a hidden clock
 * only adds a note. A log never started reads as not recorded.
 */
#include <gtest/gtest.h>
#include <functional>

#include "state/section_log.h"

using state::Interruption;
using state::SectionLog;

TEST(SectionLog, SpansMeasureTheComputersClockAcrossMidnight) {
    SectionLog log;
    // The arguments are kind, question position, section time and clock reading; opening at 86390
    // and closing at 20 spans midnight, giving 30 seconds.
    log.open(Interruption::Pause, 3, 200, 86390);
    log.open(Interruption::Pause, 3, 200, 86395); // a second open of the same kind is ignored
    log.close(Interruption::Pause, 20);
    ASSERT_EQ(log.spans().size(), 1u);
    EXPECT_EQ(log.spans()[0].position, 3);
    EXPECT_DOUBLE_EQ(log.spans()[0].at, 200);
    EXPECT_DOUBLE_EQ(log.spans()[0].seconds, 30);
    log.close(Interruption::Pause, 50); // nothing open: nothing changes
    EXPECT_DOUBLE_EQ(log.totalSeconds(Interruption::Pause), 30);

    log.open(Interruption::HiddenClock, 5, 400, 1000);
    log.open(Interruption::Help, 6, 450, 1050);
    // One reading closes both kinds: 1100 - 1000 gives 100 seconds hidden and 1100 - 1050 gives 50
    // of help.
    log.closeAll(1100);
    EXPECT_FALSE(log.isOpen(Interruption::HiddenClock));
    EXPECT_DOUBLE_EQ(log.totalSeconds(Interruption::HiddenClock), 100);
    EXPECT_DOUBLE_EQ(log.totalSeconds(Interruption::Help), 50);
}

TEST(SectionLog, ValidityNamesEveryReasonAndOnlyThose) {
    struct Case {
        const char* name;
        std::function<void(SectionLog&)> events;
        bool comparable;
        QString headline;
        QStringList notes;
    };
    const std::vector<Case> cases = {
        {"clean", [](SectionLog&) {}, true, "Comparable to a timed section", {}},
        {"two pauses",
         [](SectionLog& l) {
             l.open(Interruption::Pause, 2, 60, 100);
             // The two pauses last 300 and 70 seconds, 370 in all, shown as 6:10.
             l.close(Interruption::Pause, 400);
             l.open(Interruption::Pause, 9, 700, 1000);
             l.close(Interruption::Pause, 1070);
         },
         false, "Not comparable: paused twice for 6:10 in all", {}},
        {"hidden clock only",
         [](SectionLog& l) {
             l.open(Interruption::HiddenClock, 2, 60, 100);
             // 61 seconds hidden reads as 1:01, and it stays comparable.
             l.close(Interruption::HiddenClock, 161);
         },
         true, "Comparable to a timed section",
         {"clock hidden once for 1:01 in all (counted as section time)"}},
        {"help and an early end",
         [](SectionLog& l) {
             l.open(Interruption::Help, 4, 300, 100);
             l.close(Interruption::Help, 145);
             l.endEarly(30, 3000);
         },
         false,
         "Not comparable: help open once for 0:45 in all; ended early with End Section at "
         "question 30",
         {}},
        {"slept",
         [](SectionLog& l) {
             // 3600 seconds asleep reads as 60:00.
             l.addIrregularity({state::ClockIrregularity::Slept, 12, 3600});
         },
         false, "Not comparable: the computer slept for 60:00 at question 12", {}},
    };
    for (const Case& c : cases) {
        SectionLog log;
        // Only a started log is judged as recorded; the reviewed-test case below shows a log never
        // started.
        log.startRecording();
        c.events(log);
        const state::Validity v = state::judgeValidity(log);
        EXPECT_TRUE(v.recorded) << c.name;
        EXPECT_EQ(v.comparable, c.comparable) << c.name;
        EXPECT_EQ(v.headline, c.headline) << c.name;
        EXPECT_EQ(v.notes, c.notes) << c.name;
    }
}

TEST(SectionLog, AReviewedTestHasNoLog) {
    const state::Validity v = state::judgeValidity(SectionLog{});
    EXPECT_FALSE(v.recorded);
    EXPECT_TRUE(v.headline.contains("not recorded for a reviewed test"));
}
