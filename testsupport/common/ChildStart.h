#pragma once
// Starts an exe in its own folder, as a user's double click would, with optional arguments.
#include <windows.h>

#include <string>

namespace testsupport {

// False when the process could not be created; otherwise both handles are the caller's to close.
bool StartInOwnFolder(const std::wstring& exePath, const std::wstring& arguments,
                      PROCESS_INFORMATION& process);

// Starts the exe as above and dispatches this thread's messages until it ends (the child may send to a
// window of this thread); its exit code, or -1 when it did not start or did not end within `deadlineMs`
// (then it is ended).
int RunPumpingUntilExit(const std::wstring& exePath, const std::wstring& arguments, DWORD deadlineMs);

}  // namespace testsupport
