#include "rushed_tail.h"

#include <algorithm>

namespace report {

int cumulativeSeconds(const FinishedSection& s, int position) {
    int total = 0;
    for (const PositionResult& r : s.positions)
        if (r.position <= position && r.confirmed) total += r.seconds;
    return total;
}

RushedTail rushedTail(const FinishedSection& s) {
    RushedTail t;
    for (auto r = s.positions.rbegin(); r != s.positions.rend(); ++r) {
        // Less than half, in whole seconds as they were recorded: 2 x seconds < allotment.
        if (r->allotment <= 0 || 2 * r->seconds >= r->allotment) break;
        t.first = r->position;
        ++t.count;
        t.answered += r->confirmed;
        t.seconds += r->seconds;
        t.allotted += r->allotment;
    }
    if (t.count > 0) t.timeLeft = std::max(0, s.timelimit - cumulativeSeconds(s, t.first - 1));
    return t;
}

} // namespace report
