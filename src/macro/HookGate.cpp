#include "macro/HookGate.h"

#include "macro/DeviceHook.h"
#include "macro/HookMessages.h"
#include "macro/MouseHookRecord.h"

namespace {

// The library sends from its low-level mouse hook, which runs on this thread while it takes its messages:
// the record lives in a frame of this thread's stack between the handler and the stack's base. A posted
// number with a made-up pointer fails here instead of being read.
// The compiler takes the thread block's segment read for an access to an empty array.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Warray-bounds"
ULONG_PTR StackBase() {
    return reinterpret_cast<ULONG_PTR>(reinterpret_cast<const NT_TIB*>(::NtCurrentTeb())->StackBase);
}
#pragma GCC diagnostic pop

bool LiesOnThisStack(LPARAM lParam, size_t size) {
    const int here = 0;
    const auto low = reinterpret_cast<ULONG_PTR>(&here);
    const ULONG_PTR high = StackBase();
    const auto at = static_cast<ULONG_PTR>(lParam);
    return at > low && at < high && high - at >= size;
}

bool IsKeyboardMessage(int no) {
    return no == HookKeySingleKey || no == HookKeyHitKey || no == HookKeyKbMacro ||
           no == HookKeyKbMacroSingle || no == HookKeyKbMacroPrevious || no == HookKeyKbMacroLater ||
           no == HookMouSingleKey || no == HookMouHitKey || no == HookMouKbMacro;
}

bool IsLibraryMessage(int no) {
    return no == HookKeyMsMacro || no == HookKeyMsMacroSingle || no == HookKeyMsMacroPrevious ||
           no == HookKeyMsMacroLater;
}

}  // namespace

// Whether the message arrived inside a send says nothing: Windows calls a low-level hook through a message
// it sends to this thread, so the hook's own message is handled within that send. The record proves it.
bool IsOwnHookMessage(int no, LPARAM lParam) {
    if (lParam == 0) return false;
    const int mode = InstalledHookMode();
    if (IsKeyboardMessage(no)) {
        return IsHookInstalled() && KeyboardHookMessageNo(mode) == no &&
               reinterpret_cast<const KBDLLHOOKSTRUCT*>(lParam) == KeyRecordInFlight();
    }
    if (IsLibraryMessage(no)) {
        return IsHookLibraryInstalled() && LibraryMouseMessageNo(mode) == no &&
               LiesOnThisStack(lParam, sizeof(MouseHookRecord));
    }
    return false;
}
