// The main window's messages in their fixed order: activation and hover, the registered messages that
// run even while the system is suspended, the end of the window, the power messages, then (only while the
// system runs) the window's own messages and the hook and game messages.
//
// Arrival, removal and link state act only on a pair the program armed before its own send (any process can
// send a window these numbers), and only in the state a real send leaves: a claimed slot for an arrival, a
// freed one for a removal. Arrival and removal pass the suspend gate: the scan waits for their answer.
#include "app/window/MainWndMessages.h"

#include <climits>
#include <cwchar>

#include "app/window/AppMessages.h"
#include "app/discovery/DeviceOptionUI.h"
#include "app/window/MainWnd.h"
#include "app/window/OwnSendRecord.h"
#include "base/DebugOutput.h"
#include "devices/DevicePaths.h"

HWND mainWindowHandle = nullptr;
int screenWidth = 0;
int screenHeight = 0;
BYTE suspendGate = 1;

namespace {

// A registered number the process has not registered (0) matches nothing.
bool Is(UINT message, UINT registered) { return registered != 0 && message == registered; }

bool IsMainTimer(WPARAM id) {
    return id == CMainWnd::TIMER_MAIN_PLACEMENT || id == CMainWnd::TIMER_MAIN_TRAY_MENU ||
           id == CMainWnd::TIMER_MAIN_PROFILE_APPLY || id == CMainWnd::TIMER_MAIN_GAME_RESTORE;
}

}  // namespace

UINT InstanceActivateMessage() {
    static const UINT message = ::RegisterWindowMessageW(kProductName);
    return message;
}

LRESULT CMainWnd::HandleAppMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) {
    bHandled = FALSE;
    if (uMsg == WM_ACTIVATE) OnActivate(wParam);
    CloseSkinChooserOn(uMsg, wParam, lParam);
    if (uMsg == WM_MOUSELEAVE || uMsg == WM_MOUSEHOVER) OnMouseTracking(uMsg);
    if (uMsg == WM_SIZE || uMsg == WM_WINDOWPOSCHANGED) OnWindowShownChanged();
    // Every way of hiding the window (close button, tray, start-up) ends in WM_SHOWWINDOW; hidden, its stop
    // button is out of reach while the hook holds every key.
    if (uMsg == WM_SHOWWINDOW && wParam == FALSE) EndEditInProgress();
    if (Is(uMsg, InstanceActivateMessage())) {
        wchar_t line[96];
        swprintf(line, sizeof(line) / sizeof(line[0]), L"软件标示 %u，%xd%xd", uMsg,
                 static_cast<unsigned>(wParam), static_cast<unsigned>(lParam));
        DebugOutput(line);
        BringToFront();
    }
    if (Is(uMsg, WM_UPDATE_PROGRESS_MSG) && m_settingsWindow)
        ::PostMessageW(m_settingsWindow, uMsg, wParam, lParam);
    if (Is(uMsg, WM_LIGHT_CONTROL_SET_MSG)) OnLightControlSet(wParam, lParam);
    if (Is(uMsg, WM_STATUS_QUERY_MSG)) ReportToTrellan();
    if (uMsg == WM_DESTROY) {
        DebugOutput(L"退出测试");
        EndEditInProgress();
        StopWorkerThreads();
        StopDeviceThreads();
        ::PostQuitMessage(0);
        bHandled = TRUE;
        return 0;
    }
    if (uMsg == WM_POWERBROADCAST) OnPowerBroadcast(wParam);
    if (uMsg == WM_DEVICE_ARRIVED_MSG) {
        bHandled = TRUE;
        return OnArrivedMessage(wParam);
    }
    if (uMsg == WM_DEVICE_REMOVED_MSG) {
        bHandled = TRUE;
        return OnRemovedMessage(wParam);
    }
    if (suspendGate == 0) {
        // A main timer would fire again after the resume and act on what the suspend left behind.
        if (uMsg == WM_TIMER && IsMainTimer(wParam)) KillMainTimer(wParam);
        return 0;
    }
    LRESULT result = 0;
    if (HandleOwnMessage(uMsg, wParam, lParam, result)) {
        bHandled = TRUE;
        return result;
    }
    HandleHookMessage(uMsg, wParam, lParam);
    return 0;
}

// The window's own numbers; true when the row ends the message with `result`.
bool CMainWnd::HandleOwnMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    result = 0;
    switch (uMsg) {
        case WM_DPICHANGED:
            OnDpiChanged(wParam, lParam);
            return false;
        case WM_DPI_NOTICE_MSG:
            DebugOutput(L"界面 DPI 1发生变化");
            return false;
        case WM_DISPLAYCHANGE:
            OnDisplayChange();
            return false;
        case WM_TIMER:
            OnTimer(wParam);
            return false;
        case WM_MENUCLICK_MSG:
            OnMenuClick(wParam);
            return true;
        case WM_TRAYICON_MSG:
            OnTrayIconMessage(lParam);
            return false;
        case WM_KEYHOOK_SWITCH_MSG:
            OnKeyHookSwitch(wParam);
            return false;
        case WM_SHOW_SETTING_PROGRESS_MSG:
            ShowSettingProgress();
            return false;
        case WM_LANGUAGE_CHANGED_MSG:
            OnLanguageChanged(wParam);
            return false;
        case WM_OPEN_SETTINGS_MSG:
            ShowSettingsWindow(true);
            return false;
        case WM_UPDATE_IS_LAST_MSG:
            ClearUpdateBadge();
            return false;
        case WM_DEVICE_LINK_MSG:
            result = OnLinkMessage(wParam, lParam);
            return true;
        default:
            return false;
    }
}

// Once the stop has begun a late arrival attaches nothing: the scan frees the slot and ends.
LRESULT CMainWnd::OnArrivedMessage(WPARAM wParam) {
    if (!OwnSends().Take(WM_DEVICE_ARRIVED_MSG, wParam) || m_stopping) return 0;
    if (wParam >= static_cast<WPARAM>(GetSlotCount())) return 0;
    const int slotIndex = static_cast<int>(wParam);
    const DeviceSlot slot = GetSlot(slotIndex);
    if (!slot.connected || slot.devicePath.IsEmpty()) return 0;
    return OnDeviceArrived(slotIndex) ? 1 : 0;
}

LRESULT CMainWnd::OnRemovedMessage(WPARAM wParam) {
    if (!OwnSends().Take(WM_DEVICE_REMOVED_MSG, wParam)) return 0;
    if (wParam >= static_cast<WPARAM>(GetSlotCount())) return 0;
    const int slotIndex = static_cast<int>(wParam);
    if (!GetSlot(slotIndex).IsFree()) return 0;
    OnDeviceRemoved(slotIndex);
    return 1;
}

LRESULT CMainWnd::OnLinkMessage(WPARAM wParam, LPARAM lParam) {
    if (!OwnSends().Take(WM_DEVICE_LINK_MSG, wParam) || wParam > static_cast<WPARAM>(INT_MAX)) return 0;
    OnDeviceLink(static_cast<int>(wParam), static_cast<int>(lParam));
    return 1;
}
