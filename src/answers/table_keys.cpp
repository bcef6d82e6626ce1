/*
 * Maps a navigation key and the current row of the answer table to the shown row it leads to, with
 * 0 meaning the key leads nowhere.
 */
#include "table_keys.h"

#include <Qt>

namespace answers {

namespace {
constexpr int kBlockLength = 27; // rows of the left block

// Walks from `from` by `step`, which is +1 or -1, and returns the first shown position within
// 1-41, or 0 when none is found; starting at 0 or 42 the loop never runs.
int firstShown(int from, int step, const std::array<bool, kMaxPositions + 1>& shown) {
    for (int p = from; p >= 1 && p <= kMaxPositions; p += step)
        if (shown[p]) return p;
    return 0;
}
} // namespace

int tableRowForKey(int current, int key, const std::array<bool, kMaxPositions + 1>& shown) {
    const auto shownRow = [&shown](int p) { return p >= 1 && p <= kMaxPositions && shown[p]; };
    switch (key) {
    case Qt::Key_Up:
        return firstShown(current - 1, -1, shown);
    case Qt::Key_Down:
        return firstShown(current + 1, 1, shown);
    case Qt::Key_Right:
        // Only a row of the left block can cross right: row 5 goes to 32 when 32 is shown, while
        // row 27 would look at 54, which shownRow rejects.
        return current <= kBlockLength && shownRow(current + kBlockLength) ? current + kBlockLength
                                                                           : 0;
    case Qt::Key_Left:
        return current > kBlockLength && shownRow(current - kBlockLength) ? current - kBlockLength
                                                                          : 0;
    case Qt::Key_Home:
        return firstShown(1, 1, shown);
    case Qt::Key_End:
        return firstShown(kMaxPositions, -1, shown);
    default:
        return 0;
    }
}

} // namespace answers
