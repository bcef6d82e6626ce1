/*
 * Recomputes, from a section record alone, what its confirmed positions must show, and returns
 * each mismatch as a readable line, prefixed by its position where it has one.
 * confirmedPositionProblems replays the confirmed answers in order, rebuilding the ability and the
 * block each answer chose, and passes each position to checkTimes. It then hands the positions
 * from questnum on to checkUnconfirmed. Nothing in the record is changed, and an empty list means
 * every check held.
 */
#include "section_invariants.h"

#include <cmath>

namespace soak {

namespace {

// Prefix for each per-position message, for example "position 3: ".
QString at(int p) {
    return QStringLiteral("position %1: ").arg(p);
}

// The time recorded for a confirmed position, against the section clock it was read from.
void checkTimes(const state::Module1& m, int p, QStringList& out) {
    // Every later check reads the clock reading, so a position without one gets this single
    // message and nothing more.
    if (!m.qclock[p].isSet()) {
        out << at(p) + QStringLiteral("confirmed without a clock reading");
        return;
    }
    const int seconds = m.qseconds[p];
    // The time spent is the difference of two clock readings: a position confirmed at clock 250
    // after one at 95 must hold 155 s.
    if (seconds != m.qclock[p] - m.qclock[p - 1])
        out << at(p) + QStringLiteral("%1 s spent, but the clock went from %2 to %3")
                           .arg(seconds)
                           .arg(m.qclock[p - 1].num())
                           .arg(m.qclock[p].num());
    if (seconds < 0) out << at(p) + QStringLiteral("negative time %1 s").arg(seconds);
    // The split must add up and keep the seconds part within 0..59: 155 s passes only as 2 min 35
    // s, and 1 min 95 s is rejected although it sums to 155.
    if (m.qminutes[p] * 60 + m.qsecpart[p] != seconds || m.qsecpart[p] < 0 || m.qsecpart[p] > 59)
        out << at(p) + QStringLiteral("%1 s split as %2 min %3 s")
                           .arg(seconds)
                           .arg(m.qminutes[p].num())
                           .arg(m.qsecpart[p].num());
    if (!m.pacefactor[p].isSet() || m.pacefactor[p] < 0)
        out << at(p) + QStringLiteral("pacing figure %1").arg(m.pacefactor[p].text());
    // Readings are whole seconds, so the section clock is floored first: a reading of 100 passes
    // at 100.2 s but not at 99.7 s.
    if (m.qclock[p] > std::floor(m.elapsed.num()))
        out << at(p) + QStringLiteral("confirmed at %1 s, after the section clock's %2 s")
                           .arg(m.qclock[p].num())
                           .arg(m.elapsed.num());
}

// Positions not confirmed carry no time, and a position after the end was never shown.
void checkUnconfirmed(const state::Module1& m, QStringList& out) {
    const int n = m.numquestions, q = m.questnum;
    // Every position from questnum on counts as unconfirmed, including the one now open.
    for (int p = q; p <= state::kLastPosition; ++p)
        if (m.qclock[p].isSet() || m.qseconds[p].isSet() || m.qminutes[p].isSet() ||
            m.qsecpart[p].isSet() || m.pacefactor[p].isSet())
            out << at(p) + QStringLiteral("a time recorded but the position was never confirmed");
    // While the open position is within the section and already shown, it must carry the id its
    // block chose, blockoffset + q.
    if (q <= n && m.qdisplayed[q].isSet() && m.qdisplayed[q] != m.blockoffset + q)
        out << at(q) + QStringLiteral("shows id %1 with block offset %2")
                           .arg(m.qdisplayed[q].num())
                           .arg(m.blockoffset.num());
    if (q > n && m.qdisplayed[q].isSet())
        out << at(q) + QStringLiteral("shown after the section's last position");
}

} // namespace

// Below 25 gives block 0, from 25 up to but excluding 34.2 gives n, and from 34.2 gives 2n; with n
// = 20, an ability of 30 selects 20.
int blockFor(double ability, int n) {
    return ability < 25 ? 0 : ability < 34.2 ? n : 2 * n;
}

QStringList confirmedPositionProblems(const state::Module1& m, double startAbility) {
    QStringList out;
    const int n = m.numquestions, q = m.questnum;
    // A count of zero or less would divide by zero in the block-offset check, and questnum outside
    // 1..n+1 leaves no range to replay, so the record is reported and the replay skipped.
    if (n <= 0 || q < 1 || q > n + 1) {
        out << QStringLiteral("questnum %1 outside 1..%2").arg(q).arg(n + 1);
        return out;
    }
    double ability = startAbility;
    int block = n; // every skill level starts in the middle block
    for (int p = 1; p < q; ++p) {
        const int id = m.qdisplayed[p];
        if (id != block + p)
            out << at(p) + QStringLiteral("showed id %1, but the ability then chose id %2")
                               .arg(id)
                               .arg(block + p);
        const int choice = m.useranswer[p];
        if (choice < 1 || choice > 5) out << at(p) + QStringLiteral("confirmed without a choice");
        // The answer key is indexed by the shown id, not by the position.
        const bool right = m.qanswer[id].num() == choice;
        const double weight = m.catweight[p + 1];
        // A position's weight is read from the next index. For example, a right answer at ability
        // 30 with weight 5 gives 35, which moves the next position into block 2n.
        ability = right ? ability + weight : ability - weight;
        block = blockFor(ability, n);
        checkTimes(m, p, out);
    }
    // Printed with 17 significant digits, so that a difference in the last bits is visible in the
    // message.
    if (m.ability.num() != ability)
        out << QStringLiteral("ability %1, but the confirmed answers add up to %2")
                   .arg(m.ability.num(), 0, 'g', 17)
                   .arg(ability, 0, 'g', 17);
    if (m.blockoffset % n != 0)
        out << QStringLiteral("block offset %1 is not a multiple of %2").arg(m.blockoffset).arg(n);
    // With nothing confirmed the replay has chosen no block yet, so the offset is compared only
    // from the first confirmation on.
    if (q > 1 && m.blockoffset != block)
        out << QStringLiteral("block offset %1, but the ability %2 selects %3")
                   .arg(m.blockoffset.num())
                   .arg(ability)
                   .arg(block);
    checkUnconfirmed(m, out);
    return out;
}

} // namespace soak
