#include "shipped_pool.h"

#include "bank/pool.h"

namespace adaptive {

Pool poolOf(const bank::Bank& questions) {
    std::vector<Item> items;
    for (const bank::Record& r : questions.records) {
        if (r.kind == bank::Kind::Grammar) continue;
        Item item;
        item.id = r.id;
        item.kind = r.kind == bank::Kind::Reading ? ItemKind::Reading : ItemKind::Reasoning;
        item.passage = item.kind == ItemKind::Reading ? r.passage : 0;
        // The pool's check at start-up requires a and b; these stand only for a pool built by
        // hand without them.
        item.a = r.a.value_or(1.0);
        item.b = r.b.value_or(0.0);
        item.c = r.c.value_or(0.2);
        items.push_back(item);
    }
    return Pool(std::move(items));
}

const bank::Bank& shippedPoolQuestions() {
    return bank::builtInPool();
}

const Pool& shippedPool() {
    static const Pool pool = poolOf(shippedPoolQuestions());
    return pool;
}

} // namespace adaptive
