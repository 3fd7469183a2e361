#pragma once
// Names a thread for debuggers and for the cost benchmark's per-thread rows. The call exists from
// Windows 10 on; on an older system the thread simply stays unnamed.
#include <windows.h>

void NameThread(HANDLE thread, const wchar_t* name);
