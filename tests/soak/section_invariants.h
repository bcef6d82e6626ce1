#pragma once
// What must hold of a section's record whatever the candidate, the clock and the message boxes
// did: recomputed from the record itself, independently of the test screen's own rules.

#include <QStringList>

#include "state/shared_state.h"

namespace soak {

// The three difficulty bands of this build: the block the ability selects.
int blockFor(double ability, int numquestions);

// Problems with the positions confirmed so far (the answers, their times, the ability they add up
// to, the blocks it chose); empty when everything holds. `startAbility` is the ability the skill
// level set when the section started.
QStringList confirmedPositionProblems(const state::Module1& m, double startAbility);

} // namespace soak
