// Size, DPI and place of the window: 1000 x 640 at 96 DPI, scaled for a large monitor, centred.
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "base/DebugOutput.h"
#include "ui/UIControl.h"

using namespace DuiLib;

namespace {

constexpr int kBaseDpi = 96;
constexpr int kLargeMonitorDpi = 144;
constexpr int kLargeMonitorMinWidth = 1500;  // exclusive
constexpr int kLargeMonitorMinHeight = 960;  // exclusive
constexpr int kWindowWidth = 1000;
constexpr int kWindowHeight = 640;
constexpr int kAcceptedDpis[] = {48, 72, 96, 120, 144, 168, 192};

// The process has one main window; true while it is being placed.
bool g_placing = false;

bool IsAcceptedDpi(int dpi) {
    for (int accepted : kAcceptedDpis) {
        if (dpi == accepted) return true;
    }
    return false;
}

}  // namespace

int CMainWnd::PickMonitorDpi(int monitorWidth, int monitorHeight) {
    return monitorWidth > kLargeMonitorMinWidth && monitorHeight > kLargeMonitorMinHeight ? kLargeMonitorDpi
                                                                                          : kBaseDpi;
}

// Sizing the window sends the root's "windowsize" at once, which places the window again after a display
// change; a placement nested in another would leave the outer one's 96-DPI size behind.
void CMainWnd::PlaceOnMonitor() {
    if (g_placing) return;
    g_placing = true;
    const bool visible = ::IsWindowVisible(m_hWnd) && !::IsIconic(m_hWnd);
    if (!visible) ::SendMessageW(m_hWnd, WM_SYSCOMMAND, SC_RESTORE, 0);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    ::GetMonitorInfoW(::MonitorFromWindow(m_hWnd, MONITOR_DEFAULTTONEAREST), &monitor);
    const int dpi = PickMonitorDpi(monitor.rcMonitor.right - monitor.rcMonitor.left,
                                   monitor.rcMonitor.bottom - monitor.rcMonitor.top);
    if (IsAcceptedDpi(dpi)) {
        m_dpi = dpi;
    } else {
        DebugOutput(L"MAIN_WND DPI SET ERROR");
        m_dpi = kBaseDpi;
    }
    CPaintManagerUI::SetAllDPI(kBaseDpi);
    ::SetWindowPos(m_hWnd, nullptr, 0, 0, kWindowWidth, kWindowHeight,
                   SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    CPaintManagerUI::SetAllDPI(m_dpi);
    CenterWindow();
    ::ShowWindow(m_hWnd, visible ? SW_SHOW : SW_HIDE);
    g_placing = false;
}

// The new size is the old one scaled to the new DPI, as the system suggests it; lParam is not read, since any
// process can send this number with any value.
void CMainWnd::OnDpiChanged(WPARAM wParam, LPARAM) {
    m_pm.SetDPI(LOWORD(wParam));
    m_pm.ResetDPIAssets();
    CenterWindow();
    if (CControlUI* root = m_pm.GetRoot()) root->NeedUpdate();
    DebugOutput(L"界面 DPI 发生变化");
}

void CMainWnd::OnDisplayChange() {
    DebugOutput(L"显示器分辨率发生变化");
    m_displayChanged = 1;
    PlaceOnMonitor();
}

// The "root" control's size notification places the window once after a display change.
void CMainWnd::PlaceAfterDisplayChange() {
    if (!m_displayChanged) return;
    m_displayChanged = 0;
    PlaceOnMonitor();
}
