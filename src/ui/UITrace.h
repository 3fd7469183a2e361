#pragma once
// The library's log line: one debug-output line, never a dialog.

namespace DuiLib {

void DuiTrace(const wchar_t* format, ...);

}  // namespace DuiLib
