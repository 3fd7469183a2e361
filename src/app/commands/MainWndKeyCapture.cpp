// The key field's capture: the key the user presses becomes the selected key's keyboard value. A
// modifier picks its option (both sides alike) and waits for the key; the key then takes the modifier
// chosen, so Ctrl then A gives Ctrl with A.
#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/KeySetControlUI.h"
#include "profile/KeyTables.h"
#include "profile/ScanCodeTable.h"

namespace {

constexpr DWORD kLargestScanCode = 0xFF;

// The key table row of the key the record reports; -1 for a key the editor cannot take.
int CapturedRow(const KBDLLHOOKSTRUCT& record) {
    if (record.scanCode > kLargestScanCode) return -1;
    const int row = FindScanCodeRow(static_cast<uint8_t>(record.scanCode),
                                    static_cast<uint8_t>(record.flags & LLKHF_EXTENDED ? 1 : 0));
    if (row < 0 || row >= KeyTableCount || row >= KeyNameTableCount) return -1;
    return KeyTable[row].Type == KeyTypeKeyboard ? row : -1;
}

// Rows LCtrl, LShift, LAlt, LWin, RCtrl, RShift, RAlt, RWin give the options Ctrl, Shift, Alt, Win.
int ModifierOptionOfRow(int row) { return (row + 1) % 5 + (row + 1) / 5; }

constexpr int kNoModifierOption = 0;

}  // namespace

void CMainWnd::CaptureSingleKey(const KBDLLHOOKSTRUCT& record) {
    const int row = CapturedRow(record);
    CTavrinUSBDevice* device = CurrentKeyDevice();
    if (row < 0 || !device) return;
    CKeySetControlUI* panel = device->GetKeyPanel();
    KeyInfo captured = KeyTable[row];
    if (row < KeyTableModifierRows) {
        panel->SelectModifier(ModifierOptionOfRow(row));
        panel->BuildKeyAssignment();
        panel->SetKeyNameText(DuiLib::CDuiString());
    } else {
        if (panel->GetSelectedModifier() == -1) {
            panel->SelectModifier(kNoModifierOption);
        } else {
            captured.Param1 = panel->BuildKeyAssignment().Current.Param1;
        }
        panel->SetKeyNameText(KeyNameTable[row]);
    }
    panel->SetCurrentAssignment(captured);
    ApplyKeyAssignment();
}
