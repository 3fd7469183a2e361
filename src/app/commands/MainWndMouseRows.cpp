// The main window's rows for the DPI stages and system settings of the current device's page. The device
// class runs the row on its own page; the window saves the profile and writes the device as the row asks,
// the profile always before the device.
#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"

namespace {

void RunRow(CMainWnd& wnd, DeviceSettingRow row, int n = 0) {
    CTavrinUSBDevice* device = wnd.GetCurrentDevice();
    if (!device) return;
    switch (device->RunSettingRow(row, n)) {
        case SettingRowFollowUp::SaveAndWrite:
            wnd.SaveAndWriteSettings(device);
            break;
        case SettingRowFollowUp::SaveProfile:
            device->SaveProfile();
            break;
        case SettingRowFollowUp::None:
            break;
    }
}

}  // namespace

// The mouse page's own tabs: the page of the tab picked.
void CMainWnd::OnMouseSettingOption(int n) { RunRow(*this, DeviceSettingRow::SettingOption, n); }
void CMainWnd::OnDpiEnableCheckChanged(int n) { RunRow(*this, DeviceSettingRow::DpiEnableCheck, n); }
// The keyboard's polling rate joins here with the keyboard's page, through its own class.
void CMainWnd::OnPollingRateOption(int n) { RunRow(*this, DeviceSettingRow::PollingRateOption, n); }
void CMainWnd::OnDpiModelOption(int n) { RunRow(*this, DeviceSettingRow::DpiModelOption, n); }
void CMainWnd::OnPointerPrecisionCheck() { RunRow(*this, DeviceSettingRow::PointerPrecisionCheck); }
void CMainWnd::OnScrollsPageCheck() { RunRow(*this, DeviceSettingRow::ScrollsPageCheck); }
void CMainWnd::OnDpiSliderChanged(int n) { RunRow(*this, DeviceSettingRow::DpiSliderChanged, n); }
void CMainWnd::OnDpiSliderMoving(int n) { RunRow(*this, DeviceSettingRow::DpiSliderMoving, n); }
void CMainWnd::OnPointerSpeedChanged() { RunRow(*this, DeviceSettingRow::PointerSpeedChanged); }
void CMainWnd::OnScrollSpeedChanged() { RunRow(*this, DeviceSettingRow::ScrollSpeedChanged); }
void CMainWnd::OnDoubleClickChanged() { RunRow(*this, DeviceSettingRow::DoubleClickChanged); }
void CMainWnd::OnDpiEditKillFocus(int n) { RunRow(*this, DeviceSettingRow::DpiEditKillFocus, n); }
