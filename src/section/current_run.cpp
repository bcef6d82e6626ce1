/*
 * Runs one adaptive section over the shared record. The engine picks each id and place writes it
 * into the record's slot. confirm gives the engine each first answer and stores the estimate that
 * follows it. finish completes the path and scores the final answers. The run keeps references to
 * the shared record, pool and bank, which must outlive it.
 */
#include "current_run.h"

#include "adaptive/content_plan.h"
#include "adaptive/final_score.h"
#include "adaptive/pool_slots.h"
#include "state/current_format.h"

namespace section {

CurrentRun::CurrentRun(state::Module1& m, state::SkillLevel level, std::uint64_t seed,
                       std::set<int> seenBefore, const adaptive::Pool& pool,
                       const bank::Bank& questions)
    : m_(m), pool_(pool), questions_(questions),
      engine_(pool, adaptive::currentSectionPlan(), std::move(seenBefore), seed) {
    record_.level = level;
    record_.seed = seed;
    state::applyCurrentSkillLevel(m_, level);
    place(1, engine_.nextItem());
}

bool CurrentRun::place(int position, int id) {
    return adaptive::placeQuestion(m_, record_, position, id, pool_, questions_);
}

bool CurrentRun::readsPassage(int p) const {
    return record_.at(p).kind == state::QuestionKind::Reading && record_.at(p).poolId != 0;
}

bool CurrentRun::confirm(int answer) {
    if (finished() || allAnswered()) return false;
    // The waiting position is one past the engine's answered count, so answers arrive strictly in
    // path order.
    const int p = engine_.answered() + 1;
    state::CurrentPosition& at = record_.at(p);
    at.firstAnswer = answer;
    at.finalAnswer = answer;
    // The engine learns only from the first answer; edits reach the score through rescore in
    // finish.
    engine_.answer(at.rightFirst());
    at.thetaAfter = engine_.trajectory().back().theta;
    at.seAfter = engine_.trajectory().back().se;
    if (!allAnswered()) place(p + 1, engine_.nextItem());
    return true;
}

void CurrentRun::setBookmark(int p, bool on) {
    if (p >= 1 && p <= state::kCurrentQuestions) record_.at(p).bookmarked = on;
}

state::EditResult CurrentRun::edit(int p, int answer) {
    if (finished()) return state::EditResult::Refused;
    const state::EditResult r = state::applyEdit(record_, p, answer);
    if (r == state::EditResult::Made) m_.useranswer.set(p, answer);
    return r;
}

void CurrentRun::finish(state::CurrentEnding how) {
    if (finished()) return;
    // Counted before the engine fills the rest in, so the loop starts at the first position never
    // confirmed.
    const int answered = engine_.answered();
    record_.unanswered = engine_.fillUnansweredAsWrong();
    const std::vector<int>& path = engine_.path();
    for (int p = answered + 1; p <= int(path.size()) && p <= state::kCurrentQuestions; ++p) {
        place(p, path[p - 1]);
        // A choice marked on screen but never confirmed is dropped from useranswer.
        m_.useranswer.clear(p);
    }
    takeTrajectory();
    adaptive::scoreFinalEstimate(record_, engine_.rescore(state::finalRightness(record_)));
    record_.ending = how;
}

void CurrentRun::takeTrajectory() {
    const std::vector<adaptive::Estimate>& t = engine_.trajectory();
    for (int p = 1; p <= int(t.size()) && p <= state::kCurrentQuestions; ++p) {
        record_.at(p).thetaAfter = t[p - 1].theta;
        record_.at(p).seAfter = t[p - 1].se;
    }
}

} // namespace section
