/*
 * Turns keys into choice numbers 1-5, with 0 for none: letters and digits name a choice outright,
 * while arrows walk from the current choice over hidden ones.
 */
#include "choice_keys.h"

namespace section {

int choiceForKey(int key, Qt::KeyboardModifiers modifiers) {
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)) return 0;
    if (key >= Qt::Key_A && key <= Qt::Key_E) return key - Qt::Key_A + 1;
    if (key >= Qt::Key_1 && key <= Qt::Key_5) return key - Qt::Key_1 + 1;
    return 0;
}

int neighbourChoice(int current, int key, const std::array<bool, 5>& shown) {
    int step = 0;
    if (key == Qt::Key_Up || key == Qt::Key_Left) step = -1;
    if (key == Qt::Key_Down || key == Qt::Key_Right) step = 1;
    if (step == 0) return 0;
    // From 0 with Down the first shown choice is found, and from 6 with Up the last.
    for (int k = current + step; k >= 1 && k <= 5; k += step)
        if (shown[k - 1]) return k;
    return 0;
}

} // namespace section
