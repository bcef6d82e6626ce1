#pragma once
// A current section's final estimate as the answer page shows it: the 60-90 score of the
// estimate, the scores one standard error either side, and the percentile, by the score map.

#include "estimate.h"
#include "state/current_record.h"

namespace adaptive {

void scoreFinalEstimate(state::CurrentRecord& r, const Estimate& e);

} // namespace adaptive
