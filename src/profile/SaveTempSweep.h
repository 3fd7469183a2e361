#pragma once
// What a killed save leaves: its temporary file, which no later save of any process opens again.
#include <string>

// Removes from `folder` (ending in a backslash; not its sub-folders) every file named as a save's temporary
// file whose process no longer runs. A process that runs now keeps its files, even when it only reuses the
// id of the one that wrote them; no other file is touched. The number of files removed.
int RemoveDeadSaveTempFiles(const std::wstring& folder);
