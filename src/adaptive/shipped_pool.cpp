#include "shipped_pool.h"

namespace adaptive {

Pool provisionalPool(const bank::Bank& bank) {
    std::vector<Item> items;
    const int n = bank.questionsPerBlock;
    for (const bank::Record& r : bank.records) {
        if (r.kind == bank::Kind::Grammar || n <= 0) continue;
        const int block = (r.id - 1) / n;
        const int position = (r.id - 1) % n + 1;
        Item item;
        item.id = r.id;
        item.kind = r.kind == bank::Kind::Reading ? ItemKind::Reading : ItemKind::Reasoning;
        item.passage = item.kind == ItemKind::Reading ? bank::passageGroupOf(position) : 0;
        item.a = r.a.value_or(1.0);
        item.b = r.b.value_or(block - 1.0);
        item.c = r.c.value_or(0.2);
        items.push_back(item);
    }
    return Pool(std::move(items));
}

// Until the current section has a pool of its own, it draws on the reading and reasoning
// questions of the specified section's bank.
const bank::Bank& shippedPoolQuestions() {
    return bank::builtInBank();
}

const Pool& shippedPool() {
    static const Pool pool = provisionalPool(shippedPoolQuestions());
    return pool;
}

} // namespace adaptive
