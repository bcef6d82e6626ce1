/*
 * Finds the rushed run at the end of the reached positions and lists the positions never reached.
 * cumulativeSeconds adds up confirmed time; rushedTail uses it at the position before the run to
 * get the clock and schedule standing when the run began.
 */
#include "rushed_tail.h"

#include <algorithm>

namespace report {

// Only confirmed positions count, so position 0, or one before any confirmation, gives 0.
int cumulativeSeconds(const FinishedSection& s, int position) {
    int total = 0;
    for (const PositionResult& r : s.positions)
        if (r.position <= position && r.confirmed) total += r.seconds;
    return total;
}

std::vector<int> unreachedPositions(const FinishedSection& s) {
    std::vector<int> out;
    for (const PositionResult& r : s.positions)
        if (r.id <= 0) out.push_back(r.position);
    return out;
}

// Walks back from the last position, skipping the unreached ones (id ≤ 0). It then takes positions
// while each got under half its allotment: with 90 allotted, 44 s counts (88 < 90) and 45 s stops
// the run (90). A position without an allotment also ends the run.
RushedTail rushedTail(const FinishedSection& s) {
    RushedTail t;
    auto r = s.positions.rbegin();
    while (r != s.positions.rend() && r->id <= 0) // never reached
        ++r;
    for (; r != s.positions.rend(); ++r) {
        // Less than half, in whole seconds as they were recorded: 2 x seconds < allotment.
        if (r->id <= 0 || r->allotment <= 0 || 2 * r->seconds >= r->allotment) break;
        t.first = r->position;
        ++t.count;
        t.answered += r->confirmed;
        t.seconds += r->seconds;
        t.allotted += r->allotment;
    }
    if (t.count == 0) return t;
    const int used = cumulativeSeconds(s, t.first - 1);
    t.timeLeft = std::max(0, s.timelimit - used);
    // schedule[first - 1] is the cumulative target after the last position before the run. The run
    // counts as behind only when that target exists and the time used exceeds it.
    t.behindAtStart =
        t.first - 1 < static_cast<int>(s.schedule.size()) && used > s.schedule[t.first - 1];
    return t;
}

} // namespace report
