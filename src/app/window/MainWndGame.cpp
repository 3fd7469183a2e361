// The messages of an outside game integration: the current device shows a light mode for the game's event
// and goes back to the mode it had 5 s after the last event. Only a device the user sees selected, with its
// channel open, is changed, and only to a mode its lighting panel lists; every event restarts the 5 s.
// These writes are not the user's: a failed one is logged only.
#include <cwchar>

#include "app/discovery/DeviceOptionUI.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "base/DebugOutput.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/LightControlUI.h"
#include "panels/LightControls.h"

using namespace DuiLib;

namespace {

constexpr UINT kGameRestoreMs = 5000;
constexpr WPARAM kLastGameEvent = 2;
constexpr uint8_t kHighestRememberedMode = 20;

void LogFailedWrite(int result) {
    wchar_t line[64];
    swprintf(line, sizeof(line) / sizeof(line[0]), L"game light write failed: %d", result);
    DebugOutput(line);
}

}  // namespace

uint8_t CMainWnd::RememberedGameMode(uint8_t mode) {
    return mode == 0 || mode > kHighestRememberedMode ? 1 : mode;
}

CTavrinUSBDevice* CMainWnd::GameTargetDevice() {
    const int index = FirstSelectedVisibleEntry();
    CDeviceOptionUI* entry = index >= 0 ? GetDeviceEntry(index) : nullptr;
    CTavrinUSBDevice* device = entry ? entry->GetDevice() : nullptr;
    return device && device->GetCommandChannel().IsOpen() ? device : nullptr;
}

bool CMainWnd::NamesLightMode(CTavrinUSBDevice* device, int mode) {
    CLightControlUI* panel = device->GetLightPanel();
    CControlUI* found = panel ? m_pm.FindSubControlByName(panel, LightPanelNames::ModeCombo) : nullptr;
    auto* combo = found ? static_cast<CComboUI*>(found->GetInterface(L"Combo")) : nullptr;
    return combo && mode >= 0 && mode < combo->GetCount();
}

void CMainWnd::ShowGameMode(CTavrinUSBDevice* device, uint8_t mode, bool remember) {
    device->SetLightSync(0);
    device->GetLightPanel()->SelectMode(mode);
    LightSettings settings = device->GetLightSettings();
    if (remember) settings.OldMode = RememberedGameMode(settings.Mode);
    settings.Mode = mode;
    device->SetLightSettings(settings);
    device->SaveProfile();
    device->ApplyLightSettings();
    const int written = device->WriteDeviceSettings(0, 0, 1, screenWidth, screenHeight);
    if (written != 1) LogFailedWrite(written);
}

void CMainWnd::OnGameEvent(WPARAM wParam, LPARAM lParam) {
    CTavrinUSBDevice* device = wParam <= kLastGameEvent ? GameTargetDevice() : nullptr;
    if (device && lParam >= 0 && lParam <= 0xFF && NamesLightMode(device, static_cast<int>(lParam)))
        ShowGameMode(device, static_cast<uint8_t>(lParam), wParam == 0);
    ArmMainTimer(TIMER_MAIN_GAME_RESTORE, kGameRestoreMs);
}

void CMainWnd::RestoreGameLight() {
    CTavrinUSBDevice* device = GameTargetDevice();
    if (!device) return;
    const uint8_t remembered = device->GetLightSettings().OldMode;
    if (NamesLightMode(device, remembered)) ShowGameMode(device, remembered, false);
}
