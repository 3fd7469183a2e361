/*
 * Catches mouse button events through a low-level hook and turns them into window messages.
 * MouseProc passes button messages to Report, which picks the message id from the stored mode and
 * sends the target a record synchronously. Install and Remove set and clear the one shared state
 * that Report reads, so a single target and mode are served at a time.
 */
#include "macro/hooklib/MouseButtonHook.h"

#include "macro/HookMessages.h"
#include "macro/MouseHookRecord.h"

namespace mouse_button_hook {

namespace {

struct HookState {
    HHOOK hook = nullptr;
    HWND target = nullptr;
    int mode = 0;
};

HookState g_state;

bool IsButtonMessage(WPARAM message) {
    switch (message) {
        case WM_LBUTTONDOWN:
        case WM_LBUTTONUP:
        case WM_RBUTTONDOWN:
        case WM_RBUTTONUP:
        case WM_MBUTTONDOWN:
        case WM_MBUTTONUP:
        case WM_XBUTTONDOWN:
        case WM_XBUTTONUP:
            return true;
        default:
            return false;
    }
}

void Report(WPARAM message, const MSLLHOOKSTRUCT& event) {
    // Mode 16 leads to the id of HookKeyMsMacroLater; an unlisted mode gives -1, then id 0, and
    // the event goes unreported.
    const int no = MessageNoOfMode(g_state.mode);
    const UINT id = no >= 0 ? HookMessageId(no) : 0;
    if (id == 0 || !g_state.target) return;
    // Valid for the send only, as the program expects: it lives in this frame.
    MouseHookRecord record = {};
    record.x = event.pt.x;
    record.y = event.pt.y;
    record.data = event.mouseData;
    record.time = event.time;
    ::SendMessageW(g_state.target, id, message, reinterpret_cast<LPARAM>(&record));
}

LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && lParam != 0 && IsButtonMessage(wParam))
        Report(wParam, *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam));
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// The module this code is linked into: the library, not the program that loaded it.
HINSTANCE SelfModule() {
    HMODULE self = nullptr;
    // g_state lies inside this module, so its address identifies the library; the unchanged count
    // means no FreeLibrary is owed.
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    ::GetModuleHandleExW(flags, reinterpret_cast<LPCWSTR>(&g_state), &self);
    return self;
}

}  // namespace

int MessageNoOfMode(int mode) {
    switch (mode) {
        case 4:
            return HookKeyMsMacro;
        case 8:
            return HookKeyMsMacroPrevious;
        case 16:
            return HookKeyMsMacroLater;
        case 32:
            return HookKeyMsMacroSingle;
        default:
            return -1;
    }
}

int Install(HWND target, int mode) {
    // Without this, a second Install would overwrite the first hook's handle and that hook could
    // not be removed.
    Remove();
    g_state.target = target;
    g_state.mode = mode;
    g_state.hook = ::SetWindowsHookExW(WH_MOUSE_LL, &MouseProc, SelfModule(), 0);
    return g_state.hook ? 1 : 0;
}

int Remove() {
    g_state.target = nullptr;
    g_state.mode = 0;
    if (!g_state.hook) return 0;
    const int result = ::UnhookWindowsHookEx(g_state.hook) ? 1 : 0;
    g_state.hook = nullptr;
    return result;
}

bool IsInstalled() { return g_state.hook != nullptr; }

}  // namespace mouse_button_hook
