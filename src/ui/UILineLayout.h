#pragma once
// Placing children one after another along a line: fixed sizes first, the rest of the line shared
// equally by the children without a fixed size. Every size, fixed or shared, along the line and across
// it, stays within the child's minimum and maximum. Floating and hidden children take no room.
#include <windows.h>

#include <vector>

namespace DuiLib {

class CControlUI;

// A length held within a child's limits; a maximum of 0 or less is no maximum, and the minimum wins where
// the limits cross.
int ClampLength(int length, int minLength, int maxLength);

void PlaceInLine(const std::vector<CControlUI*>& items, const RECT& inner, int childPadding, bool horizontal);

}  // namespace DuiLib
