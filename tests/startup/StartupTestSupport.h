#pragma once
// Shared pieces of the start-up suite: a folder that stands for the program folder, a real font file to
// copy into it, and running the program's exe as a separate process.
#include <windows.h>

#include <string>

#include "common/TempDir.h"

namespace startup_test {

// A font file this machine has: one of the system's fonts folder, or the build machine's through Wine's
// root drive. Empty when there is none.
std::wstring FindAnyFontFile();

// The folder of the running test exe (the build's bin folder), ending in a backslash.
std::wstring TestExeFolder();

// Creates folder\Font\ and puts each named file there: a copy of `source`, or zero bytes when empty.
void MakeFontFolder(const std::wstring& folder);
void PutFontFile(const std::wstring& folder, const wchar_t* relativeName, const std::wstring& source);

// Runs exePath in its own folder; true when it ended within the deadline, with its exit code.
bool RunToEnd(const std::wstring& exePath, DWORD deadlineMs, DWORD& exitCode);

}  // namespace startup_test
