// Putting a profile on the device: the pick in the profile combo, a reset of the current profile to the
// template, and the device's own defaults. Each reloads the page from the file, then writes the settings
// and the keys, so the device plays what the page shows.
#include "app/MsgWnd.h"
#include "app/window/MainWnd.h"
#include "base/DeviceKind.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"

namespace {

constexpr int kConfirmResetMessage = 22;
constexpr int kMessageOk = 1;
constexpr int kKeyTableWritten = 1;

}  // namespace

bool CMainWnd::ConfirmProfileReset() {
    return ShowKeyMessage(kConfirmResetMessage, m_hWnd, CMsgWnd::kConfirmCancel) == kMessageOk;
}

// Runs 400 ms after the last pick, so a quick run of picks loads and writes only the profile it ends on.
void CMainWnd::ApplySelectedProfile() {
    CTavrinUSBDevice* device = GetCurrentDevice();
    CDeviceProfileUI* panel = device ? device->GetProfilePanel() : nullptr;
    if (!panel) return;
    const int selected = panel->GetSelectedProfileIndex();
    if (selected < 0) return;
    DeviceCommandScope command(*this);
    panel->SelectProfile(selected, false);
    device->SetProfileName(panel->GetCurrentProfileUUID());
    device->LoadProfile();
    device->ValidateMacroKeys();
    device->RefreshPage();
    SaveAndWriteSettings(device);
    WriteKeysAndMacros(device);
}

// The edit-idle flag follows even without a device: whatever edit was pending is gone with the reset.
void CMainWnd::OnProfileReset() {
    if (!ConfirmProfileReset()) return;
    DeviceCommandScope command(*this);
    if (CTavrinUSBDevice* device = GetCurrentDevice()) {
        if (CDeviceProfileUI* panel = device->GetProfilePanel()) panel->ResetProfile();
        device->LoadProfile();
        device->RefreshPage();
        SaveAndWriteSettings(device);
        if (!WriteResetKeys(device)) return;
    }
    SetEditIdle(false, true);
}

// The keyboard hides its key editor before the write, the mouse after it; a write a message stopped leaves
// the mouse's editor as it was. False when a message stopped the write.
bool CMainWnd::WriteResetKeys(CTavrinUSBDevice* device) {
    CKeySetControlUI* keyPanel = device->GetKeyPanel();
    const DeviceKind kind = device->GetDeviceKind();
    if (kind != KindKeyboard && kind != KindMouse) return true;
    if (kind == KindKeyboard && keyPanel) keyPanel->ShowKeySetLayout(false);
    if (WriteKeysAndMacros(device) == KeyWriteResult::Stopped) return false;
    if (kind == KindMouse && keyPanel) keyPanel->ShowKeySetLayout(false);
    return true;
}

// The defaults carry no macros, so only the key table and the settings go to the device.
void CMainWnd::OnRestoreDefaults() {
    CTavrinUSBDevice* device = GetCurrentDevice();
    if (!device || !ConfirmProfileReset()) return;
    DeviceCommandScope command(*this);
    device->ResetToDefaultProfile();
    if (device->WriteCurrentKeyAssignments() != kKeyTableWritten && device->GetKeyPanel()) ShowWriteFailed();
    SaveAndWriteSettings(device);
}
