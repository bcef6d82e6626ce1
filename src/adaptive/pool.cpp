/*
 * Builds every lookup in one pass over the items: grid answer terms by index, index by id, and
 * reading questions grouped by passage in pool order.
 */
#include "pool.h"

namespace adaptive {

Pool::Pool(std::vector<Item> items) : items_(std::move(items)) {
    terms_.reserve(items_.size());
    for (int i = 0; i < size(); ++i) {
        const Item& item = items_[i];
        terms_.push_back(answerTerms(item));
        // Map emplace keeps the first index when two items share an id.
        byId_.emplace(item.id, i);
        if (item.kind == ItemKind::Reading) passages_[item.passage].push_back(i);
    }
}

int Pool::indexOf(int id) const {
    const auto it = byId_.find(id);
    return it == byId_.end() ? -1 : it->second;
}

const Item* Pool::find(int id) const {
    const int i = indexOf(id);
    return i < 0 ? nullptr : &items_[i];
}

} // namespace adaptive
