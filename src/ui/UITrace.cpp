/*
 * Formats a message behind a fixed prefix and sends it to DebugOutput as one line.
 */
#include "ui/UITrace.h"

#include <cstdarg>
#include <cstdlib>
#include <cwchar>

#include "base/DebugOutput.h"

namespace DuiLib {

void DuiTrace(const wchar_t* format, ...) {
    wchar_t line[1024] = L"DuiLib: ";
    const size_t prefix = wcslen(line);
    va_list args;
    va_start(args, format);
    _vsnwprintf(line + prefix, _countof(line) - prefix - 1, format, args);
    va_end(args);
    // _vsnwprintf adds no terminator when it cuts long text.
    line[_countof(line) - 1] = 0;
    DebugOutput(line);
}

}  // namespace DuiLib
