// The key assignment editor: a click on a key of the device picture, the key panel's choices, and the
// value the panel builds stored at the selected key. Nothing here reaches the device: the key table goes
// out only with the write button (MainWndKeyWrites.cpp).
#include "app/MsgWnd.h"
#include "app/window/MainWnd.h"
#include "base/DeviceKind.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/KeySetControlUI.h"
#include "panels/KeySetControls.h"
#include "profile/JsonFileHelper.h"

namespace {

constexpr int kOnlyLeftButtonMessage = 6;
constexpr int kCyclePlayMode = 4;  // "keyset_macro_over_combo": repeat a number of times
constexpr KeyInfo kLeftButton = {0, KeyTypeMouseButton, 0x01, 0x00, 0};

bool IsMouse(const CTavrinUSBDevice& device) { return WiredKindOf(device.GetDeviceKind()) == KindMouse; }

// A mouse without a left button cannot be used to put one back: the last key holding it stays.
bool IsOnlyLeftButton(const std::vector<KeyAssignment>& keys, int n) {
    if (n < 0 || n >= static_cast<int>(keys.size())) return false;
    if (!SameKeyValue(keys[static_cast<size_t>(n)].Current, kLeftButton)) return false;
    for (size_t i = 0; i < keys.size(); ++i) {
        if (static_cast<int>(i) != n && SameKeyValue(keys[i].Current, kLeftButton)) return false;
    }
    return true;
}

}  // namespace

CTavrinUSBDevice* CMainWnd::CurrentKeyDevice() {
    CTavrinUSBDevice* device = GetCurrentDevice();
    return device && device->GetKeyPanel() ? device : nullptr;
}

void CMainWnd::OnDeviceKeyClick(int n) {
    CTavrinUSBDevice* device = GetCurrentDevice();
    if (!device) return;
    const int page = device->GetFunctionPage();
    if (page == FunctionPageLight) {
        device->SetCustomKeyColor(n);
        return;
    }
    if (page != FunctionPageKeys) return;
    // A profile that cannot be read has no key values to show.
    if (CJsonFileHelper().LoadJsonFile(device->GetProfileName().GetData()).isNull()) return;
    if (IsMouse(*device) && IsOnlyLeftButton(device->GetKeyList(), n)) {
        ShowKeyMessage(kOnlyLeftButtonMessage, m_hWnd, CMsgWnd::kConfirmOnly);
        return;
    }
    device->SelectKey(n);
}

void CMainWnd::OnKeyFunctionSelect() {
    CTavrinUSBDevice* device = CurrentKeyDevice();
    if (!device) return;
    CKeySetControlUI* panel = device->GetKeyPanel();
    int function = panel->GetFunctionIdAt(panel->GetSelectedFunctionIndex());
    // The mouse's skin offers the tilt under the swing's id; it has the wheel's page.
    if (IsMouse(*device) && function == FuncSwing) function = FuncWheel;
    panel->SelectFunctionPage(function);
    if (function == FuncKeyboard) {
        panel->SetKeyNameText(DuiLib::CDuiString());
        panel->SelectModifier(-1);
    }
}

void CMainWnd::OnMacroPlayModeSelect() {
    if (CKeySetControlUI* panel = CurrentKeyPanel())
        panel->ShowMacroCycleLayout(panel->GetMacroPlayModeIndex() == kCyclePlayMode);
}

// The value is kept at the key and shown on the picture; the device gets it with the write button, so
// until then an edit is pending.
void CMainWnd::ApplyKeyAssignment() {
    CTavrinUSBDevice* device = CurrentKeyDevice();
    if (!device) return;
    device->SetSelectedKeyAssignment(device->GetKeyPanel()->BuildKeyAssignment());
    device->RefreshKeyCaptions();
    SetEditIdle(false, false);
}

// The option that loses its selection reports it too; only the one picked now is the user's choice.
void CMainWnd::OnKeyModifierOption(int n) {
    CTavrinUSBDevice* device = CurrentKeyDevice();
    if (!device || !device->IsOptionPicked(KeySetPanelNames::ModifierPrefix, n)) return;
    device->GetKeyPanel()->SelectModifier(n);
    ApplyKeyAssignment();
}

// The default is only shown: it becomes the key's value with the next save or change.
void CMainWnd::OnKeyDefault() {
    CKeySetControlUI* panel = CurrentKeyPanel();
    if (!panel) return;
    panel->ShowDefaultAssignment();
    SetEditIdle(false, false);
}

void CMainWnd::OnKeyCancel() {
    CKeySetControlUI* panel = CurrentKeyPanel();
    if (!panel) return;
    panel->ShowCurrentAssignment();
    SetEditIdle(false, true);
}
