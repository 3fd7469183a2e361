#pragma once
// Whether a hook message reaching the main window was caused by this program's own capture. Any process
// can send or post the registered numbers, and their lParam is a pointer the handlers read: a message
// counts only while a hook is installed whose mode sends it, when it came from this thread (not through
// another thread's or process's send) and with a record the hook is delivering right now.
#include <windows.h>

// `no` is the message's HookMessageNo.
bool IsOwnHookMessage(int no, LPARAM lParam);
