#pragma once
// A question of the current section's pool put where the screens read it: its texts into the
// shared record's slot for the position (question, choices, key, explanation, and its passage
// for a reading question), and what it is into the current section's record (pool id, kind,
// family, passage, key).

#include "bank/bank.h"
#include "pool.h"
#include "state/current_record.h"
#include "state/shared_state.h"

namespace adaptive {

// False, with nothing written, when the pool or its texts do not hold the id.
bool placeQuestion(state::Module1& m, state::CurrentRecord& r, int position, int id,
                   const Pool& pool, const bank::Bank& questions);

} // namespace adaptive
