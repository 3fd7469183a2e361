// The window messages of discovery. Arrival, removal and link state act only on a pair the program armed
// before its own send (any process can send a window these numbers), and only in the state a real send
// leaves: a claimed slot for an arrival, a freed one for a removal.
#include "app/MainWndMessages.h"

#include <climits>
#include <cwchar>

#include "app/AppMessages.h"
#include "app/DeviceOptionUI.h"
#include "app/MainWnd.h"
#include "app/OwnSendRecord.h"
#include "base/DebugOutput.h"
#include "devices/DevicePaths.h"

UINT InstanceActivateMessage() {
    static const UINT message = ::RegisterWindowMessageW(kProductName);
    return message;
}

LRESULT CMainWnd::HandleAppMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) {
    bHandled = FALSE;
    const UINT activate = InstanceActivateMessage();
    if (activate != 0 && uMsg == activate) {
        wchar_t line[96];
        swprintf(line, sizeof(line) / sizeof(line[0]), L"软件标示 %u，%xd%xd", uMsg,
                 static_cast<unsigned>(wParam), static_cast<unsigned>(lParam));
        DebugOutput(line);
        BringToFront();
        return 0;
    }
    if (WM_STATUS_QUERY_MSG != 0 && uMsg == WM_STATUS_QUERY_MSG) {
        ReportToTrellan();
        return 0;
    }
    switch (uMsg) {
        case WM_DESTROY:
            DebugOutput(L"退出测试");
            StopWorkerThreads();
            ::PostQuitMessage(0);
            bHandled = TRUE;
            return 0;
        case WM_DEVICE_ARRIVED_MSG:
            bHandled = TRUE;
            return OnArrivedMessage(wParam);
        case WM_DEVICE_REMOVED_MSG:
            bHandled = TRUE;
            return OnRemovedMessage(wParam);
        case WM_DEVICE_LINK_MSG:
            bHandled = TRUE;
            return OnLinkMessage(wParam, lParam);
        default:
            return 0;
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
