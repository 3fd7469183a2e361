#pragma once
// Whether a hook message reaching the main window was caused by this program's own capture. Any process
// can send or post the registered numbers, and their lParam is a pointer the handlers read: a message
// counts only while a hook is installed whose mode sends it and with a record that hook is delivering right
// now (the keyboard hook's record in flight, the library's in a frame of this thread's stack).
#include <windows.h>

// `no` is the message's HookMessageNo.
bool IsOwnHookMessage(int no, LPARAM lParam);
