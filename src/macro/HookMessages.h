#pragma once
// The registered messages that the keyboard hook, the hook library, the main window and outside programs
// share: the hook set (nos. 0-19 here, admitted through the UIPI filter by the main window) and the game
// messages of an outside game integration (nos. 20-23, not admitted). Each name is registered once per
// process, before the entry point runs; the same name registered twice gives the same number.
#include <windows.h>

#include <cstddef>

// Declaration order of the table; the hook modes name their message by this number.
enum HookMessageNo : int {
    HookKeySingleKey,
    HookKeyHitKey,
    HookKeyKbMacro,
    HookKeyMsMacro,
    HookKeyKbMacroSingle,
    HookKeyKbMacroPrevious,
    HookKeyKbMacroLater,
    HookMouSingleKey,
    HookMouHitKey,
    HookMouKbMacro,
    HookMouMsMacro,
    HookKeyMsMacroSingle,
    HookKeyMsMacroPrevious,
    HookKeyMsMacroLater,
    HookMouseRButtonDown,
    HookMouseLButtonUp,
    HookMouseLButtonDown,
    HookMouseRButtonUp,
    HookMouseRButtonDownAgain,  // the name of HookMouseRButtonDown once more: the same number
    HookMouseMove,
    GameStart,
    GameEnd,
    GameKill,
    GameDeath,
    kHookMessageCount
};

struct HookMessageRow {
    const wchar_t* name;
    bool admitted;  // let through the UIPI filter, so a lower-integrity sender reaches the window
};

extern const HookMessageRow kHookMessageRows[kHookMessageCount];

// The registered number of a row; 0 for a number outside the table or a name the system refused.
UINT HookMessageId(int no);
// The row whose number `message` is, or -1. A name registered twice answers with its first row.
int FindHookMessage(UINT message);
