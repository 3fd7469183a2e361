/*
 * Registers a table of message names with Windows and translates between a row's position and the
 * number the system assigned to it. Both lookups go through one array that is filled a single
 * time.
 */
#include "macro/HookMessages.h"

// The row order must match HookMessageNo, because rows are found by position alone. The
// right-button-down name stands at rows 14 and 18, and both get the same number.
const HookMessageRow kHookMessageRows[kHookMessageCount] = {
    {L"WM_HOOK_KEY_SINGLEKEY_MSG", true},
    {L"WM_HOOK_KEY_HITKEY_MSG", true},
    {L"WM_HOOK_KEY_KBMACRO_MSG", true},
    {L"WM_HOOK_KEY_MSMACRO_MSG", true},
    {L"WM_HOOK_KEY_KBMACROSINGLE_MSG", true},
    {L"WM_HOOK_KEY_KBMACROPREVIOUS_MSG", true},
    {L"WM_HOOK_KEY_KBMACROLATER_MSG", true},
    {L"WM_HOOK_MOU_SINGLEKEY_MSG", true},
    {L"WM_HOOK_MOU_HITKEY_MSG", true},
    {L"WM_HOOK_MOU_KBMACRO_MSG", true},
    {L"WM_HOOK_MOU_MSMACRO_MSG", true},
    {L"WM_HOOK_KEY_MSMACROSINGLE_MSG", true},
    {L"WM_HOOK_KEY_MSMACROPREVIOUS_MSG", true},
    {L"WM_HOOK_KEY_MSMACROLATER_MSG", true},
    {L"UWM_MOUSERBUTTONDOWN_USER_MSG", true},
    {L"UWM_MOUSELBUTTONUP_USER_MSG", true},
    {L"UWM_MOUSELBUTTONDOWN_USER_MSG", true},
    {L"UWM_MOUSERBUTTONUP_USER_MSG", true},
    {L"UWM_MOUSERBUTTONDOWN_USER_MSG", true},
    {L"UWM_MOUSEMOVE_USER_MSG", true},
    {L"Game_Start", false},
    {L"Game_End", false},
    {L"Game_Kill", false},
    {L"Game_Death", false},
};

namespace {

// Registered on first use, whichever static initialiser or thread comes first.
const UINT* RegisteredIds() {
    // A function-local static is constructed once even when several threads arrive together, and
    // it works for callers that run during static initialisation.
    static const struct Ids {
        UINT id[kHookMessageCount];
        Ids() {
            for (int i = 0; i < kHookMessageCount; ++i)
                id[i] = ::RegisterWindowMessageW(kHookMessageRows[i].name);
        }
    } ids;
    return ids.id;
}

// The numbers exist before the entry point runs.
[[maybe_unused]] const UINT* const registeredAtStart = RegisteredIds();

}  // namespace

UINT HookMessageId(int no) {
    if (no < 0 || no >= kHookMessageCount) return 0;
    return RegisteredIds()[no];
}

int FindHookMessage(UINT message) {
    // A refused name is stored as 0, so without this check message 0 would match that row.
    if (message == 0) return -1;
    // Searching upwards makes the repeated name answer with 14, not 18.
    for (int i = 0; i < kHookMessageCount; ++i) {
        if (RegisteredIds()[i] == message) return i;
    }
    return -1;
}
