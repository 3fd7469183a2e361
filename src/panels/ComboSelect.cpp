/*
 * Selects a combo row even while the combo is hidden, by making the row internally visible just
 * for the SelectItem call.
 */
#include "panels/ComboSelect.h"

bool SelectComboRow(DuiLib::CComboUI* combo, int index, bool takeFocus, bool notify) {
    if (!combo) return false;
    DuiLib::CControlUI* row = index >= 0 && index < combo->GetCount() ? combo->GetItemAt(index) : nullptr;
    const bool comboShown = combo->IsVisible();
    if (row && !comboShown) row->SetInternVisible(true);
    const bool selected = combo->SelectItem(index, takeFocus, notify);
    if (row && !comboShown) row->SetInternVisible(false);
    return selected;
}
