#pragma once
// What a confirmed answer does to the shared record: its time and pacing figure, the judgement,
// the move of the ability score, the next position, and the difficulty block.

#include <vector>

#include "state/shared_state.h"

namespace section {

// Steps of a confirmation, in order, for the position on screen. Returns true when the answer
// was right.
bool recordConfirmation(state::Module1& m);
// The ability once the answer at `position` is confirmed: moved up or down by the weight of the
// position reached.
double movedAbility(const state::Module1& m, double ability, int position, bool right);
// True once the last position is confirmed.
bool sectionFinished(const state::Module1& m);
// Time spent over time allotted, cut to tenths and kept as that product (12 * 0.1); 0 for an
// allotment of 0 and never below 0.
double pacingFigure(int seconds, double allotted);
// The abilities at which the next block begins, lowest first (three bands, or four for the free
// test). An ability equal to a threshold is in the block above it.
const std::vector<double>& blockThresholds(bool fourBands);
// The block offset the current ability selects.
int blockOffsetFor(double ability, int numquestions, bool fourBands);
void chooseBlock(state::Module1& m);

} // namespace section
