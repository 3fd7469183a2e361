// The main window's rows for the DPI stages and system settings of the current device's page. The device
// class runs the row on its own page; the window saves the profile and writes the device as the row asks,
// the profile always before the device.
#include "app/commands/SettingRowRun.h"
#include "app/window/MainWnd.h"

// The mouse page's own tabs: the page of the tab picked.
void CMainWnd::OnMouseSettingOption(int n) { RunDeviceSettingRow(*this, DeviceSettingRow::SettingOption, n); }
void CMainWnd::OnDpiEnableCheckChanged(int n) {
    RunDeviceSettingRow(*this, DeviceSettingRow::DpiEnableCheck, n);
}
void CMainWnd::OnPollingRateOption(int n) {
    RunDeviceSettingRow(*this, DeviceSettingRow::PollingRateOption, n);
}
void CMainWnd::OnDpiModelOption(int n) { RunDeviceSettingRow(*this, DeviceSettingRow::DpiModelOption, n); }
void CMainWnd::OnPointerPrecisionCheck() {
    RunDeviceSettingRow(*this, DeviceSettingRow::PointerPrecisionCheck);
}
void CMainWnd::OnScrollsPageCheck() { RunDeviceSettingRow(*this, DeviceSettingRow::ScrollsPageCheck); }
void CMainWnd::OnDpiSliderChanged(int n) {
    RunDeviceSettingRow(*this, DeviceSettingRow::DpiSliderChanged, n);
}
void CMainWnd::OnDpiSliderMoving(int n) { RunDeviceSettingRow(*this, DeviceSettingRow::DpiSliderMoving, n); }
void CMainWnd::OnPointerSpeedChanged() { RunDeviceSettingRow(*this, DeviceSettingRow::PointerSpeedChanged); }
void CMainWnd::OnScrollSpeedChanged() { RunDeviceSettingRow(*this, DeviceSettingRow::ScrollSpeedChanged); }
void CMainWnd::OnDoubleClickChanged() { RunDeviceSettingRow(*this, DeviceSettingRow::DoubleClickChanged); }
void CMainWnd::OnDpiEditKillFocus(int n) {
    RunDeviceSettingRow(*this, DeviceSettingRow::DpiEditKillFocus, n);
}
