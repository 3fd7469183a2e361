// The window's frame: its title-bar buttons, its folders, the keys and messages of the window base it
// answers itself, and the end of every device thread when the window goes.
#include "app/window/MainWnd.h"

#include <cwchar>

#include "app/window/MainWndMessages.h"
#include "app/MsgWnd.h"
#include "app/window/MainWndWindowNames.h"
#include "devices/DevicePaths.h"
#include "devices/TavrinUSBDevice.h"
#include "ui/UIControl.h"

static_assert(MainWndWindowNames::CaptionButtonCount == 9, "one pointer per title-bar button");

void CMainWnd::FindCaptionButtons() {
    for (int i = 0; i < MainWndWindowNames::CaptionButtonCount; ++i)
        m_captionButtons[i] = m_pm.FindControl(MainWndWindowNames::CaptionButtons[i]);
}

// The click rows compare the sender with the very control kept at InitWindow; a button the layout lacks
// stays null and matches no sender.
DuiLib::CControlUI* CMainWnd::KeptCaptionButton(const wchar_t* name) const {
    for (int i = 0; i < MainWndWindowNames::CaptionButtonCount; ++i)
        if (wcscmp(MainWndWindowNames::CaptionButtons[i], name) == 0) return m_captionButtons[i];
    return nullptr;
}

DuiLib::CControlUI* CMainWnd::GetCaptionButton(int index) const {
    if (index < 0 || index >= MainWndWindowNames::CaptionButtonCount) return nullptr;
    return m_captionButtons[index];
}

DuiLib::CDuiString CMainWnd::GetDefaultDataFolder() const { return MakeDefaultDataFolder(); }

DuiLib::CDuiString CMainWnd::GetAppDataFolder() const {
    const DuiLib::CDuiString root = GetLocalAppDataRoot();
    if (root.IsEmpty()) return root;  // never a folder at the root of the current drive
    const DuiLib::CDuiString folder = root + L"\\" + kProductName;
    ::CreateDirectoryW(folder, nullptr);
    return folder + L"\\";
}

// The program lives in the tray: Escape must not end it.
LRESULT CMainWnd::ResponseDefaultKeyEvent(WPARAM) { return FALSE; }

// The message stays unhandled, so HandleAppMessage sees WM_DESTROY too.
LRESULT CMainWnd::OnDestroy(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    // Removing the tray icon waits on the shell, and the scan's send may be let in meanwhile: from here on
    // an arrival attaches nothing.
    m_stopping = true;
    ReleaseInputHook();
    m_trayIcon.DeleteTrayIcon();
    // A message box opened from now on has no window of ours to be owned by.
    if (GetMessageBoxOwner() == m_hWnd) SetMessageBoxOwner(nullptr);
    if (mainWindowHandle == m_hWnd) mainWindowHandle = nullptr;
    ::PostQuitMessage(0);
    bHandled = FALSE;
    return 0;
}

// The system's default sizes stand.
LRESULT CMainWnd::OnGetMinMaxInfo(UINT, WPARAM, LPARAM, BOOL& bHandled) {
    bHandled = TRUE;
    return 0;
}

// After the workers: every light thread and event listener of every device object, so that nothing of the
// program runs once the window is gone. Classes without threads have nothing to stop.
void CMainWnd::StopDeviceThreads() {
    for (CTavrinUSBDevice* device : m_discovery.AllDevices()) device->StopDeviceThreads();
}

void CMainWnd::ShowSettingProgress() {
    if (DuiLib::CControlUI* progress = m_pm.FindControl(MainWndWindowNames::SettingProgress))
        progress->SetVisible(true);
}

// The settings window found the software current: the update badge goes.
void CMainWnd::ClearUpdateBadge() {
    if (DuiLib::CControlUI* set = m_pm.FindControl(MainWndWindowNames::SetBtn)) set->SetForeImage(L"");
}
