#include "panels/ComboSelect.h"

bool SelectComboRow(DuiLib::CComboUI* combo, int index, bool takeFocus, bool notify) {
    return combo && combo->SelectItem(index, takeFocus, notify);
}
