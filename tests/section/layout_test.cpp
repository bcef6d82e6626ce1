/*
 * Checks planLayout, which turns the module state into a LayoutPlan of placements and visibilities
 * for the test screen. The helper at builds a Module1 from a test type, a screen width in twips, a
 * position and a test number, with a 41-question section. stemOf turns the plan's optional stem
 * edges into a QRect, using -1 for any edge the plan leaves unset. Table rows then compare the
 * passage box, stem, option and choice placement, passage heading and first button position.
 */
#include <gtest/gtest.h>

#include <QRect>

#include "section/layout.h"

using namespace section;

namespace {
state::Module1 at(int type, int width, int position, int testnumber = 2) {
    state::Module1 m;
    m.testtype = type;
    m.testnumber = testnumber;
    m.screenwidth = width;
    m.questnum = position;
    m.numquestions = 41;
    m.blockoffset = 41;
    m.newline = QStringLiteral("\r\n");
    return m;
}
QRect stemOf(const LayoutPlan& p) {
    return QRect(p.stem.left.value_or(-1), p.stem.top.value_or(-1), p.stem.width.value_or(-1),
                 p.stem.height.value_or(-1));
}
} // namespace

TEST(Layout, VerbalPassageAndFullWidth) {
    const struct {
        int type, width, position;
        bool passage;
        QRect stem;
        int optionLeft, choiceLeft, choiceWidth;
        const char* heading;
    } cases[] = {
        {1, 19200, 12, true, {4450, 450, 5000, 2300}, 4450, 4810, 4500, ""},
        {1, 9600, 3, true, {4450, 450, 4900, 2300}, 4450, 4810, 4500, "Questions 2 - 4\r\n"},
        {1, 9600, 13, true, {4450, 450, 4900, 2300}, 4450, 4810, 4500, ""},
        {1, 12000, 5, false, {1080, 480, 7485, 2230}, 1080, 1400, 8000, ""}, // 12000 is wide
        {1, 11999, 5, false, {980, 450, 7485, 2235}, 980, 1300, 8000, ""},
        {3, 19200, 9, true, {4450, 450, 4900, 2300}, 4450, 4810, 4500, ""},
        {3, 19200, 3, false, {1080, 480, 7485, 2230}, 1080, 1400, 8000, ""},
        {4, 19200, 5, false, {980, 450, 7485, 2235}, 980, 1300, 8000, ""},
        {4, 19200, 33, true, {4450, 450, 4900, 2300}, 4450, 4810, 4500,
         "Questions 32 - 34\r\n\r\n"},
    };
    for (const auto& c : cases) {
        // Each failure is tagged with type/width/position so the failing row can be found.
        SCOPED_TRACE(testing::Message() << c.type << "/" << c.width << "/" << c.position);
        const LayoutPlan p = planLayout(at(c.type, c.width, c.position));
        EXPECT_EQ(p.rcboxVisible, c.passage);
        EXPECT_EQ(stemOf(p), c.stem);
        EXPECT_EQ(p.optionLeft, c.optionLeft);
        EXPECT_EQ(p.choiceLeft, c.choiceLeft);
        EXPECT_EQ(p.choiceWidth, c.choiceWidth);
        // At position 3 the heading reads "Questions 2 - 4" and at 33 "Questions 32 - 34" with a
        // doubled CRLF for type 4; the other rows expect an empty heading.
        EXPECT_EQ(p.rcboxHeading, QString::fromLatin1(c.heading));
        ASSERT_TRUE(p.buttonLefts);
        // The first button sits at 2380 from width 12000 up and at 1180 below it, the same
        // boundary that moves the type 1 stem left edge from 980 to 1080 between widths 11999 and
        // 12000.
        EXPECT_EQ((*p.buttonLefts)[0], c.width >= 12000 ? 2380 : 1180);
    }
}

TEST(Layout, MathStandardFiguresAndGreMathEighthPosition) {
    LayoutPlan p = planLayout(at(2, 19200, 16));
    // Type 2 at position 16 shows the second stem and hides choice E; position 17 reverses both,
    // widens choice C to 7500 and puts the stem at 2280,600 with size 7100 by 2100.
    EXPECT_EQ(p.stem2Visible, true);
    EXPECT_EQ(p.optionEVisible, false);
    p = planLayout(at(2, 19200, 17));
    EXPECT_EQ(p.stem2Visible, false);
    EXPECT_EQ(p.optionEVisible, true);
    EXPECT_EQ(p.choiceCWidth, 7500);
    EXPECT_EQ(stemOf(p), QRect(2280, 600, 7100, 2100));

    // GMAT Quantitative test 1: figures at position 2, gone again at 3 on either width.
    state::Module1 m = at(0, 19200, 2, 1);
    // Quantitative test 1 has 37 questions, so numquestions and blockoffset are reset after at()
    // sets them to 41.
    m.numquestions = 37;
    m.blockoffset = 37;
    // At position 2 both shapes show, both in green, and the stem top drops to 1400.
    p = planLayout(m);
    EXPECT_EQ(p.shape1, true);
    EXPECT_EQ(p.shape2, true);
    EXPECT_TRUE(p.greenShape1 && p.greenShape2);
    EXPECT_EQ(p.stem.top, 1400);
    EXPECT_FALSE(p.choiceLeft); // choices keep the previous placement
    for (int width : {19200, 9600}) {
        m = at(0, width, 3, 1);
        p = planLayout(m);
        EXPECT_EQ(p.shape1, false);
        EXPECT_EQ(p.shape2, false);
    }
    m = at(0, 9600, 9, 1);
    p = planLayout(m);
    EXPECT_FALSE(p.buttonLefts); // narrow figure positions leave the buttons
    EXPECT_EQ(p.picture, true);
}
