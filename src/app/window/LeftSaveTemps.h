#pragma once
// The temporary files that saves killed before their end left in the program's own per-user folders.
#include <string>
#include <vector>

// <local app data>\RX7KA Driver\ and the folder of each device category in it, each ending in a backslash,
// whether it exists or not; empty when the local folder cannot be named. A folder the user chose for an
// export is never one of them.
std::vector<std::wstring> ProgramUserFolders();

// Once at start: removes from those folders every save's temporary file whose process has ended.
void RemoveLeftSaveTempFiles();
