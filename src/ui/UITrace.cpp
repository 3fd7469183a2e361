#include "ui/UITrace.h"

#include <windows.h>

#include <cstdarg>
#include <cwchar>

namespace DuiLib {

void DuiTrace(const wchar_t* format, ...) {
    wchar_t line[1024] = L"DuiLib: ";
    const size_t prefix = wcslen(line);
    va_list args;
    va_start(args, format);
    _vsnwprintf(line + prefix, _countof(line) - prefix - 2, format, args);
    va_end(args);
    line[_countof(line) - 2] = 0;
    wcscat(line, L"\n");
    OutputDebugStringW(line);
}

}  // namespace DuiLib
