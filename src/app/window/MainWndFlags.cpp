// The flags every device object is told: whether the window (and so its page previews) is active, and
// whether this program drives the device lights, set from outside and dropped for a system suspend.
#include "app/window/AppMessages.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "app/window/MainWndWindowNames.h"
#include "base/DebugOutput.h"
#include "ui/UIControl.h"

void CMainWnd::OnActivate(WPARAM wParam) {
    const int active = wParam != 0 ? 1 : 0;
    m_windowActive = active;
    m_pageActive = active;
    BroadcastPageActive(m_pageActive);
}

// Minimising, restoring, hiding in the tray and showing again take the device previews off the screen or
// back onto it; each device looks again (the message's parameters are not read).
void CMainWnd::OnWindowShownChanged() { BroadcastPageActive(m_pageActive); }

// While the window is inactive the pointer entering or leaving it decides alone whether the previews run.
void CMainWnd::OnMouseTracking(UINT uMsg) {
    const bool entered = uMsg == WM_MOUSEHOVER;
    DebugOutput(entered ? L"鼠标移入" : L"鼠标移出");
    if (m_windowActive != 0) return;
    m_pageActive = entered ? 1 : 0;
    BroadcastPageActive(m_pageActive);
}

// Only (1, 0) and (1, 1) change the flag; any other value of a (1, x) still tells every device the flag
// again.
void CMainWnd::OnLightControlSet(WPARAM wParam, LPARAM lParam) {
    if (wParam != 1) return;
    if (lParam == 0 || lParam == 1) {
        m_hostLightControl = static_cast<int>(lParam);
        if (DuiLib::CControlUI* status = m_pm.FindControl(MainWndWindowNames::LightControlStatus)) {
            status->SetText(m_hostLightControl ? MainWndWindowNames::HostControlsLight
                                               : MainWndWindowNames::HostLeavesLight);
        }
    }
    BroadcastHostLightControl(m_hostLightControl);
}

void CMainWnd::OnPowerBroadcast(WPARAM wParam) {
    if (wParam == PBT_APMRESUMEAUTOMATIC) {
        suspendGate = 1;
        BroadcastHostLightControl(m_hostLightControl);
    } else if (wParam == PBT_APMSUSPEND) {
        suspendGate = 0;
        BroadcastHostLightControl(0);
    }
}

// Tells every application whether this program now drives the device lights.
void CMainWnd::AnnounceHostLightControl(int flag) {
    if (WM_LIGHT_CONTROL_NOTIFY_MSG == 0) return;
    DWORD recipients = BSM_APPLICATIONS;
    ::BroadcastSystemMessageW(BSF_POSTMESSAGE, &recipients, WM_LIGHT_CONTROL_NOTIFY_MSG, 1, flag);
}
