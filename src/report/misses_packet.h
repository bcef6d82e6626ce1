#pragma once
// The misses packet: a cover page with the score, percentile, validity line and category counts,
// then every question answered wrong or left unanswered with its passage (once per passage), its
// stem, its five choices with the candidate's and the right answer marked, its time against its
// allotment and its explanation. Real text that reflows onto as many pages as it needs.

#include <QString>
#include <functional>
#include <memory>
#include <vector>

#include "bank/bank.h"
#include "finished_section.h"

class QTextDocument;

namespace report {

// A line saying when the candidate met a question before, or nothing.
using SeenBefore = std::function<QString(int id)>;

// Positions whose question was shown and not answered right, in order.
std::vector<int> missedPositions(const FinishedSection& s);

QString missesPacketHtml(const FinishedSection& s, const bank::Bank& bank,
                         const SeenBefore& seenBefore);
std::unique_ptr<QTextDocument> missesPacket(const FinishedSection& s, const bank::Bank& bank,
                                            const SeenBefore& seenBefore);

} // namespace report
