#pragma once
// One live current section: the engine's choice for each position put into the record's slot
// before the position is shown, the confirmed answers given to the engine, bookmarks, the
// review's edits, and the end, where positions left unanswered count as wrong and the final
// answers are scored. No window: the test screen and the review screen call it, and tests drive
// it without either.

#include <cstdint>
#include <set>

#include "adaptive/adaptive_section.h"
#include "adaptive/pool.h"
#include "bank/bank.h"
#include "state/current_record.h"
#include "state/shared_state.h"

namespace section {

class CurrentRun {
  public:
    // Applies the level's section size, clock and schedule to the record and puts the first
    // question into slot 1. `seenBefore`: ids of questions met in earlier attempts.
    CurrentRun(state::Module1& m, state::SkillLevel level, std::uint64_t seed,
               std::set<int> seenBefore, const adaptive::Pool& pool, const bank::Bank& questions);

    const state::CurrentRecord& record() const { return record_; }
    const adaptive::AdaptiveSection& engine() const { return engine_; }

    // Whether position p shows its question beside a passage.
    bool readsPassage(int p) const;
    int answered() const { return engine_.answered(); }
    bool allAnswered() const { return engine_.finished(); }

    // The answer confirmed at the next position of the path: the engine takes it, and the next
    // position's question is put into its slot. False when no position waits for an answer.
    bool confirm(int answer);

    void setBookmark(int p, bool on);
    bool bookmarked(int p) const { return record_.at(p).bookmarked; }

    // The review's change of a confirmed answer; a change made is the record's useranswer too.
    state::EditResult edit(int p, int answer);
    int editsLeft() const { return state::editsLeft(record_); }

    // The end, once: the question on screen and the positions not reached count as wrong (the
    // engine completes the path; their questions are put into their slots for study, and a
    // choice marked but not confirmed is dropped), and the final answers are scored.
    void finish(state::CurrentEnding how);
    bool finished() const { return record_.ending != state::CurrentEnding::InProgress; }

  private:
    bool place(int position, int id);
    void takeTrajectory();

    state::Module1& m_;
    const adaptive::Pool& pool_;
    const bank::Bank& questions_;
    adaptive::AdaptiveSection engine_;
    state::CurrentRecord record_;
};

} // namespace section
