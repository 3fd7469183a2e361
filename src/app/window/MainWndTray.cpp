// The tray icon and its menu: a left click shows or hides the window, a right click opens the menu beside
// the taskbar, and a pick of "exit" ends the program.
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "app/window/MainWndNames.h"
#include "app/window/MainWndWindowNames.h"
#include "ui/UIControl.h"

using namespace DuiLib;

namespace {

constexpr UINT kTrayMenuDelayMs = 10;
constexpr DWORD kTopmostMs = 10;

}  // namespace

void CMainWnd::OnTrayIconMessage(LPARAM mouseMessage) {
    if (mouseMessage == WM_LBUTTONUP) {
        ToggleFromTray();
    } else if (mouseMessage == WM_RBUTTONUP) {
        ArmMainTimer(TIMER_MAIN_TRAY_MENU, kTrayMenuDelayMs);
    }
}

void CMainWnd::ToggleFromTray() {
    int first = -1;
    int count = 0;
    GetConnectedDevices(first, count);
    if (CControlUI* noDevice = m_pm.FindControl(MainWndNames::NoDevice)) noDevice->SetVisible(count == 0);
    const bool visible = ::IsWindowVisible(m_hWnd) && !::IsIconic(m_hWnd);
    CloseChildWindows();
    ::ShowWindow(m_hWnd, visible ? SW_HIDE : SW_SHOW);
    if (visible) return;
    PlaceOnMonitor();
    ::SendMessageW(m_hWnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::Sleep(kTopmostMs);
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::InvalidateRect(m_hWnd, nullptr, TRUE);
    if (CControlUI* root = m_pm.GetRoot()) root->NeedUpdate();
    m_pm.NeedUpdate();
}

void CMainWnd::ShowTrayMenu() {
    m_trayMenu.reset();
    POINT point = {0, 0};
    ::GetCursorPos(&point);
    DWORD alignment = eMenuAlignment_Left | eMenuAlignment_Top;
    GetTrayMenuPosition(point, alignment);
    m_trayMenu.reset(
        CMenuWnd::CreateMenu(nullptr, MainWndWindowNames::TrayMenu, point, &m_pm, nullptr, alignment));
}

void CMainWnd::GetTrayMenuPosition(POINT& point, DWORD& alignment) {
    HWND taskbar = ::FindWindowW(MainWndWindowNames::TaskbarClass, nullptr);
    RECT rect = {};
    const bool found = taskbar && ::GetWindowRect(taskbar, &rect);
    GetTrayMenuPosition(found ? &rect : nullptr, point, alignment);
}

// The menu opens beside the taskbar, away from the edge it sits on.
void CMainWnd::GetTrayMenuPosition(const RECT* taskbar, POINT& point, DWORD& alignment) {
    if (!taskbar) return;
    const LONG width = taskbar->right - taskbar->left;
    const LONG height = taskbar->bottom - taskbar->top;
    if (taskbar->left == 0 && taskbar->top == 0) {
        if (height < width) {
            point.y = height + 1;
            alignment = eMenuAlignment_Top | eMenuAlignment_Right;
        } else if (height > width) {
            point.x = width + 1;
            alignment = eMenuAlignment_Left | eMenuAlignment_Bottom;
        }
    }
    if (taskbar->left == 0 && taskbar->top > 0) {
        point.y = taskbar->top - 20;
        alignment = eMenuAlignment_Right | eMenuAlignment_Bottom;
    } else if (taskbar->left > 0 && taskbar->top == 0) {
        point.x = taskbar->left - 1;
        alignment = eMenuAlignment_Right | eMenuAlignment_Bottom;
    }
}

// Only a pick the window's own menu made counts: the ticket is taken once, and anything else is nothing.
void CMainWnd::OnMenuClick(WPARAM wParam) {
    MenuCmd cmd = {};
    if (!CMenuWnd::TakeMenuCmd(m_hWnd, wParam, cmd)) return;
    cmd.szName[sizeof(cmd.szName) / sizeof(cmd.szName[0]) - 1] = L'\0';
    const CDuiString name(cmd.szName);
    if (name == MainWndWindowNames::ExitItem) {
        CloseChildWindows();
        Close();
        return;
    }
    OnMenuCommand(name);
}
