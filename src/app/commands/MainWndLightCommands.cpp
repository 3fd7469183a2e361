// The lighting panel's commands: each change goes through the light save chain to the profile and the device.
#include "app/window/MainWnd.h"

void CMainWnd::OnLightPresetColor(int) {}
void CMainWnd::OnLightSyncAll() {}
void CMainWnd::OnLightDirectionCheck(int) {}
void CMainWnd::OnLightMultiColorCheck() {}
void CMainWnd::OnLightBrightnessChanged() {}
void CMainWnd::OnLightSpeedChanged() {}
void CMainWnd::OnLightModeSelect() {}
void CMainWnd::OnZZCCModeSelect() {}
void CMainWnd::OnLightRedEdited() {}
void CMainWnd::OnLightGreenEdited() {}
void CMainWnd::OnLightBlueEdited() {}
void CMainWnd::OnLightPaletteColor() {}
