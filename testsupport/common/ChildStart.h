#pragma once
// Starts an exe in its own folder, as a user's double click would, with optional arguments.
#include <windows.h>

#include <string>

namespace testsupport {

// False when the process could not be created; otherwise both handles are the caller's to close.
bool StartInOwnFolder(const std::wstring& exePath, const std::wstring& arguments,
                      PROCESS_INFORMATION& process);

}  // namespace testsupport
