#pragma once
// Where the test screen's controls stand for the current position: by screen width, section type
// and test number. A plan says only what changes; anything left empty keeps its value.

#include <QRect>
#include <QString>
#include <array>
#include <optional>

#include "state/shared_state.h"

namespace section {

struct Placement {
    std::optional<int> left, top, width, height;
};

struct LayoutPlan {
    std::optional<std::array<int, 5>> buttonLefts; // Nextquestion, pause, quit, Command1, helpbutt
    std::optional<bool> rcboxVisible;
    QString rcboxHeading; // put before the passage, when the passage box is shown
    int passageIndex = 0;
    Placement stem, stem2;
    std::optional<int> optionLeft, choiceLeft, choiceWidth, choiceCWidth;
    std::optional<std::array<int, 5>> optionTops, choiceTops;
    std::optional<bool> shape1, shape2, picture;
    bool greenShape1 = false, greenShape2 = false; // fill turns light green (never back)
    std::optional<bool> stem2Visible, optionEVisible;
};

bool isWide(const state::Module1& m);
bool isVerbal(int testtype);
// The passage group a position of a section type reads, or 0 for none.
int passageGroup(int testtype, int position);

LayoutPlan planLayout(const state::Module1& m);
// A current section's position: laid out as the verbal section lays out a reasoning question,
// or, with `passage`, a reading question beside the passage in the position's own passage slot.
LayoutPlan planCurrentLayout(const state::Module1& m, bool passage);

// Where the letter of a choice stands, in twips, given its option button: under the button's
// mark, beside the choice text. Left of the button there is no room beside a passage, and the
// gap before the text is too narrow to keep a letter apart from it; under the mark the letter
// covers nothing in any layout.
QRect letterPlace(const QRect& option);

} // namespace section
