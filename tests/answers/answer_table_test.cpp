/*
 * Checks the pure helpers behind the answer table. These cover the time box text and its blue
 * flag, the twip placement of each row across two column blocks, which cells each section type
 * hides, and how fillAnswerLetters turns stored answer numbers into letters. Each case builds a
 * fresh state::Module1 or passes plain arguments, so no case depends on another.
 */
#include <gtest/gtest.h>

#include "answers/answer_table.h"

using namespace answers;

namespace {

TEST(AnswerTable, TimeBoxTexts) {
    struct Case {
        const char* name;
        int minutes, seconds; // -1: never set
        double figure;        // < 0: never set
        const char* text;
        bool blue;
    } cases[] = {
        {"61 seconds", 1, 1, 0.8, "1:01   0.8", false},
        {"over double", 9, 59, 2.1, "9:59   2.1", true},
        {"exactly double", 3, 10, 2, "3:10   2", false},
        {"tenths kept as a product", 0, 5, 12 * 0.1, "0:05   1.2", false},
        {"same second", 0, 0, 0, "0:00   0", false},
        {"ten seconds", 2, 10, 1.3, "2:10   1.3", false},
        {"no time recorded", -1, -1, -1, ":0   ", false},
    };
    // Only the fields a case asks for are set at position 7. The text is minutes, a colon,
    // two-digit seconds, three spaces and the figure in its shortest form, so 3 min 10 s with
    // figure 2 gives "3:10   2". With nothing set, minutes show empty and seconds as 0, giving ":0
    // ". The 12 * 0.1 case checks that floating error in the product still prints as 1.2.
    for (const Case& c : cases) {
        state::Module1 m;
        if (c.minutes >= 0) m.qminutes.set(7, c.minutes);
        if (c.seconds >= 0) m.qsecpart.set(7, c.seconds);
        if (c.figure >= 0) m.pacefactor.set(7, c.figure);
        EXPECT_EQ(timeBoxText(m, 7), QString::fromLatin1(c.text)) << c.name;
        // Blue needs the figure strictly above 2, so the exactly-double case at 2 stays black
        // while 2.1 turns blue.
        EXPECT_EQ(isOverDoubleTime(m, 7), c.blue) << c.name;
    }
}

TEST(AnswerTable, RowPlacesFormTwoBlocks) {
    struct Case {
        int p, top, yr, ri, time, ex, numberRight;
    } cases[] = {
        {1, 360, 360, 720, 960, 1800, 255},    {9, 2280, 360, 720, 960, 1800, 255},
        {27, 6600, 360, 720, 960, 1800, 360},  {28, 360, 2520, 2880, 3120, 3960, 2535},
        {41, 3480, 2520, 2880, 3120, 3960, 2535},
    };
    // Rows step down by 240 twips from 360: position 9 is 360 + 8 * 240 = 2280 and position 27 is
    // 6600. From 28 a second block starts again at 360, so 41 sits at 360 + 13 * 240 = 3480, with
    // every column shifted right by 2160 (360 to 2520, 1800 to 3960). The number cell is checked
    // by its right edge, left plus width.
    for (const Case& c : cases) {
        const RowPlace r = rowPlace(c.p);
        EXPECT_EQ(r.top, c.top) << c.p;
        EXPECT_EQ(r.yrLeft, c.yr) << c.p;
        EXPECT_EQ(r.riLeft, c.ri) << c.p;
        EXPECT_EQ(r.timeLeft, c.time) << c.p;
        EXPECT_EQ(r.exLeft, c.ex) << c.p;
        EXPECT_EQ(r.numberLeft + r.numberWidth, c.numberRight) << c.p;
    }
    // Position 10's number cell is placed by its left edge at 120 rather than right-aligned.
    EXPECT_EQ(rowPlace(10).numberLeft, 120);
    EXPECT_FALSE(rowPlace(10).numberRightAligned);
}

// Expected visibility per section type and row. Type 1 shows row 41 whole. Types 0, 2 and 4 keep
// only the time cell from row 38, type 4 keeps just the right answer on rows 36 and 37, and type 3
// hides row 31 yet shows the time on 41.
TEST(AnswerTable, RowsHiddenBySectionType) {
    struct Case {
        int testtype, p;
        bool number, yr, ri, time, ex;
    } cases[] = {
        {1, 41, true, true, true, true, true},     {0, 37, true, true, true, true, true},
        {0, 38, false, false, false, true, false}, {2, 28, true, true, true, true, true},
        {2, 29, false, false, false, false, false}, {2, 37, false, false, false, false, false},
        {2, 38, false, false, false, true, false}, {3, 31, false, false, false, false, false},
        {3, 41, false, false, false, true, false}, {4, 35, true, true, true, true, true},
        {4, 36, false, false, true, false, false}, {4, 37, false, false, true, false, false},
        {4, 38, false, false, false, true, false},
    };
    for (const Case& c : cases) {
        const RowVisibility v = rowVisibility(c.p, c.testtype);
        // Built once per case so that every failing field names its type and row.
        const auto at = ::testing::Message() << "type " << c.testtype << " row " << c.p;
        EXPECT_EQ(v.number, c.number) << at;
        EXPECT_EQ(v.yr, c.yr) << at;
        EXPECT_EQ(v.ri, c.ri) << at;
        EXPECT_EQ(v.time, c.time) << at;
        EXPECT_EQ(v.ex, c.ex) << at;
    }
}

TEST(AnswerTable, LettersOnlyForChoicesAndKeysInRange) {
    state::Module1 m;
    m.numquestions = 3;
    m.qanswer.set(42, 2);
    m.qanswer.set(43, 5);
    m.qdisplayed.set(1, 42);
    m.useranswer.set(1, 3);
    m.qdisplayed.set(2, 43);   // open position, nothing selected
    m.useranswer.set(4, 1);    // beyond the section: untouched
    m.ansletter.set(3, QStringLiteral("B")); // any other value leaves a letter as it was
    // Letters are 'A' + n - 1. Position 1 answers 3, giving C, and its question 42 has key 2,
    // giving B. Position 2 gets a key letter E from key 5 but no answer letter. Position 3 has no
    // displayed question, so it gets no key and its preset B survives. Position 4 lies past
    // numquestions 3 and is left alone.
    fillAnswerLetters(m);
    EXPECT_EQ(m.ansletter[1].text(), QStringLiteral("C"));
    EXPECT_EQ(m.rightletter[1].text(), QStringLiteral("B"));
    EXPECT_FALSE(m.ansletter[2].isSet());
    EXPECT_EQ(m.rightletter[2].text(), QStringLiteral("E"));
    EXPECT_EQ(m.ansletter[3].text(), QStringLiteral("B"));
    EXPECT_FALSE(m.rightletter[3].isSet()) << "a position never reached has no key";
    EXPECT_FALSE(m.ansletter[4].isSet());
}

} // namespace
