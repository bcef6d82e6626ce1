#pragma once
// What kind of question each position of a section asks: a reasoning question, or one question
// of a passage's set. The plan is fixed per position, as on the exam; only which questions fill
// it adapts.

#include <vector>

#include "item_response.h"

namespace adaptive {

// A run of positions: one reasoning question, or a passage with `length` questions.
struct PlanGroup {
    ItemKind kind = ItemKind::Reasoning;
    int length = 1;
};

// One position of the plan.
struct Slot {
    ItemKind kind = ItemKind::Reasoning;
    int group = 0; // which run of the plan it belongs to, from 0
    int indexInGroup = 0;
    int groupLength = 1;
    bool startsGroup() const { return indexInGroup == 0; }
};

using ContentPlan = std::vector<Slot>;

ContentPlan planOf(const std::vector<PlanGroup>& groups);

// The current section's 23 positions: four passages (3, 4, 3 and 3 questions) among ten
// reasoning questions.
const ContentPlan& currentSectionPlan();

} // namespace adaptive
