#include "common/ChildStart.h"

namespace testsupport {

bool StartInOwnFolder(const std::wstring& exePath, const std::wstring& arguments,
                      PROCESS_INFORMATION& process) {
    const std::wstring folder = exePath.substr(0, exePath.find_last_of(L'\\') + 1);
    std::wstring commandLine = L"\"" + exePath + L"\"";
    if (!arguments.empty()) commandLine += L" " + arguments;
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    process = {};
    return ::CreateProcessW(exePath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                            folder.c_str(), &startup, &process) != FALSE;
}

}  // namespace testsupport
