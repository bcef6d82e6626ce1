/*
 * Applies a confirmed answer to the shared record in a fixed order: time spent, pacing figure,
 * judgement, ability, next position. chooseBlock afterwards turns the ability into the offset that
 * picks which ids the next positions show.
 */
#include "confirmation.h"

#include <algorithm>
#include <cmath>

#include "state/number_text.h"

namespace section {

bool recordConfirmation(state::Module1& m) {
    m.nextpresses = 0;
    const int q = m.questnum;

    m.qclock.set(q, state::floorToInt(m.elapsed));
    // qclock holds cumulative whole seconds, so marks of 130 and 250 give 120 s: 2 minutes and a
    // seconds part of 0.
    const int seconds = m.qclock[q] - m.qclock[q - 1];
    m.qseconds.set(q, seconds);
    const int minutes = state::floorToInt(seconds / 60.0);
    m.qminutes.set(q, minutes);
    m.qsecpart.set(q, seconds - 60 * minutes);

    m.pacefactor.set(q, pacingFigure(seconds, m.paceschedule[q] - m.paceschedule[q - 1]));

    const bool right = m.qanswer[m.qdisplayed[q]].num() == m.useranswer[q].num();
    m.ability = movedAbility(m, m.ability, q, right);
    m.questnum = q + 1;
    return right;
}

double movedAbility(const state::Module1& m, double ability, int position, bool right) {
    // The weight of position + 1, one past the position just confirmed.
    const double weight = m.catweight[position + 1];
    return right ? ability + weight : ability - weight;
}

bool sectionFinished(const state::Module1& m) { return m.questnum > m.numquestions; }

double pacingFigure(int seconds, double allotted) {
    // 95 s over 120 allotted gives floor(7.9), which is 7, kept as 7 * 0.1.
    const double factor = allotted != 0 ? std::floor(10.0 * seconds / allotted) * 0.1 : 0;
    return factor < 0 ? 0 : factor;
}

const std::vector<double>& blockThresholds(bool fourBands) {
    static const std::vector<double> three = {25, 34.2};
    static const std::vector<double> four = {24, 31, 40};
    return fourBands ? four : three;
}

int blockOffsetFor(double ability, int n, bool fourBands) {
    int block = 0;
    // With three bands, an ability of 34.2 passes both thresholds: block 2, offset 2n.
    for (double threshold : blockThresholds(fourBands))
        if (!(ability < threshold)) ++block;
    return block * n;
}

void chooseBlock(state::Module1& m) {
    m.blockoffset = blockOffsetFor(m.ability, m.numquestions, m.freequant == 1);
}

} // namespace section
