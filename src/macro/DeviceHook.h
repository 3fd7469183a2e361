#pragma once
// Input capture for the key field and macro recording: the low-level keyboard hook, which sends every key
// to the target window as the registered message of the capture mode and swallows it (lock keys excepted),
// and the hook library, which reports mouse buttons during a recording.
#include <windows.h>

enum HookMode : int {
    HOOK_KEY_SINGLEKEY = 1,
    HOOK_KEY_HITKEY = 2,
    HOOK_KEY_KBMACRO = 4,
    HOOK_KEY_KBMACROPREVIOUS = 8,
    HOOK_KEY_KBMACROLATER = 16,
    HOOK_KEY_KBMACROSINGLE = 32,
    HOOK_MOU_SINGLEKEY = 256,
    HOOK_MOU_HITKEY = 512,
    HOOK_MOU_KBMACRO = 1024,
};

class CDeviceHook {
public:
    CDeviceHook() = default;
    virtual ~CDeviceHook();
    CDeviceHook(const CDeviceHook&) = delete;
    CDeviceHook& operator=(const CDeviceHook&) = delete;

    // 1 on success, 0 when the system refused the keyboard hook (the state then stays unhooked).
    int SetHook(int reserved, HookMode mode, HWND target, int useLowLevel, int useLibrary);
    // The result of removing the keyboard hook; 0 when none was installed.
    int Unhook();
};

// The process-wide capture state, read by the window to accept only messages its own hook sends.
bool IsHookInstalled();
HookMode InstalledHookMode();

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);
