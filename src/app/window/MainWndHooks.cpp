// The hook and game messages: which registered messages the window lets through the UIPI filter, and the
// handler each one reaches. The hook handlers come with the key and macro commands.
#include "app/window/AppMessages.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "app/window/OwnSendRecord.h"
#include "base/DebugOutput.h"
#include "macro/HookMessages.h"

std::vector<UINT> CMainWnd::AdmittedMessages() {
    std::vector<UINT> admitted = {WM_INSTANCE_ACTIVATE_MSG, WM_UPDATE_PROGRESS_MSG,
                                  WM_LIGHT_CONTROL_NOTIFY_MSG, WM_STATUS_QUERY_MSG};
    for (int no = 0; no < kHookMessageCount; ++no) {
        if (kHookMessageRows[no].admitted) admitted.push_back(HookMessageId(no));
    }
    return admitted;
}

// The light-control set and the game messages stay out: only programs of the user's own level send them.
void CMainWnd::AdmitRegisteredMessages() {
    for (UINT message : AdmittedMessages()) {
        if (message != 0) ::ChangeWindowMessageFilter(message, MSGFLT_ADD);
    }
}

bool CMainWnd::HandleHookMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    switch (FindHookMessage(uMsg)) {
        case HookKeySingleKey:
            OnHookSingleKey(wParam, lParam);
            return true;
        case HookKeyHitKey:
            return true;
        case HookKeyKbMacro:
            OnHookKbMacro(wParam, lParam);
            return true;
        case HookKeyKbMacroLater:
            OnHookKbMacroLater(wParam, lParam);
            return true;
        case HookKeyKbMacroPrevious:
            OnHookKbMacroPrevious(wParam, lParam);
            return true;
        case HookKeyKbMacroSingle:
            OnHookKbMacroSingle(wParam, lParam);
            return true;
        case HookKeyMsMacro:
            DebugOutput(L"WM_HOOK_KEY_MSMACRO");
            OnHookMsMacro(wParam, lParam);
            return true;
        case HookKeyMsMacroLater:
            OnHookMsMacroLater(wParam, lParam);
            return true;
        case HookKeyMsMacroPrevious:
            OnHookMsMacroPrevious(wParam, lParam);
            return true;
        case HookKeyMsMacroSingle:
            OnHookMsMacroSingle(wParam, lParam);
            return true;
        case GameStart:
        case GameEnd:
        case GameKill:
        case GameDeath:
            OnGameEvent(wParam, lParam);
            return true;
        default:
            return false;
    }
}

// Only the key field's own focus handlers switch the capture: a copy from another process changes nothing.
void CMainWnd::OnKeyHookSwitch(WPARAM wParam) {
    if (wParam > 1 || !OwnSends().Take(WM_KEYHOOK_SWITCH_MSG, wParam)) return;
    SwitchKeyCapture(wParam == 1);
}

void CMainWnd::SwitchKeyCapture(bool on) { m_keyCapture = on; }

void CMainWnd::OnHookSingleKey(WPARAM, LPARAM) {}
void CMainWnd::OnHookKbMacro(WPARAM, LPARAM) {}
void CMainWnd::OnHookKbMacroLater(WPARAM, LPARAM) {}
void CMainWnd::OnHookKbMacroPrevious(WPARAM, LPARAM) {}
void CMainWnd::OnHookKbMacroSingle(WPARAM, LPARAM) {}
void CMainWnd::OnHookMsMacro(WPARAM, LPARAM) {}
void CMainWnd::OnHookMsMacroLater(WPARAM, LPARAM) {}
void CMainWnd::OnHookMsMacroPrevious(WPARAM, LPARAM) {}
void CMainWnd::OnHookMsMacroSingle(WPARAM, LPARAM) {}
