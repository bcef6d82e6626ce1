#include "confirmation.h"

#include <algorithm>
#include <cmath>

#include "state/number_text.h"

namespace section {

bool recordConfirmation(state::Module1& m) {
    m.nextpresses = 0;
    const int q = m.questnum;

    m.qclock.set(q, state::floorToInt(m.elapsed));
    const int seconds = m.qclock[q] - m.qclock[q - 1];
    m.qseconds.set(q, seconds);
    const int minutes = state::floorToInt(seconds / 60.0);
    m.qminutes.set(q, minutes);
    m.qsecpart.set(q, seconds - 60 * minutes);

    // Time spent over time allotted, cut to tenths and kept as that product (12 * 0.1).
    const double allotted = m.paceschedule[q] - m.paceschedule[q - 1];
    double factor = allotted != 0 ? std::floor(10.0 * seconds / allotted) * 0.1 : 0;
    if (factor < 0) factor = 0;
    m.pacefactor.set(q, factor);

    const bool right = m.qanswer[m.qdisplayed[q]].num() == m.useranswer[q].num();
    m.ability = movedAbility(m, m.ability, q, right);
    m.questnum = q + 1;
    return right;
}

double movedAbility(const state::Module1& m, double ability, int position, bool right) {
    const double weight = m.catweight[position + 1];
    return right ? ability + weight : ability - weight;
}

bool sectionFinished(const state::Module1& m) { return m.questnum > m.numquestions; }

int blockOffsetFor(double ability, int n, bool fourBands) {
    if (fourBands) {
        if (ability < 24) return 0;
        if (ability < 31) return n;
        if (ability < 40) return 2 * n;
        return 3 * n;
    }
    if (ability < 25) return 0;
    if (ability < 34.2) return n;
    return 2 * n;
}

void chooseBlock(state::Module1& m) {
    m.blockoffset = blockOffsetFor(m.ability, m.numquestions, m.freequant == 1);
}

} // namespace section
