#include "macro/DeviceHook.h"

CDeviceHook::~CDeviceHook() { Unhook(); }

int CDeviceHook::SetHook(int, HookMode, HWND, int, int) { return 0; }

int CDeviceHook::Unhook() { return 0; }

bool IsHookInstalled() { return false; }

HookMode InstalledHookMode() { return HookMode(0); }

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}
