#pragma once
// What a confirmed answer does to the shared record: its time and pacing figure, the judgement,
// the move of the ability score, the next position, and the difficulty block.

#include "state/shared_state.h"

namespace section {

// Steps of a confirmation, in order, for the position on screen. Returns true when the answer
// was right.
bool recordConfirmation(state::Module1& m);
// True once the last position is confirmed.
bool sectionFinished(const state::Module1& m);
// The block offset the current ability selects (three bands, or four for the free test).
int blockOffsetFor(double ability, int numquestions, bool fourBands);
void chooseBlock(state::Module1& m);

} // namespace section
