// The hook and game messages: which registered messages the window lets through the UIPI filter, and the
// handler each one reaches; the key capture of the key field, and its end when the window is hidden or
// goes. A hook message acts only when this program's own capture caused it (macro/HookGate.h): its lParam
// is a record the handlers read.
#include "app/window/AppMessages.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "app/window/OwnSendRecord.h"
#include "base/DebugOutput.h"
#include "macro/HookGate.h"
#include "macro/HookMessages.h"
#include "macro/MacroControlUI.h"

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

namespace {

UINT EventMessage(WPARAM wParam) { return static_cast<UINT>(wParam); }

const KBDLLHOOKSTRUCT* KeyRecord(LPARAM lParam) { return reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam); }

const MouseHookRecord* MouseRecord(LPARAM lParam) { return reinterpret_cast<const MouseHookRecord*>(lParam); }

bool IsGatedHookMessage(int no) {
    return no == HookKeySingleKey || no == HookKeyKbMacro || no == HookKeyMsMacro ||
           no == HookKeyKbMacroSingle || no == HookKeyKbMacroPrevious || no == HookKeyKbMacroLater ||
           no == HookKeyMsMacroSingle || no == HookKeyMsMacroPrevious || no == HookKeyMsMacroLater;
}

}  // namespace

bool CMainWnd::HandleHookMessage(UINT uMsg, WPARAM wParam, LPARAM lParam) {
    const int no = FindHookMessage(uMsg);
    // Taken and dropped: another program's copy of a number must not reach a recorder.
    if (IsGatedHookMessage(no) && !IsOwnHookMessage(no, lParam)) return true;
    switch (no) {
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

// Capture is on while the hook of the key field is the one installed: a recording started meanwhile
// replaces it, and whichever ends first removes both. A refused hook leaves capture off.
void CMainWnd::SwitchKeyCapture(bool on) {
    if (on) {
        m_keyCapture = m_hWnd != nullptr && m_deviceHook.SetHook(0, HOOK_KEY_SINGLEKEY, m_hWnd, 1, 1) == 1;
    } else {
        m_deviceHook.Unhook();
        m_keyCapture = false;
    }
}

bool CMainWnd::IsKeyCaptureOn() const {
    return m_keyCapture && IsHookInstalled() && InstalledHookMode() == HOOK_KEY_SINGLEKEY;
}

// A hidden window cannot show the captured key, and the hook would swallow every key of the system.
// No hook may outlive the window its messages go to.
void CMainWnd::ReleaseInputHook() {
    m_deviceHook.Unhook();
    m_keyCapture = false;
}

// Presses only: the releases that follow a combination must not undo it (Ctrl let go after A).
void CMainWnd::OnHookSingleKey(WPARAM wParam, LPARAM lParam) {
    const UINT message = EventMessage(wParam);
    if (message != WM_KEYDOWN && message != WM_SYSKEYDOWN) return;
    if (const KBDLLHOOKSTRUCT* record = KeyRecord(lParam)) CaptureSingleKey(*record);
}

void CMainWnd::OnHookKbMacro(WPARAM wParam, LPARAM lParam) {
    if (CMacroControlUI* panel = CurrentMacroPanel())
        panel->AppendKeyEvent(EventMessage(wParam), KeyRecord(lParam));
}

void CMainWnd::OnHookKbMacroLater(WPARAM wParam, LPARAM lParam) {
    if (CMacroControlUI* panel = CurrentMacroPanel())
        panel->InsertKeyEventAfter(EventMessage(wParam), KeyRecord(lParam));
}

void CMainWnd::OnHookKbMacroPrevious(WPARAM wParam, LPARAM lParam) {
    if (CMacroControlUI* panel = CurrentMacroPanel())
        panel->InsertKeyEventBefore(EventMessage(wParam), KeyRecord(lParam));
}

void CMainWnd::OnHookKbMacroSingle(WPARAM wParam, LPARAM lParam) {
    if (CMacroControlUI* panel = CurrentMacroPanel())
        panel->ReplaceKeyEvent(EventMessage(wParam), KeyRecord(lParam));
}

void CMainWnd::OnHookMsMacro(WPARAM wParam, LPARAM lParam) {
    if (CMacroControlUI* panel = CurrentMacroPanel())
        panel->AppendMouseEvent(EventMessage(wParam), MouseRecord(lParam));
}

void CMainWnd::OnHookMsMacroLater(WPARAM wParam, LPARAM lParam) {
    if (CMacroControlUI* panel = CurrentMacroPanel())
        panel->InsertMouseEventAfter(EventMessage(wParam), MouseRecord(lParam));
}

void CMainWnd::OnHookMsMacroPrevious(WPARAM wParam, LPARAM lParam) {
    if (CMacroControlUI* panel = CurrentMacroPanel())
        panel->InsertMouseEventBefore(EventMessage(wParam), MouseRecord(lParam));
}

void CMainWnd::OnHookMsMacroSingle(WPARAM wParam, LPARAM lParam) {
    if (CMacroControlUI* panel = CurrentMacroPanel())
        panel->ReplaceMouseEvent(EventMessage(wParam), MouseRecord(lParam));
}
