#include "profile/SaveTempSweep.h"

#include <windows.h>

#include "profile/SaveTempName.h"

namespace {

constexpr wchar_t kPattern[] = L"~wr*.tmp";

// Only a process the system says does not exist, or one that has ended, counts as gone: a process that
// cannot be opened for another reason (another user's, a protected one) may still be writing.
bool ProcessHasEnded(unsigned long processId) {
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (!process) return GetLastError() == ERROR_INVALID_PARAMETER;
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return ended;
}

bool IsPlainFile(const WIN32_FIND_DATAW& found) {
    return (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_REPARSE_POINT)) == 0;
}

}  // namespace

int RemoveDeadSaveTempFiles(const std::wstring& folder) {
    if (folder.empty()) return 0;
    WIN32_FIND_DATAW found;
    // The pattern also matches short names; the long name is what the shape is checked on.
    HANDLE search = FindFirstFileW((folder + kPattern).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) return 0;
    int removed = 0;
    do {
        unsigned long processId = 0;
        if (!IsPlainFile(found) || !ParseSaveTempFileName(found.cFileName, processId)) continue;
        if (ProcessHasEnded(processId) && DeleteFileW((folder + found.cFileName).c_str())) ++removed;
    } while (FindNextFileW(search, &found));
    FindClose(search);
    return removed;
}
