#pragma once
// The folder of the running exe, where the program's own data files live.
#include "ui/UIString.h"

// Ends with a backslash; empty when the module path cannot be read.
DuiLib::CDuiString GetProgramFolder();
