#pragma once
// One current section as the engine runs it: the question for each position by the content
// plan, the most information at the current estimate and exposure control; the estimate after
// every answer; and the final estimate once the answers are final (edits made in the review
// change which answers are right, never the path already taken).

#include <cstdint>
#include <deque>
#include <random>
#include <set>
#include <vector>

#include "content_plan.h"
#include "estimate.h"
#include "pool.h"

namespace adaptive {

struct SelectionRules {
    // Randomesque exposure control: a seeded random choice among the k most informative.
    int randomesque = 3;
    // Questions met in earlier attempts are taken only when no unseen one lies this close (in
    // logits) to the difficulty of the best one.
    double seenWindow = 0.5;
    // The same for a passage at the start of a passage's set. A section reads four of the pool's
    // twelve passages, so a passage can stay below two in five sections only if the choice
    // ranges over nearly all of them; which of the passage's questions are asked still follows
    // the information at the current estimate.
    int passageRandomesque = 10;
};

class AdaptiveSection {
  public:
    AdaptiveSection(const Pool& pool, const ContentPlan& plan, std::set<int> seenBefore,
                    std::uint64_t seed, SelectionRules rules = {});

    int length() const { return int(plan_.size()); }
    // Positions answered so far; the next position is answered() + 1.
    int answered() const { return int(answers_.size()); }
    bool finished() const { return answered() >= length(); }

    // The question id for the next position, chosen on the first call and the same until it is
    // answered; 0 once the section is finished or the pool has nothing left to give.
    int nextItem();
    // Records the answer to the question nextItem() gave and updates the estimate.
    void answer(bool right);
    // Time ran out: the question on screen and every position not reached count as wrong. The
    // path is completed as the engine would have gone on after wrong answers, so that every
    // position has a question to study. Returns how many positions were left unanswered.
    int fillUnansweredAsWrong();

    Estimate estimate() const { return posterior_.estimate(); }
    // The question ids by position, and the estimate after each answer.
    const std::vector<int>& path() const { return path_; }
    const std::vector<Estimate>& trajectory() const { return trajectory_; }
    const std::vector<bool>& answers() const { return answers_; }

    // The estimate from the final rightness of the answers on the path (one per position;
    // positions past the end of `right` count as wrong).
    Estimate rescore(const std::vector<bool>& right) const;

  private:
    int chooseReasoning();
    void choosePassage(int length);
    int fallbackItem();
    bool used(int index) const { return used_[index]; }
    bool seen(int index) const { return seenBefore_.count(pool_.items()[index].id) > 0; }

    const Pool& pool_;
    ContentPlan plan_;
    std::set<int> seenBefore_;
    SelectionRules rules_;
    std::mt19937_64 random_;
    std::vector<bool> used_;
    std::deque<int> passageQueue_; // indexes of the chosen passage's questions still to come
    std::vector<int> path_;
    std::vector<bool> answers_;
    std::vector<Estimate> trajectory_;
    Posterior posterior_;
    double theta_ = 0; // the estimate the next choice is made at
};

} // namespace adaptive
