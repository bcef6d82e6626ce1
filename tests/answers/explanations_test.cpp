/*
 * Checks explanationText across its layout variants by position and test type, using a tiny record
 * whose separators are single visible characters. It also checks closesHelp's rule for which
 * positions keep the help, and figurePlan's text area, shape flags and picture state. Every
 * expected string can then be read character by character, with each break and each passage index
 * visible in place.
 */
#include <gtest/gtest.h>

#include "answers/explanations.h"

using namespace answers;

namespace {

// A small record: question 9 stands at the position under test with short texts, and every
// passage holds its index.
state::Module1 record(int testtype, int position, const QString& letter = QStringLiteral("B")) {
    state::Module1 m;
    m.testtype = testtype;
    // "|" marks a newline, so "||" in an expected text is two newlines and "|||" is three.
    m.newline = QStringLiteral("|");
    m.crlf = QStringLiteral("~"); // told apart from newline to see which one joins
    // The position under test displays question 9; every other position stays at question 0.
    m.qdisplayed.set(position, 9);
    // An empty letter leaves ansletter unset, which is how the unanswered case is built.
    if (!letter.isEmpty()) m.ansletter.set(position, letter);
    m.qtext.set(9, QStringLiteral("S"));
    m.choicea.set(9, QStringLiteral("a"));
    m.choiceb.set(9, QStringLiteral("b"));
    m.choicec.set(9, QStringLiteral("c"));
    m.choiced.set(9, QStringLiteral("d"));
    m.choicee.set(9, QStringLiteral("e"));
    m.qexplain.set(9, QStringLiteral("X"));
    // Each passage holds "P" plus its index, so an expected text shows which passage a position
    // draws on: position 34 in type 3 takes P32 and position 9 takes P8.
    for (int k : {2, 8, 12, 22, 32}) m.passage.set(k, QStringLiteral("P%1").arg(k));
    return m;
}

// The shared tail: the question text, then each choice as "A) a" after two newlines, then the
// explanation X after two more.
const QString kFiveChoices = QStringLiteral("||A) a||B) b||C) c||D) d||E) e||X");

TEST(Explanations, TextByVariant) {
    struct Case {
        const char* kind;
        int position, testtype;
        QString text;
    } cases[] = {
        {"standard", 5, 1, "Question # 5, your answer = B|S" + kFiveChoices},
        {"standard for a type without the variant", 22, 2,
         "Question # 22, your answer = B|S" + kFiveChoices},
        {"passage first", 22, 1, "P22|Question # 22, your answer = B|S" + kFiveChoices},
        {"passage first, two breaks", 34, 3,
         "P32||Question # 34, your answer = B|S" + kFiveChoices},
        {"passage 8 first", 9, 3, "P8|Question # 9, your answer = B|S" + kFiveChoices},
        {"passage after header, crlf, one break", 2, 1,
         "Question # 2, your answer = B~P2|S" + kFiveChoices},
        {"passage after header, two breaks", 3, 4,
         "Question # 3, your answer = B|P2||S" + kFiveChoices},
        {"passage after header, three breaks", 4, 1,
         "Question # 4, your answer = B|P2|||S" + kFiveChoices},
        {"passage after header, two breaks in type 4", 4, 4,
         "Question # 4, your answer = B|P2||S" + kFiveChoices},
        {"header without answer", 14, 1, "P12|Question # 14|S" + kFiveChoices},
        {"header without answer, second group", 24, 3, "P22|Question # 24|S" + kFiveChoices},
        {"four choices", 8, 2, "Question # 8, your answer = B|S||A) a||B) b||C) c||D) d||X"},
        {"four choices at 24", 24, 2,
         "Question # 24, your answer = B|S||A) a||B) b||C) c||D) d||X"},
        {"double space E", 1, 1,
         "Question # 1, your answer = B|S||A) a||B) b||C) c||D) d||E)  e||X"},
        {"double space E at 10", 10, 1,
         "Question # 10, your answer = B|S||A) a||B) b||C) c||D) d||E)  e||X"},
        {"passage instead of double space at 10", 10, 3,
         "P8|Question # 10, your answer = B|S" + kFiveChoices},
        {"double space A and a blank line", 12, 1,
         "P12|Question # 12, your answer = B||S||A)  a||B) b||C) c||D) d||E) e||X"},
        {"position 12 in type 3", 12, 3, "P12|Question # 12, your answer = B|S" + kFiveChoices},
    };
    // Each case gets a fresh record at its own position and type. In "passage after header, crlf,
    // one break" (position 2, type 1), the header is followed by "~", then P2, then one newline
    // before S. Some layouts hang on the type: position 12 has a double-spaced A and a blank line
    // in type 1 but not in type 3. Positions 14 and 24 drop ", your answer = B" even though the
    // letter is set.
    for (const Case& c : cases)
        EXPECT_EQ(explanationText(record(c.testtype, c.position), c.position), c.text) << c.kind;
}

TEST(Explanations, UnansweredAndNeverReached) {
    // No letter at position 6 leaves the answer after "your answer = " empty.
    state::Module1 m = record(1, 6, QString());
    EXPECT_TRUE(explanationText(m, 6).startsWith(QStringLiteral("Question # 6, your answer = |S")));
    // A position never reached shows question 0, whose texts are empty.
    EXPECT_EQ(explanationText(m, 7),
              QStringLiteral("Question # 7, your answer = |||A) ||B) ||C) ||D) ||E) ||"));
}

// Two calls on the same const record must agree, so pressing the same button again shows the same
// text and nothing accumulates.
TEST(Explanations, SameButtonTwiceSameText) {
    const state::Module1 m = record(1, 13);
    EXPECT_EQ(explanationText(m, 13), explanationText(m, 13));
}

// Across the full range 1 to 41, only positions 19 and 20 leave the help open.
TEST(Explanations, OnlyNineteenAndTwentyKeepTheHelp) {
    for (int p = 1; p <= 41; ++p) EXPECT_EQ(closesHelp(p), p != 19 && p != 20) << p;
}

TEST(Explanations, FigurePlans) {
    using P = FigurePlan;
    struct Case {
        int position, testtype, testnumber;
        int top, height;
        bool shape1, shape2;
        P::Picture picture;
    } cases[] = {
        {5, 1, 2, 240, 6615, false, false, P::Keep},
        {2, 1, 2, 240, 6615, true, true, P::Hide}, // flagged, but covered by the text area
        {2, 0, 1, 1740, 5115, true, true, P::Hide},
        {2, 2, 2, 1740, 5115, true, false, P::Hide},
        {2, 0, 3, 240, 6615, true, true, P::Hide},
        {9, 0, 1, 1740, 5115, false, false, P::Show},
        {9, 2, 2, 240, 6615, false, false, P::Show},
        {9, 1, 2, 240, 6615, false, false, P::Show},
    };
    // The text area is either top 240 with height 6615 or top 1740 with height 5115. Both sum to
    // 6855, so its bottom edge stays put and only its top moves. Position 2 flags shapes and hides
    // the picture, position 9 shows it, and position 5 keeps whatever state it had.
    for (const Case& c : cases) {
        const P plan = figurePlan(c.position, c.testtype, c.testnumber);
        // Built once per case so that each failing field names position, type and test number.
        const auto at = ::testing::Message()
                        << "position " << c.position << " type " << c.testtype << " test "
                        << c.testnumber;
        EXPECT_EQ(plan.textTop, c.top) << at;
        EXPECT_EQ(plan.textHeight, c.height) << at;
        EXPECT_EQ(plan.shape1, c.shape1) << at;
        EXPECT_EQ(plan.shape2, c.shape2) << at;
        EXPECT_EQ(plan.picture, c.picture) << at;
    }
}

} // namespace
