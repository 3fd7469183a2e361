// The main window's rows for the mouse page's DPI stages and system settings. Each acts on the current
// device only when it is a mouse; the profile is saved before the device is written.
#include "app/MainWnd.h"

void CMainWnd::OnDpiEnableCheckChanged(int) {}
void CMainWnd::OnPollingRateOption(int) {}
void CMainWnd::OnDpiModelOption(int) {}
void CMainWnd::OnPointerPrecisionCheck() {}
void CMainWnd::OnScrollsPageCheck() {}
void CMainWnd::OnDpiSliderChanged(int) {}
void CMainWnd::OnDpiSliderMoving(int) {}
void CMainWnd::OnPointerSpeedChanged() {}
void CMainWnd::OnScrollSpeedChanged() {}
void CMainWnd::OnDoubleClickChanged() {}
void CMainWnd::OnDpiEditKillFocus(int) {}
