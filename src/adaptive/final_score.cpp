/*
 * Fills the record's theta, standard error, 60-90 score, one-standard-error score band and the
 * score's percentile from one estimate.
 */
#include "final_score.h"

#include "score_scale.h"

namespace adaptive {

void scoreFinalEstimate(state::CurrentRecord& r, const Estimate& e) {
    r.theta = e.theta;
    r.se = e.se;
    r.score = sectionScore(e.theta);
    const ScoreBand band = scoreBand(e.theta, e.se);
    r.bandLow = band.low;
    r.bandHigh = band.high;
    r.percentile = percentileOf(r.score);
}

} // namespace adaptive
