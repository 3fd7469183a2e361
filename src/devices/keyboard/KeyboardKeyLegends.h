#pragma once
// What each key button of the keyboard picture stands for: the value the keyboard reports for that key
// in its own key table when nothing is assigned to it. A key's default name is the key table row of this
// value, so a reassigned key can be told from one that does what its legend says.
#include "base/KeyInfo.h"

constexpr int kKeyboardLegendCount = 126;

// {0x20, 0, 0} (a gap in the picture) for an index outside 0-125.
KeyInfo KeyboardKeyLegend(int key);
