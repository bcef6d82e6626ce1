#pragma once
// The current section's question pool: reading passages and reasoning questions with their
// families and item-response parameters, kept as JSON beside the specified section's bank and
// checked at start-up as the bank is.

#include <QStringList>

#include "bank.h"

namespace bank {

// The first id a pool question may have: pool ids never meet the bank's, so that the history
// never takes one question for another.
inline constexpr int kFirstPoolId = 1001;
inline constexpr int kLastPoolId = 9999;

// The families a question of each kind may name.
const QStringList& families(Kind kind);

// Rules every pool must keep; empty when the pool is sound.
QStringList checkPool(const Bank& pool);

// The pool compiled into the program, parsed and checked on first use.
const Bank& builtInPool();
QString builtInPoolError();

} // namespace bank
