// The mouse's shoot editor commands: the panel edits the per-user gun files, the save sends them to the
// mouse. Every command reaches the editor through the current device; a device without one does nothing.
#include "app/window/FileDialogs.h"
#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"
#include "panels/ShootControlUI.h"

namespace {
constexpr int kShootWritten = 1;
}  // namespace

CShootControlUI* CMainWnd::CurrentShootPanel() {
    CTavrinUSBDevice* device = GetCurrentDevice();
    return device != nullptr ? device->GetShootPanel() : nullptr;
}

// What is sent is what the files hold, so any file of the wrong form is first put right.
void CMainWnd::OnShootSave() {
    CTavrinUSBDevice* device = GetCurrentDevice();
    CShootControlUI* panel = device != nullptr ? device->GetShootPanel() : nullptr;
    if (!panel) return;
    panel->EnsureGunFiles();
    DeviceCommandScope command(*this);
    if (device->WriteShootData() != kShootWritten) ShowWriteFailed();
}

void CMainWnd::OnShootReset() {
    if (CShootControlUI* panel = CurrentShootPanel()) panel->ResetCurrentGun();
}

void CMainWnd::OnShootImport() {
    CShootControlUI* panel = CurrentShootPanel();
    if (!panel) return;
    std::wstring path;
    if (ShowOpenFileDialog(FileFilters::Shoot, m_hWnd, path) && !path.empty())
        panel->ImportGunFile(path.c_str());
}

void CMainWnd::OnShootExport() {
    CShootControlUI* panel = CurrentShootPanel();
    if (!panel) return;
    std::wstring path;
    if (ShowSaveFileDialog(FileFilters::Shoot, m_hWnd, path) && !path.empty())
        panel->ExportGunFile(path.c_str());
}

void CMainWnd::OnShootBulletStep(int next) {
    CShootControlUI* panel = CurrentShootPanel();
    if (!panel) return;
    if (next)
        panel->SelectNextBullet();
    else
        panel->SelectPrevBullet();
}

// The library notifies the option that lost the selection too; only the one picked counts.
void CMainWnd::OnShootGunOption(int n) {
    CShootControlUI* panel = CurrentShootPanel();
    if (!panel || !panel->IsGunOptionSelected(n)) return;
    panel->SelectGun(n);
    panel->LoadCurrentBullet();
}

void CMainWnd::OnShootBulletOption(int n) {
    CShootControlUI* panel = CurrentShootPanel();
    if (panel && panel->IsBulletOptionSelected(n)) panel->SelectBullet(n);
}

// A tick shows its direction at once; it is stored with the next edit that is left.
void CMainWnd::OnShootXDirectionCheck() {
    if (CShootControlUI* panel = CurrentShootPanel()) panel->UpdateXDirectionText();
}

void CMainWnd::OnShootYDirectionCheck() {
    if (CShootControlUI* panel = CurrentShootPanel()) panel->UpdateYDirectionText();
}

void CMainWnd::OnShootBulletEdited() {
    if (CShootControlUI* panel = CurrentShootPanel()) panel->SaveCurrentBullet();
}
