#include "content_plan.h"

namespace adaptive {

ContentPlan planOf(const std::vector<PlanGroup>& groups) {
    ContentPlan plan;
    for (int g = 0; g < int(groups.size()); ++g)
        for (int i = 0; i < groups[g].length; ++i)
            plan.push_back({groups[g].kind, g, i, groups[g].length});
    return plan;
}

// The exam's current Verbal section mixes reading sets among reasoning questions, a little over
// half of its 23 questions from four passages. The section opens with a reasoning question so
// that the first passage is chosen with one answer already known, and no two passages meet, so
// that a candidate never reads two passages back to back.
const ContentPlan& currentSectionPlan() {
    constexpr PlanGroup R{ItemKind::Reasoning, 1};
    static const ContentPlan plan = planOf({
        R,                      // 1
        {ItemKind::Reading, 3}, // 2-4
        R,
        R,                      // 5-6
        {ItemKind::Reading, 4}, // 7-10
        R,
        R,                      // 11-12
        {ItemKind::Reading, 3}, // 13-15
        R,
        R,
        R,                      // 16-18
        {ItemKind::Reading, 3}, // 19-21
        R,
        R, // 22-23
    });
    return plan;
}

} // namespace adaptive
