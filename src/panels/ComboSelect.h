#pragma once
// Selecting a combo row from code, whichever page the combo is on.
#include "ui/UILib.h"

// The combo refuses rows it does not see, and rows of a combo on a hidden page or in a hidden group count as
// unseen; a row hidden on its own stays refused. -1 clears the selection.
bool SelectComboRow(DuiLib::CComboUI* combo, int index, bool takeFocus, bool notify);
