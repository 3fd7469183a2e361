// Raising the window and closing its child windows.
#include "app/window/MainWnd.h"
#include "app/window/MainWndNames.h"
#include "ui/UIControl.h"

namespace {

constexpr DWORD kTopmostMs = 10;

}  // namespace

// A hidden window is shown too: the scan's first pass and a second instance rely on it.
void CMainWnd::BringToFront() {
    int first = -1;
    int count = 0;
    GetConnectedDevices(first, count);
    if (DuiLib::CControlUI* noDevice = m_pm.FindControl(MainWndNames::NoDevice))
        noDevice->SetVisible(count == 0);
    if (!m_hWnd || m_stopping) return;
    // Shown before its placement timer ran (a scan pass that ends early), the window would be drawn once
    // at the layout's size and again at the monitor's: it is placed first, and the timer has nothing left.
    if (IsMainTimerArmed(TIMER_MAIN_PLACEMENT)) OnTimer(TIMER_MAIN_PLACEMENT);
    ::SendMessageW(m_hWnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    if (!::IsWindowVisible(m_hWnd)) ::ShowWindow(m_hWnd, SW_SHOW);
    ::SetWindowPos(m_hWnd, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    ::Sleep(kTopmostMs);
    ::SetWindowPos(m_hWnd, HWND_NOTOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
}

// The settings window first, then the About window, each only while it is open.
void CMainWnd::CloseChildWindows() {
    // The settings window refuses a close while an update waits; leaving the program must not leave it open.
    if (m_settingsWindow && ::IsWindow(m_settingsWindow))
        ::SendMessageW(m_settingsWindow, WM_SYSCOMMAND, SC_CLOSE, 0);
    if (m_aboutWindow && ::IsWindow(m_aboutWindow)) ::SendMessageW(m_aboutWindow, WM_CLOSE, 0, 0);
}
