// The mouse's shoot editor commands: the panel edits the per-user gun files, the save sends them to the mouse.
#include "app/window/MainWnd.h"

void CMainWnd::OnShootSave() {}
void CMainWnd::OnShootReset() {}
void CMainWnd::OnShootImport() {}
void CMainWnd::OnShootExport() {}
void CMainWnd::OnShootBulletStep(int) {}
void CMainWnd::OnShootGunOption(int) {}
void CMainWnd::OnShootBulletOption(int) {}
void CMainWnd::OnShootXDirectionCheck() {}
void CMainWnd::OnShootYDirectionCheck() {}
void CMainWnd::OnShootBulletEdited() {}
