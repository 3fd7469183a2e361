// The main window's rows for the keyboard page's system settings. The keyboard runs the row on its own
// page and keeps the value; the window saves the profile and writes the device as the row asks, the
// profile always before the device. Another kind of device answers none of these rows.
#include "app/commands/SettingRowRun.h"
#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "panels/LightControlUI.h"

namespace {

// The current device as the keyboard, asked of the device itself; null for any other kind.
CTavrinKeyboardDevice* CurrentKeyboard(CMainWnd& wnd) {
    CTavrinUSBDevice* device = wnd.GetCurrentDevice();
    return device ? static_cast<CTavrinKeyboardDevice*>(device->GetInterface(kTavrinKeyboardDeviceElement))
                  : nullptr;
}

}  // namespace

// The custom light group the user picked is shown, and goes to the keyboard, from the profile.
void CMainWnd::OnCustomLightModeSelect() {
    CTavrinKeyboardDevice* keyboard = CurrentKeyboard(*this);
    if (!keyboard || !keyboard->GetLightPanel()) return;
    keyboard->SetCustomLightGroup(keyboard->GetLightPanel()->GetSelectedCustomMode());
    keyboard->SaveProfile();
    keyboard->LoadCustomLightGroup();
}

void CMainWnd::OnCustomLightColorButton(int bright) {
    if (CTavrinKeyboardDevice* keyboard = CurrentKeyboard(*this)) keyboard->FillCustomLight(bright != 0);
}

void CMainWnd::OnKeyboardPollingRateOption(int n) {
    RunDeviceSettingRow(*this, DeviceSettingRow::KeyboardPollingRateOption, n);
}
void CMainWnd::OnRepeatDelayOption(int n) {
    RunDeviceSettingRow(*this, DeviceSettingRow::RepeatDelayOption, n);
}
void CMainWnd::OnWinLockFlagOption() { RunDeviceSettingRow(*this, DeviceSettingRow::WinLockFlagOption); }
void CMainWnd::OnWFlagOption() { RunDeviceSettingRow(*this, DeviceSettingRow::WFlagOption); }
void CMainWnd::OnKey6FlagOption() { RunDeviceSettingRow(*this, DeviceSettingRow::Key6FlagOption); }
void CMainWnd::OnRepeatRateChanged() { RunDeviceSettingRow(*this, DeviceSettingRow::RepeatRateChanged); }
void CMainWnd::OnResetRepeatTestBox() { RunDeviceSettingRow(*this, DeviceSettingRow::ResetRepeatTestBox); }
