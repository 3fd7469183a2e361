#include "common/ChildStart.h"

#include <cstdio>

#include "common/MessagePump.h"

namespace testsupport {

namespace {

// Wine on a loaded machine now and then fails a process creation at once (10-15 ms, seen in CI and
// under load here) with the same exe starting fine the next time. What a test needs is the child, not
// that one call, so a failed creation is tried again a few times; each failure's code goes to the test's
// output, so an exe that really cannot start still shows why.
constexpr int kStartAttempts = 3;
constexpr DWORD kRetryPauseMs = 200;

}  // namespace

bool StartInOwnFolder(const std::wstring& exePath, const std::wstring& arguments,
                      PROCESS_INFORMATION& process) {
    const std::wstring folder = exePath.substr(0, exePath.find_last_of(L'\\') + 1);
    for (int attempt = 1;; ++attempt) {
        std::wstring commandLine = L"\"" + exePath + L"\"";
        if (!arguments.empty()) commandLine += L" " + arguments;
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        process = {};
        if (::CreateProcessW(exePath.c_str(), &commandLine[0], nullptr, nullptr, FALSE, 0, nullptr,
                             folder.c_str(), &startup, &process) != FALSE)
            return true;
        std::fprintf(stderr, "starting %ls failed (attempt %d, error %lu)\n", exePath.c_str(), attempt,
                     ::GetLastError());
        if (attempt == kStartAttempts) return false;
        ::Sleep(kRetryPauseMs);
    }
}

int RunPumpingUntilExit(const std::wstring& exePath, const std::wstring& arguments, DWORD deadlineMs) {
    PROCESS_INFORMATION process = {};
    if (!StartInOwnFolder(exePath, arguments, process)) return -1;
    PumpUntil([&] { return ::WaitForSingleObject(process.hProcess, 0) == WAIT_OBJECT_0; }, deadlineMs);
    DWORD code = static_cast<DWORD>(-1);
    if (!::GetExitCodeProcess(process.hProcess, &code) || code == STILL_ACTIVE) {
        ::TerminateProcess(process.hProcess, 1);
        code = static_cast<DWORD>(-1);
    }
    ::CloseHandle(process.hThread);
    ::CloseHandle(process.hProcess);
    return static_cast<int>(code);
}

}  // namespace testsupport
