#include "adaptive_section.h"

#include <algorithm>
#include <cmath>

namespace adaptive {

namespace {

// A question (or a passage's set of questions) the next position could take.
struct Candidate {
    double information = 0;
    double difficulty = 0;
    bool seen = false;
    int ref = 0; // an item's index, or a passage's key
};

// Seen candidates stay in only when no unseen one lies within `window` of the best one's
// difficulty.
std::vector<Candidate> preferUnseen(std::vector<Candidate> all, double window) {
    const auto best = std::max_element(all.begin(), all.end(), [](const auto& x, const auto& y) {
        return x.information < y.information;
    });
    const double target = best->difficulty;
    const bool unseenFits = std::any_of(all.begin(), all.end(), [&](const Candidate& c) {
        return !c.seen && std::abs(c.difficulty - target) <= window;
    });
    if (unseenFits) std::erase_if(all, [](const Candidate& c) { return c.seen; });
    return all;
}

// Most informative first. Equally informative ones (questions with the same parameters) come
// in a seeded random order, not the pool's: otherwise the k drawn from among them would always
// be the first k the pool lists, and the rest would never be asked.
template <typename T, typename Information>
void rankByInformation(std::vector<T>& all, Information information, std::mt19937_64& random) {
    std::vector<std::pair<std::uint64_t, T>> keyed;
    keyed.reserve(all.size());
    for (T& x : all)
        keyed.emplace_back(random(), std::move(x));
    std::sort(keyed.begin(), keyed.end(), [&](const auto& x, const auto& y) {
        const double ix = information(x.second), iy = information(y.second);
        return ix != iy ? ix > iy : x.first < y.first;
    });
    for (std::size_t i = 0; i < all.size(); ++i)
        all[i] = std::move(keyed[i].second);
}

// A seeded choice among the k most informative.
int pickAmongBest(std::vector<Candidate> ranked, int k, std::mt19937_64& random) {
    rankByInformation(
        ranked, [](const Candidate& c) { return c.information; }, random);
    const auto among = std::min<std::size_t>(std::max(k, 1), ranked.size());
    return ranked[random() % among].ref;
}

} // namespace

AdaptiveSection::AdaptiveSection(const Pool& pool, const ContentPlan& plan,
                                 std::set<int> seenBefore, std::uint64_t seed, SelectionRules rules)
    : pool_(pool), plan_(plan), seenBefore_(std::move(seenBefore)), rules_(rules), random_(seed),
      used_(pool.size(), false) {}

int AdaptiveSection::nextItem() {
    if (path_.size() > answers_.size()) return path_.back();
    if (finished()) return 0;
    const Slot& slot = plan_[answered()];
    int index = -1;
    if (slot.kind == ItemKind::Reasoning) {
        index = chooseReasoning();
    } else {
        if (slot.startsGroup()) choosePassage(slot.groupLength);
        if (!passageQueue_.empty()) {
            index = passageQueue_.front();
            passageQueue_.pop_front();
        }
    }
    // Only a pool too small for the plan gets here: any unused question beats none.
    if (index < 0) index = fallbackItem();
    if (index < 0) return 0;
    used_[index] = true;
    path_.push_back(pool_.items()[index].id);
    return path_.back();
}

void AdaptiveSection::answer(bool right) {
    if (path_.size() != answers_.size() + 1) return; // no question is waiting for an answer
    posterior_.add(pool_.terms(pool_.indexOf(path_.back())), right);
    answers_.push_back(right);
    trajectory_.push_back(posterior_.estimate());
    theta_ = trajectory_.back().theta;
}

int AdaptiveSection::fillUnansweredAsWrong() {
    int left = 0;
    while (!finished() && nextItem() != 0) {
        answer(false);
        ++left;
    }
    return left;
}

Estimate AdaptiveSection::rescore(const std::vector<bool>& right) const {
    Posterior p;
    for (std::size_t i = 0; i < path_.size(); ++i)
        p.add(pool_.terms(pool_.indexOf(path_[i])), i < right.size() && right[i]);
    return p.estimate();
}

int AdaptiveSection::chooseReasoning() {
    std::vector<Candidate> all;
    for (int i = 0; i < pool_.size(); ++i) {
        const Item& item = pool_.items()[i];
        if (item.kind == ItemKind::Reasoning && !used(i))
            all.push_back({information(item, theta_), item.b, seen(i), i});
    }
    return all.empty() ? -1
                       : pickAmongBest(preferUnseen(std::move(all), rules_.seenWindow),
                                       rules_.randomesque, random_);
}

// The passage whose `length` most informative questions tell the most, as a set; its questions
// then come in the passage's order. A passage is read once in a section: one whose questions
// this section has asked already is not offered again. A passage with fewer questions than the
// set needs is taken only when no passage has enough.
void AdaptiveSection::choosePassage(int length) {
    passageQueue_.clear();
    std::map<int, std::vector<int>> sets;
    std::vector<Candidate> full, short_;
    for (const auto& [key, questions] : pool_.passages()) {
        if (std::any_of(questions.begin(), questions.end(), [&](int i) { return used(i); }))
            continue;
        std::vector<std::pair<double, int>> ranked;
        bool seenPassage = false;
        for (int i : questions) {
            seenPassage = seenPassage || seen(i);
            ranked.push_back({information(pool_.items()[i], theta_), i});
        }
        rankByInformation(
            ranked, [](const auto& x) { return x.first; }, random_);
        ranked.resize(std::min<std::size_t>(ranked.size(), length));
        Candidate c{0, 0, seenPassage, key};
        std::vector<int>& set = sets[key];
        for (const auto& [info, i] : ranked) {
            c.information += info;
            c.difficulty += pool_.items()[i].b / ranked.size();
            set.push_back(i);
        }
        std::sort(set.begin(), set.end()); // the passage's own order
        (int(ranked.size()) == length ? full : short_).push_back(c);
    }
    std::vector<Candidate>& from = full.empty() ? short_ : full;
    if (from.empty()) return;
    const int key = pickAmongBest(preferUnseen(std::move(from), rules_.seenWindow),
                                  rules_.passageRandomesque, random_);
    passageQueue_.assign(sets[key].begin(), sets[key].end());
}

int AdaptiveSection::fallbackItem() {
    int best = -1;
    double most = -1;
    for (int i = 0; i < pool_.size(); ++i) {
        const double info = information(pool_.items()[i], theta_);
        if (!used(i) && info > most) {
            most = info;
            best = i;
        }
    }
    return best;
}

} // namespace adaptive
