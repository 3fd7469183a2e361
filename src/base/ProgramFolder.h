#pragma once
// The folder of a loaded module, where the program's own data files live.
#include <windows.h>

#include "base/DuiString.h"

// Ends with a backslash; empty when the module path cannot be read. Long paths are read whole.
DuiLib::CDuiString GetModuleFolder(HMODULE module);
// The running exe's folder.
DuiLib::CDuiString GetProgramFolder();
