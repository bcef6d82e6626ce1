#pragma once
// The questions at the end of a section that got less than half of their allotment: what the
// time lost earlier cost. A position without a confirmed answer (the open one, or one never
// reached) got no time of its own.

#include "finished_section.h"

namespace report {

struct RushedTail {
    int first = 0;    // first position of the run at the end; 0 when there is none
    int count = 0;    // positions in the run
    int answered = 0; // of them, confirmed
    int seconds = 0;  // time they got, in all
    int allotted = 0; // time the schedule gave them, in all
    int timeLeft = 0; // seconds left on the section clock when the run began
};

RushedTail rushedTail(const FinishedSection& s);

// Seconds on the section clock when the answer at `position` was confirmed (0 for position 0):
// the sum of the confirmed times up to it.
int cumulativeSeconds(const FinishedSection& s, int position);

} // namespace report
