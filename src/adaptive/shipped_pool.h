#pragma once
// The pool the program ships for the current section, turned into the engine's items.

#include "bank/bank.h"
#include "pool.h"

namespace adaptive {

// The reading and reasoning questions of a bank laid out in difficulty blocks, with the
// parameters each record gives and, where it gives none, provisional ones from its block
// (easiest b = -1, middle b = 0, hardest b = +1; a = 1; c = 0.2). A reading question's passage
// is its group's.
Pool provisionalPool(const bank::Bank& bank);

// The questions of the current section's pool, with their texts and passages: what the screens
// show of an item the engine chose. Built once.
const bank::Bank& shippedPoolQuestions();
// The engine's view of the same questions, built once.
const Pool& shippedPool();

} // namespace adaptive
