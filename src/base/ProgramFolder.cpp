/*
 * Reads a module's full path and cuts it after the last separator, doubling the buffer until the
 * path fits.
 */
#include "base/ProgramFolder.h"

#include <string>
#include <vector>

DuiLib::CDuiString GetModuleFolder(HMODULE module) {
    std::vector<wchar_t> buffer(MAX_PATH);
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (length == 0) return DuiLib::CDuiString();
        // A cut-off path returns the buffer size itself, so only a smaller length is complete.
        // Sizes run 260, 520 and on to 33280.
        if (length < buffer.size()) break;
        if (buffer.size() >= 32768) return DuiLib::CDuiString();
        buffer.resize(buffer.size() * 2);
    }
    std::wstring path(buffer.data());
    const size_t slash = path.find_last_of(L"\\/");
    if (slash == std::wstring::npos) return DuiLib::CDuiString();
    return DuiLib::CDuiString(path.substr(0, slash + 1));
}

DuiLib::CDuiString GetProgramFolder() { return GetModuleFolder(nullptr); }
