#pragma once
// The keys that work the choices of the test screen.

#include <Qt>
#include <array>

namespace section {

// The choice a key marks: A-E in either case and 1-5 (on the keypad too) give 1-5; any other
// key, or one held with Ctrl, Alt or Meta, gives 0.
int choiceForKey(int key, Qt::KeyboardModifiers modifiers);

// The choice an arrow key moves to from `current` (1-5), passing over choices not shown: Up and
// Left go back, Down and Right on. 0 at either end, or for any other key.
int neighbourChoice(int current, int key, const std::array<bool, 5>& shown);

} // namespace section
