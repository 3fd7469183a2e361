#pragma once
// Selecting a combo row from code, whichever page the combo is on.
#include "ui/UILib.h"

// Null-safe: a skin without the combo degrades. -1 clears the selection.
bool SelectComboRow(DuiLib::CComboUI* combo, int index, bool takeFocus, bool notify);
