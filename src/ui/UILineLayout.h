#pragma once
// Placing children one after another along a line: fixed sizes first, the rest of the line shared
// equally by the children without a fixed size. Floating and hidden children take no room.
#include <windows.h>

#include <vector>

namespace DuiLib {

class CControlUI;

void PlaceInLine(const std::vector<CControlUI*>& items, const RECT& inner, int childPadding, bool horizontal);

}  // namespace DuiLib
