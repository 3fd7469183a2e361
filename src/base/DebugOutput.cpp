#include "base/DebugOutput.h"

#include <windows.h>

void DebugOutput(const wchar_t* text) {
    if (text) OutputDebugStringW(text);
}
