#pragma once
// The keys that cross the answer table. The table is one Tab stop; inside it the keys move
// between the rows' explanation buttons.

#include <array>

#include "scoring.h"

namespace answers {

// The row a key moves to from row `current`, among the rows shown: Up and Down step through the
// positions; Left and Right cross to the same line of the other block (positions 1-27 stand on
// the left, 28-41 on the right); Home and End go to the first and the last row. 0 where the key
// leads nowhere.
int tableRowForKey(int current, int key, const std::array<bool, kMaxPositions + 1>& shown);

} // namespace answers
