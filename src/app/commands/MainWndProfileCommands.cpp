// The profile bar: new, copy, delete, rename, import, export, reset, the pick in the profile combo and
// the device's defaults.
#include "app/window/MainWnd.h"

void CMainWnd::OnRestoreDefaults() {}
void CMainWnd::OnProfileNew() {}
void CMainWnd::OnProfileDelete() {}
void CMainWnd::OnProfileExport() {}
void CMainWnd::OnProfileImport() {}
void CMainWnd::OnProfileCopy() {}
void CMainWnd::OnProfileReset() {}
void CMainWnd::OnProfileRename() {}
void CMainWnd::OnProfileMenuToggle() {}

void CMainWnd::ApplySelectedProfile() {}
