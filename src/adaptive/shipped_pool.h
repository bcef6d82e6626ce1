#pragma once
// The pool the program ships for the current section, turned into the engine's items.

#include "bank/bank.h"
#include "pool.h"

namespace adaptive {

// The reading and reasoning questions of a pool file with the parameters each record gives (c
// defaults to 0.2, a blind guess among five choices). A reading question's passage is its own.
Pool poolOf(const bank::Bank& questions);

// The questions of the current section's pool, with their texts and passages: what the screens
// show of an item the engine chose. Built once.
const bank::Bank& shippedPoolQuestions();
// The engine's view of the same questions, built once.
const Pool& shippedPool();

} // namespace adaptive
