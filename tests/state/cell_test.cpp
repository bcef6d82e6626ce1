/*
 * Checks the rules of the cell types and number text: a never-set cell counts as zero in
 * arithmetic but joins as empty text, and setting it to zero makes it set. Arrays drop writes and
 * give unset cells for reads outside their range. The number helpers pad a non-negative sign with
 * a blank and floor safely to int.
 */
#include <gtest/gtest.h>

#include "state/number_text.h"
#include "state/shared_state.h"

using namespace state;

TEST(Cell, NeverSetCountsAsZeroButJoinsAsNothing) {
    Int n;
    Real r;
    Text t;
    EXPECT_FALSE(n.isSet());
    EXPECT_EQ(n + 1, 1);
    EXPECT_EQ(r * 2.0, 0.0);
    EXPECT_EQ(n.text() + ":" + n.text(), QStringLiteral(":"));
    EXPECT_TRUE(t.text().isEmpty());
    n = 0;
    EXPECT_TRUE(n.isSet());
    EXPECT_EQ(n.text(), QStringLiteral("0"));
    // A set zero and a never-set cell read alike as numbers but are not the same cell.
    EXPECT_FALSE(n.sameAs(Int{}));
}

TEST(CellArray, IndexesOutsideTheRangeAreCheckedNeverReached) {
    CellArray<int, 41> a;
    a.set(41, 7);
    a.set(42, 9);  // dropped
    a.set(-1, 9);  // dropped
    EXPECT_EQ(a[41].num(), 7);
    EXPECT_FALSE(a[42].isSet());
    // Out-of-range reads return an unset cell, which reads as 0 and as empty text.
    EXPECT_EQ(a[-5].num(), 0);
    EXPECT_EQ(a[1000].text(), QString());
}

TEST(NumberText, SignPositionAndSafeFloor) {
    EXPECT_EQ(signedText(2), QStringLiteral(" 2"));
    EXPECT_EQ(signedText(0), QStringLiteral(" 0"));
    EXPECT_EQ(signedText(-3), QStringLiteral("-3"));
    // Flooring goes down, not toward zero, so -0.5 gives -1; values beyond int clamp to its
    // maximum and NaN gives 0.
    EXPECT_EQ(floorToInt(-0.5), -1);
    EXPECT_EQ(floorToInt(1e300), std::numeric_limits<int>::max());
    EXPECT_EQ(floorToInt(std::nan("")), 0);
}
