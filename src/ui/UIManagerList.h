#pragma once
// Every live paint manager of the process (UI thread only), for changes that reach all windows.
#include <vector>

namespace DuiLib {

class CPaintManagerUI;

std::vector<CPaintManagerUI*>& AllPaintManagers();

}  // namespace DuiLib
