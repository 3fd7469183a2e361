/*
 * Installs a low-level keyboard hook, the library's hook or both for a target window, and sends
 * that window a message chosen by the current mode for each key event. The state, the install
 * function and the library belong to the process, so all CDeviceHook objects share them and
 * destroying one removes the hooks. SetHook takes down the earlier hooks before it installs new
 * ones; the hook procedure then reads mode and target afresh on each event.
 */
#include "macro/DeviceHook.h"

#include "base/ProgramFolder.h"
#include "macro/HookLibrary.h"
#include "macro/HookMessages.h"

namespace {

// The hook procedure has no object to reach, so the state is the process's.
struct HookState {
    HHOOK hook = nullptr;
    bool library = false;
    HWND target = nullptr;
    HookMode mode = HookMode(0);
    // Points at the record of the event now being sent to the window, so it must not be kept after
    // the handler returns; null between events.
    const KBDLLHOOKSTRUCT* inFlight = nullptr;
};

HookState& State() {
    static HookState state;
    return state;
}

HookInstallFunction& Installer() {
    static HookInstallFunction install = &::SetWindowsHookExW;
    return install;
}

// Kept until the process ends: its mouse hook may be called for as long as the thread takes messages.
CHookLibrary& Library() {
    static CHookLibrary* const library = [] {
        auto* loaded = new CHookLibrary;
        // The first use, from whichever function, loads from the program folder.
        loaded->Load(GetProgramFolder().str());
        return loaded;
    }();
    return *library;
}

struct ModeMessage {
    int mode;
    int keyboardNo;
    // -1 where the mode has no mouse message from the library.
    int libraryNo;
};

const ModeMessage kModeMessages[] = {
    {HOOK_KEY_SINGLEKEY, HookKeySingleKey, -1},
    {HOOK_KEY_HITKEY, HookKeyHitKey, -1},
    {HOOK_KEY_KBMACRO, HookKeyKbMacro, HookKeyMsMacro},
    {HOOK_KEY_KBMACROPREVIOUS, HookKeyKbMacroPrevious, HookKeyMsMacroPrevious},
    {HOOK_KEY_KBMACROLATER, HookKeyKbMacroLater, HookKeyMsMacroLater},
    {HOOK_KEY_KBMACROSINGLE, HookKeyKbMacroSingle, HookKeyMsMacroSingle},
    {HOOK_MOU_SINGLEKEY, HookMouSingleKey, -1},
    {HOOK_MOU_HITKEY, HookMouHitKey, -1},
    {HOOK_MOU_KBMACRO, HookMouKbMacro, -1},
};

const ModeMessage* FindMode(int mode) {
    for (const ModeMessage& row : kModeMessages) {
        if (row.mode == mode) return &row;
    }
    return nullptr;
}

bool IsLockKey(DWORD vk) { return vk == VK_CAPITAL || vk == VK_NUMLOCK || vk == VK_SCROLL; }

int RemoveKeyboardHook() {
    HookState& state = State();
    if (!state.hook) return 0;
    const int result = ::UnhookWindowsHookEx(state.hook) ? 1 : 0;
    // Cleared even when the removal fails, so the same handle is not tried again.
    state.hook = nullptr;
    return result;
}

}  // namespace

CDeviceHook::~CDeviceHook() { Unhook(); }

// Returns 0 only when the low-level hook was asked for and refused; the earlier hooks are gone by
// then, while mode and target keep their former values. With both flags 0 it removes what was
// there, records the new target and mode and returns 1.
int CDeviceHook::SetHook(int, HookMode mode, HWND target, int useLowLevel, int useLibrary) {
    HookState& state = State();
    RemoveKeyboardHook();
    if (state.library) {
        Library().UnInstallHook(target);
        state.library = false;
    }
    if (useLowLevel) {
        // Thread 0 covers the whole desktop. Windows calls a low-level hook on the thread that
        // installed it, so that thread must keep taking messages.
        state.hook = Installer()(WH_KEYBOARD_LL, &KeyboardHookProc, ::GetModuleHandleW(nullptr), 0);
        if (!state.hook) return 0;
    }
    if (useLibrary) {
        Library().InstallHook(target, mode);
        state.library = true;
    }
    state.target = target;
    state.mode = mode;
    return 1;
}

// The result speaks for the keyboard hook alone: 1 when it was removed, 0 when there was none or
// the removal failed, whatever the library held.
int CDeviceHook::Unhook() {
    HookState& state = State();
    const int result = RemoveKeyboardHook();
    // Called even when nothing was installed: the library forgets whatever it still holds for the window.
    Library().UnInstallHook(state.target);
    state.library = false;
    return result;
}

bool IsHookInstalled() { return State().hook != nullptr; }

HookMode InstalledHookMode() { return State().mode; }

HWND HookTarget() { return State().target; }

bool IsHookLibraryInstalled() { return State().library; }

const KBDLLHOOKSTRUCT* KeyRecordInFlight() { return State().inFlight; }

// Gives a message number, not a window message; HookMessageId turns it into one. An unknown mode
// gives -1.
int KeyboardHookMessageNo(int mode) {
    const ModeMessage* row = FindMode(mode);
    return row ? row->keyboardNo : -1;
}

int LibraryMouseMessageNo(int mode) {
    const ModeMessage* row = FindMode(mode);
    return row ? row->libraryNo : -1;
}

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam) {
    // The hook contract requires a negative code to be passed on unprocessed.
    if (code < 0 || lParam == 0) return ::CallNextHookEx(nullptr, code, wParam, lParam);
    HookState& state = State();
    const auto* record = reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam);
    const int no = KeyboardHookMessageNo(state.mode);
    // A mode without a row ends up as 0, so nothing is sent, yet the key is still held back below.
    const UINT message = no >= 0 ? HookMessageId(no) : 0;
    if (code == HC_ACTION && message != 0) {
        // The window's handler runs before SendMessageW returns; a nested key keeps its own record.
        const KBDLLHOOKSTRUCT* outer = state.inFlight;
        state.inFlight = record;
        ::SendMessageW(state.target, message, wParam, lParam);
        // If the handler for key A takes messages and key B arrives, the record is B's during the
        // nested call, then A's again, then null.
        state.inFlight = outer;
    }
    // Lock keys go on to the system after the window has heard of them, so that their toggle state
    // still changes.
    if (IsLockKey(record->vkCode)) return ::CallNextHookEx(nullptr, code, wParam, lParam);
    // A nonzero result discards the key, so other programs do not receive it.
    return 1;
}

// An empty folder only unloads. The library's hook is not put back afterwards; that takes another
// SetHook with useLibrary. The keyboard hook stays as it is.
void LoadHookLibraryFrom(const std::wstring& folder) {
    HookState& state = State();
    // The library's own mouse hook must be gone before its code is unloaded.
    if (state.library) Library().UnInstallHook(state.target);
    state.library = false;
    if (folder.empty()) {
        Library().Unload();
    } else {
        Library().Load(folder);
    }
}

void SetHookInstallFunction(HookInstallFunction install) {
    // Null restores the Windows function. The change counts from the next SetHook; a hook already
    // installed is not touched.
    Installer() = install ? install : &::SetWindowsHookExW;
}
