#pragma once
// The main window with what a dispatch test watches: the handlers the routing ran, the profile-apply
// timer's firings and the key-hook switches with whether each came through the own-send record.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "app/window/OwnSendRecord.h"
#include "ui/UILib.h"

namespace dispatch {

class RecordingMainWnd : public CMainWnd {
public:
    void OnRouted(const DuiLib::CDuiString& handler) override { routed.push_back(handler.str()); }

    // Builds layout text into the window's own paint manager, without a window, so named controls exist.
    void AttachDetached(const wchar_t* layout) {
        m_pm.Init(nullptr);
        DuiLib::CDialogBuilder builder;
        DuiLib::CControlUI* root = builder.Create(layout, nullptr, nullptr, &m_pm);
        if (root) m_pm.AttachDialog(root);
    }
    DuiLib::CControlUI* Find(const wchar_t* name) { return m_pm.FindControl(name); }

    std::vector<std::wstring> routed;
    int profileTimerFires = 0;
    DWORD profileTimerTick = 0;
    std::vector<std::pair<WPARAM, bool>> keyHookSwitches;

protected:
    // The window messages of their own helper are not under test: the timer is made one-shot here.
    LRESULT HandleAppMessage(UINT uMsg, WPARAM wParam, LPARAM lParam, BOOL& bHandled) override {
        if (uMsg == WM_TIMER && wParam == TIMER_MAIN_PROFILE_APPLY) {
            ::KillTimer(m_hWnd, wParam);
            ++profileTimerFires;
            profileTimerTick = ::GetTickCount();
            bHandled = TRUE;
            return 0;
        }
        if (uMsg == WM_KEYHOOK_SWITCH_MSG) {
            keyHookSwitches.emplace_back(wParam, OwnSends().Take(uMsg, wParam));
            bHandled = TRUE;
            return 0;
        }
        return CMainWnd::HandleAppMessage(uMsg, wParam, lParam, bHandled);
    }
};

// A notification as a control raises it.
inline void Send(CMainWnd& wnd, DuiLib::CControlUI* sender, const wchar_t* type,
                 const wchar_t* virtualWnd = L"") {
    DuiLib::TNotifyUI msg;
    msg.sType = type;
    msg.sVirtualWnd = virtualWnd;
    msg.pSender = sender;
    wnd.Notify(msg);
}

}  // namespace dispatch
