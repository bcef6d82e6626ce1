/*
 * Builds the adaptive path from a finished section. It copies the start ability, takes the block
 * thresholds from the section's own rule, and keeps one point per confirmed position. It then
 * writes a sentence that names each block change among the questions shown.
 */
#include "adaptive_path.h"

#include <QStringList>

#include "report_texts.h"
#include "section/confirmation.h"

namespace report {

namespace {

// Where the block changed from one question shown to the next; the open position at an early end
// was shown too, so its block counts.
QString sentenceFor(const FinishedSection& s) {
    QStringList parts;
    const PositionResult* previous = nullptr;
    for (const PositionResult& r : s.positions) {
        // Positions with no question shown are skipped, so they neither start the sentence nor
        // break a run of one block.
        if (r.id <= 0) continue;
        if (!previous) {
            parts << QStringLiteral("You started in %1").arg(blockName(r.block, s.fourBands));
        } else if (r.block != previous->block) {
            parts << QStringLiteral("after question %1 you %2 to %3")
                         .arg(previous->position)
                         .arg(r.block > previous->block ? QStringLiteral("rose")
                                                        : QStringLiteral("dropped"))
                         .arg(blockName(r.block, s.fourBands));
        }
        previous = &r;
    }
    // Previous stays null only when every position was skipped.
    if (!previous) return QStringLiteral("No question was shown.");
    // A single part means the block never changed: blocks 1, 1, 1 give only the start part, which
    // the stayed sentence replaces.
    if (parts.size() == 1)
        return QStringLiteral("You stayed in %1 throughout.")
            .arg(blockName(previous->block, s.fourBands));
    return parts.join(QStringLiteral("; ")) + u'.';
}

} // namespace

AdaptivePath adaptivePathOf(const FinishedSection& s) {
    AdaptivePath path;
    path.startAbility = s.startAbility;
    path.thresholds = section::blockThresholds(s.fourBands);
    // There is one more block than there are thresholds: two thresholds divide the ability range
    // into three blocks.
    path.blockCount = static_cast<int>(path.thresholds.size()) + 1;
    for (const PositionResult& r : s.positions)
        if (r.confirmed) path.points.push_back({r.position, r.abilityAfter, r.block, r.right});
    path.sentence = sentenceFor(s);
    return path;
}

} // namespace report
