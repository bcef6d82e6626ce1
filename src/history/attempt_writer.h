#pragma once
// Writing one finished section into the history: the attempt, its positions and its section log,
// in one transaction, so a kill at any moment leaves the attempt whole or absent.

#include <QString>

#include "problem.h"
#include "report/finished_section.h"

namespace history {

class Store;

// The new attempt's id, or 0 with the outcome saying why nothing was written.
struct Recorded {
    qint64 id = 0;
    Outcome outcome;
};
Recorded recordAttempt(Store& store, const report::FinishedSection& s);

// What identifies a section's answers: a reviewed saved test has the same fingerprint as the
// attempt it was saved from (the saved file keeps the ids, answers and times, not the date).
QString fingerprint(const report::FinishedSection& s);

} // namespace history
