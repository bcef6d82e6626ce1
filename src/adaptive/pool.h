#pragma once
// The questions a current section draws from, with what the engine needs of each prepared once:
// the grid terms of its answers, and its passage's questions in their order.

#include <map>
#include <vector>

#include "estimate.h"
#include "item_response.h"

namespace adaptive {

class Pool {
  public:
    Pool() = default;
    explicit Pool(std::vector<Item> items);

    const std::vector<Item>& items() const { return items_; }
    int size() const { return int(items_.size()); }
    // The index of the item with this id, or -1.
    int indexOf(int id) const;
    const Item* find(int id) const;
    const AnswerTerms& terms(int index) const { return terms_[index]; }
    // Each passage's questions, as indexes in the order the pool lists them.
    const std::map<int, std::vector<int>>& passages() const { return passages_; }

  private:
    std::vector<Item> items_;
    std::vector<AnswerTerms> terms_;
    std::map<int, int> byId_;
    std::map<int, std::vector<int>> passages_;
};

} // namespace adaptive
