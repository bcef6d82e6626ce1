#pragma once
// The questions at the end of the part of a section that was reached which got less than half of
// their allotment, and whether time lost earlier was what cut them short. The open position,
// shown without a confirmed answer, got no time of its own; positions never reached are no part
// of it (they are named as not reached).

#include "finished_section.h"

namespace report {

struct RushedTail {
    int first = 0;    // first position of the run at the end; 0 when there is none
    int count = 0;    // positions in the run
    int answered = 0; // of them, confirmed
    int seconds = 0;  // time they got, in all
    int allotted = 0; // time the schedule gave them, in all
    int timeLeft = 0; // seconds left on the section clock when the run began
    // The run began behind the schedule: time lost earlier, not the candidate's own speed, cut
    // it short.
    bool behindAtStart = false;
};

RushedTail rushedTail(const FinishedSection& s);

// Positions the section ended before reaching: no question was shown there.
std::vector<int> unreachedPositions(const FinishedSection& s);

// Seconds on the section clock when the answer at `position` was confirmed (0 for position 0):
// the sum of the confirmed times up to it.
int cumulativeSeconds(const FinishedSection& s, int position);

} // namespace report
