#pragma once
// Input capture for the key field and macro recording: the low-level keyboard hook, which sends every key
// to the target window as the registered message of the capture mode and swallows it (lock keys excepted),
// and the hook library, which reports mouse buttons during a recording.
#include <windows.h>

#include <string>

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
HWND HookTarget();
// The hook library has been installed and not uninstalled since.
bool IsHookLibraryInstalled();
// The keyboard record the hook is sending right now (null outside its send): a hook message counts only
// with this very record.
const KBDLLHOOKSTRUCT* KeyRecordInFlight();
// The registered message (HookMessageNo) the keyboard hook sends in a mode; -1 for a mode that sends none.
int KeyboardHookMessageNo(int mode);
// The registered message the hook library sends in a recording mode; -1 for any other mode.
int LibraryMouseMessageNo(int mode);

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);

// ---- Where the outside world is reached; replaced by tests ----
// The hook library comes from the program folder on first use. Loading it from another folder (empty:
// none at all) uninstalls one that is installed first.
void LoadHookLibraryFrom(const std::wstring& folder);
// How the keyboard hook is installed (SetWindowsHookExW); null restores the system's.
using HookInstallFunction = HHOOK(WINAPI*)(int idHook, HOOKPROC proc, HINSTANCE module, DWORD threadId);
void SetHookInstallFunction(HookInstallFunction install);
