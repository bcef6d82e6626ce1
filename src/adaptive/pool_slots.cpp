/*
 * Places one chosen pool question at a section position by writing its record fields and loading
 * its texts into the shared slot.
 */
#include "pool_slots.h"

namespace adaptive {

bool placeQuestion(state::Module1& m, state::CurrentRecord& r, int position, int id,
                   const Pool& pool, const bank::Bank& questions) {
    const Item* item = pool.find(id);
    const bank::Record* texts = bank::findRecord(questions, id);
    // Positions run from 1 to state::kCurrentQuestions, and an id missing from either the pool or
    // the bank is refused.
    if (!item || !texts || position < 1 || position > state::kCurrentQuestions) return false;
    const bool reading = item->kind == ItemKind::Reading;
    state::CurrentPosition& p = r.at(position);
    p.poolId = id;
    p.kind = reading ? state::QuestionKind::Reading : state::QuestionKind::Reasoning;
    p.family = texts->family;
    // Reasoning questions get passage key 0, as Item uses for them.
    p.passageKey = reading ? item->passage : 0;
    p.key = texts->answer;
    bank::loadSlot(m, position, *texts,
                   reading ? questions.passages.value(item->passage) : QStringList());
    m.qdisplayed.set(position, position);
    return true;
}

} // namespace adaptive
