// Test stand-in for the hook library: while installed, a low-level mouse hook on the installing thread
// reports each press and release of the left, right, middle and X buttons to the target window, for the
// four recording modes, as the registered message of the mode with a MouseHookRecord; moves and the wheel
// send nothing, and every event passes on to the next hook. Each call is logged so that tests can see
// what the program asked of the library.
#include <windows.h>

#include "macro/HookMessages.h"
#include "macro/MouseHookRecord.h"

namespace {

enum CallKind : int { kNoCall = 0, kInstallCall = 1, kUnInstallCall = 2 };

constexpr int kLogSize = 256;

struct StandIn {
    HHOOK hook = nullptr;
    HWND target = nullptr;
    int mode = 0;
    int lastMode = 0;
    HWND lastTarget = nullptr;
    int calls = 0;
    int installs = 0;
    int uninstalls = 0;
    int log[kLogSize] = {};
};

StandIn g_standIn;

void Log(CallKind kind) {
    if (g_standIn.calls < kLogSize) g_standIn.log[g_standIn.calls] = kind;
    ++g_standIn.calls;
}

// The message no. of a recording mode: append, insert before, insert after, replace.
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
    const int no = MessageNoOfMode(g_standIn.mode);
    const UINT id = no >= 0 ? HookMessageId(no) : 0;
    if (id == 0 || !g_standIn.target) return;
    // Valid for the send only, as the program expects: it lives in this frame.
    MouseHookRecord record = {};
    record.x = event.pt.x;
    record.y = event.pt.y;
    record.data = event.mouseData;
    record.time = event.time;
    ::SendMessageW(g_standIn.target, id, message, reinterpret_cast<LPARAM>(&record));
}

LRESULT CALLBACK MouseProc(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HC_ACTION && lParam != 0 && IsButtonMessage(wParam))
        Report(wParam, *reinterpret_cast<const MSLLHOOKSTRUCT*>(lParam));
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

HINSTANCE SelfModule() {
    HMODULE self = nullptr;
    const DWORD flags = GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT;
    ::GetModuleHandleExW(flags, reinterpret_cast<LPCWSTR>(&g_standIn), &self);
    return self;
}

int RemoveHook() {
    if (!g_standIn.hook) return 0;
    const int result = ::UnhookWindowsHookEx(g_standIn.hook) ? 1 : 0;
    g_standIn.hook = nullptr;
    return result;
}

}  // namespace

extern "C" {

int WINAPI InstallHook(HWND target, int mode) {
    Log(kInstallCall);
    ++g_standIn.installs;
    g_standIn.lastMode = mode;
    g_standIn.lastTarget = target;
    RemoveHook();
    g_standIn.target = target;
    g_standIn.mode = mode;
    g_standIn.hook = ::SetWindowsHookExW(WH_MOUSE_LL, &MouseProc, SelfModule(), 0);
    return g_standIn.hook ? 1 : 0;
}

int WINAPI UnInstallHook(HWND target) {
    Log(kUnInstallCall);
    ++g_standIn.uninstalls;
    g_standIn.lastTarget = target;
    g_standIn.target = nullptr;
    g_standIn.mode = 0;
    return RemoveHook();
}

int WINAPI StandInCallCount() { return g_standIn.calls; }

// 1 InstallHook, 2 UnInstallHook, 0 past the log.
int WINAPI StandInCallAt(int index) {
    return index >= 0 && index < kLogSize && index < g_standIn.calls ? g_standIn.log[index] : kNoCall;
}

int WINAPI StandInInstallCalls() { return g_standIn.installs; }

int WINAPI StandInUnInstallCalls() { return g_standIn.uninstalls; }

int WINAPI StandInLastMode() { return g_standIn.lastMode; }

HWND WINAPI StandInLastTarget() { return g_standIn.lastTarget; }

int WINAPI StandInIsHooked() { return g_standIn.hook ? 1 : 0; }

void WINAPI StandInResetCalls() {
    g_standIn.calls = 0;
    g_standIn.installs = 0;
    g_standIn.uninstalls = 0;
    g_standIn.lastMode = 0;
    g_standIn.lastTarget = nullptr;
}

}  // extern "C"
