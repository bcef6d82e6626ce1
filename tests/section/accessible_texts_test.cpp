/*
 * Tests the texts read out for the section screen: a choice's name as its letter and its text on
 * one line, the time left in words, and the pace description.
 */
#include <gtest/gtest.h>

#include "section/accessible_texts.h"

using namespace section;

TEST(AccessibleTexts, ChoiceNamesReadTheLetterAndTheTextOnOneLine) {
    // CR LF becomes one space and the trailing space is dropped; choice 2 is B, and a choice with
    // no text is named by its letter.
    EXPECT_EQ(choiceName(2, QStringLiteral("has given researchers\r\na rare look ")),
              QStringLiteral("B: has given researchers a rare look"));
    EXPECT_EQ(choiceName(5, QString()), QStringLiteral("Choice E"));
}

TEST(AccessibleTexts, TimeLeftSaysWhatTheBlinkingCaptionMeans) {
    struct Case {
        int minutes, seconds;
        const char* said;
    };
    // From 5 minutes up only minutes are said; below that seconds are added, in the singular for
    // 1, and a negative minute count is said as 0 minutes 0 seconds.
    const Case cases[] = {
        {73, 59, "Time left: 73 minutes"},
        {5, 0, "Time left: 5 minutes"},
        {4, 35, "Time left: 4 minutes 35 seconds"},
        {1, 1, "Time left: 1 minute 1 second"},
        {0, 0, "Time left: 0 minutes 0 seconds"},
        {-1, 59, "Time left: 0 minutes 0 seconds"}, // a tick held back past the limit
    };
    for (const Case& c : cases)
        EXPECT_EQ(timeLeftDescription(c.minutes, c.seconds), QLatin1String(c.said)) << c.said;
    EXPECT_EQ(paceDescription(2), QStringLiteral("Pace: you should be on question 2"));
}
