/*
 * Turns the shared Module1 state into a LayoutPlan for the test screen's current position.
 * planLayout chooses by section type. Types 1, 3 and 4 go through planVerbal with the group
 * passageGroup finds. Positions 2 and 9 of the other types go through planMathFigure, and any
 * other position through planMathStandard. Type 2 also toggles the second stem and option E.
 * planCurrentLayout reuses planVerbal without headings, and each planner assigns only the members
 * its case needs.
 */
#include "layout.h"

namespace section {

namespace {

// Five lefts in the order LayoutPlan::buttonLefts lists its buttons; each set steps by 1440, and
// the wide set is the narrow one moved 1200 to the right.
constexpr std::array<int, 5> kNarrowButtons = {1180, 2620, 4060, 5500, 6940};
constexpr std::array<int, 5> kWideButtons = {2380, 3820, 5260, 6700, 8140};
// Shared by option buttons and choice texts in planMathStandard, so each choice stands level with
// its button.
constexpr std::array<int, 5> kMathTops = {2780, 3400, 4000, 4600, 5200};

// A verbal position beside the passage in `group` (0: none); `headings` puts the 41-question
// section's "Questions 2 - 4" before the passage where that section has it.
void planVerbal(const state::Module1& m, int group, bool headings, bool wide, LayoutPlan& plan) {
    const int type = m.testtype;
    plan.buttonLefts = wide ? kWideButtons : kNarrowButtons;
    if (group) {
        plan.rcboxVisible = true;
        plan.passageIndex = group;
        // Only the narrow type 1 screen gets this heading, and it is followed by a single newline.
        if (headings && type == 1 && !wide && group == 2)
            plan.rcboxHeading = QStringLiteral("Questions 2 - 4") + m.newline.text();
        if (headings && type == 4) {
            // The group's last position: 2 gives 4, 32 gives 34, and any other group adds 3, so
            // group 12 gives "Questions 12 - 15" followed by two newlines.
            const int lastOf = group == 2 ? 4 : group == 32 ? 34 : group + 3;
            plan.rcboxHeading = QStringLiteral("Questions %1 - %2").arg(group).arg(lastOf) +
                                m.newline.text() + m.newline.text();
        }
        // Beside a passage the stem and choices move right to 4450; the wide type 1 screen gets a
        // 5000-wide stem, every other case 4900.
        plan.stem = {4450, 450, (type == 1 && wide) ? 5000 : 4900, 2300};
        plan.optionLeft = 4450;
        plan.choiceLeft = 4810;
        plan.choiceWidth = 4500;
    } else if (wide && (type == 1 || type == 3)) {
        plan.rcboxVisible = false;
        plan.stem = {1080, 480, 7485, 2230};
        plan.optionLeft = 1080;
        plan.choiceLeft = 1400;
        plan.choiceWidth = 8000;
    } else {
        plan.rcboxVisible = false;
        plan.stem = {980, 450, 7485, 2235};
        plan.optionLeft = 980;
        plan.choiceLeft = 1300;
        plan.choiceWidth = 8000;
    }
    // The fifth choice keeps the same width as the others in every verbal case.
    plan.choiceCWidth = plan.choiceWidth;
}

void planMathStandard(bool wide, LayoutPlan& plan) {
    plan.buttonLefts = wide ? kWideButtons : kNarrowButtons;
    plan.picture = false;
    plan.shape1 = false;
    plan.shape2 = false;
    // On a wide screen rcboxVisible stays unset, so the passage box keeps whatever state it had.
    if (!wide) plan.rcboxVisible = false;
    if (wide) {
        plan.stem = {2280, 600, 7100, 2100};
    } else {
        plan.stem = {1100, 600, 7100, 2100};
        // stem2 is placed only on the narrow screen; the wide plan leaves it where it was.
        plan.stem2 = {1100, 600, 7100, 2100};
    }
    plan.optionLeft = wide ? 2500 : 1300;
    plan.choiceLeft = wide ? 2840 : 1640;
    plan.choiceWidth = 7000;
    plan.choiceCWidth = wide ? 7500 : 7000;
    plan.optionTops = kMathTops;
    plan.choiceTops = kMathTops;
}

void planMathFigure(const state::Module1& m, int position, bool wide, LayoutPlan& plan) {
    // A narrow screen leaves buttonLefts unset here, unlike the other planners, so the buttons
    // keep their current lefts.
    if (wide) plan.buttonLefts = kWideButtons;
    plan.rcboxVisible = false;
    const int test = m.testnumber;
    // Moves only the stem's top and height; its left and width keep their values.
    const auto stemAt = [&plan](int top, int height) {
        plan.stem.top = top;
        plan.stem.height = height;
    };
    // Test numbers other than 1, 2 and 5 change nothing here but the passage box and, when wide,
    // the buttons.
    if (position == 2) {
        if (test == 1) {
            stemAt(1400, 1300);
            plan.shape1 = true;
            plan.shape2 = true;
            // applySkillLevel sets blockoffset to numquestions, so this holds right after a
            // section is set up.
            const bool middleBlock = m.blockoffset == m.numquestions;
            if (m.testtype == 0) {
                // Green is only ever switched on; no branch of a plan clears it.
                if (!wide && m.blockoffset == 0) plan.greenShape1 = true;
                if (wide && middleBlock) plan.greenShape1 = plan.greenShape2 = true;
            } else if (!wide && middleBlock) {
                plan.greenShape1 = plan.greenShape2 = true;
            }
        } else if (test == 2) {
            stemAt(1400, 1300);
            plan.shape1 = true;
        } else if (test == 5) {
            stemAt(600, 2100);
            plan.shape2 = false;
        }
    } else { // position 9
        if (test == 1) {
            stemAt(1400, 1300);
            plan.picture = true;
            if (!wide) plan.shape1 = plan.shape2 = true;
        } else if (test == 2) {
            stemAt(600, 2100);
            plan.shape1 = true;
        } else if (test == 5) {
            stemAt(600, 2100);
            plan.shape2 = false;
        }
    }
}

} // namespace

bool isWide(const state::Module1& m) {
    return m.screenwidth >= 12000;
}
bool isVerbal(int t) {
    return t == 1 || t == 3 || t == 4;
}

int passageGroup(int testtype, int p) {
    // Order matters: type 3 returns 0 at the next test, before groups 2 and 32 are checked. So
    // passageGroup(3, 3) is 0 while passageGroup(1, 3) is 2. Type 3 position 9 gives 8, and
    // position 13 of any type gives 12.
    if (testtype == 3 && p >= 8 && p <= 10) return 8;
    if (p >= 12 && p <= 15) return 12;
    if (p >= 22 && p <= 25) return 22;
    if (testtype == 3) return 0;
    if (p >= 2 && p <= 4) return 2;
    if (p >= 32 && p <= 34) return 32;
    return 0;
}

QRect letterPlace(const QRect& option) {
    // The mark is drawn in the button's left 195 twips; the next button stands at least 600
    // twips below this one's top, and the choice text 360 twips right of its left.
    constexpr int kMark = 195;
    constexpr int kHeight = 240;
    // QRect::bottom() is top + height - 1, so bottom() + 1 is the first row under the button: a
    // button at top 2780 and 300 high puts the letter at 3080.
    return {option.left(), option.bottom() + 1, kMark, kHeight};
}

LayoutPlan planLayout(const state::Module1& m) {
    LayoutPlan plan;
    const int type = m.testtype;
    const int position = m.questnum;
    const bool wide = isWide(m);

    if (type == 2) {
        // Positions 8, 16, 24 and so on show the second stem and hide option E; the rest do the
        // opposite.
        const bool eighth = position % 8 == 0;
        plan.stem2Visible = eighth;
        plan.optionEVisible = !eighth;
    }
    if (isVerbal(type)) {
        planVerbal(m, passageGroup(type, position), true, wide, plan);
    } else if (position == 2 || position == 9) {
        planMathFigure(m, position, wide, plan);
    } else {
        planMathStandard(wide, plan);
    }
    return plan;
}

LayoutPlan planCurrentLayout(const state::Module1& m, bool passage) {
    LayoutPlan plan;
    // The position itself serves as the passage slot here, not its group, and no heading is built.
    planVerbal(m, passage ? m.questnum.num() : 0, false, isWide(m), plan);
    return plan;
}

} // namespace section
