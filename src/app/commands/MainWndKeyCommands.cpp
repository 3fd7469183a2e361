// The key assignment editor: a click on a key of the device picture, the key panel's choices, and the
// write of the keys to the device.
#include "app/window/MainWnd.h"

void CMainWnd::OnDeviceKeyClick(int) {}
void CMainWnd::ApplyKeyAssignment() {}
void CMainWnd::OnKeyDefault() {}
void CMainWnd::OnKeyCancel() {}
void CMainWnd::WriteKeysToDevice() {}
void CMainWnd::OnKeyModifierOption(int) {}
void CMainWnd::OnKeyFunctionSelect() {}
void CMainWnd::OnMacroPlayModeSelect() {}
