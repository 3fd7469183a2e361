// Test stand-in for the hook library: the shipped library's mouse hook, with each call logged so that
// tests can see what the program asked of the library.
#include <windows.h>

#include "macro/hooklib/MouseButtonHook.h"

namespace {

enum CallKind : int { kNoCall = 0, kInstallCall = 1, kUnInstallCall = 2 };

constexpr int kLogSize = 256;

struct StandIn {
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

}  // namespace

extern "C" {

int WINAPI InstallHook(HWND target, int mode) {
    Log(kInstallCall);
    ++g_standIn.installs;
    g_standIn.lastMode = mode;
    g_standIn.lastTarget = target;
    return mouse_button_hook::Install(target, mode);
}

int WINAPI UnInstallHook(HWND target) {
    Log(kUnInstallCall);
    ++g_standIn.uninstalls;
    g_standIn.lastTarget = target;
    return mouse_button_hook::Remove();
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

int WINAPI StandInIsHooked() { return mouse_button_hook::IsInstalled() ? 1 : 0; }

void WINAPI StandInResetCalls() {
    g_standIn.calls = 0;
    g_standIn.installs = 0;
    g_standIn.uninstalls = 0;
    g_standIn.lastMode = 0;
    g_standIn.lastTarget = nullptr;
}

}  // extern "C"
