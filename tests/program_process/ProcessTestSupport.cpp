/*
 * Runs programs as child processes and steers them from outside through their windows, exit codes
 * and log files. A typical test starts a ChildProcess, passes it to WaitForShownMainWindow, which
 * finds the window by process id, and ends with CloseAndWait. ProbeListener builds on the same
 * class: the probe writes what it hears to a log, which is read again on each query. Window and
 * log waits poll through WaitUntil, while process exits are waited for on the process handle.
 */
#include "ProcessTestSupport.h"

#include "common/ChildStart.h"

#include <sstream>

#include "base/ProgramFolder.h"
#include "devices/DevicePaths.h"

namespace process_test {

namespace {

// Bounds both the wait after a forced end and the time the probe gets to close by itself.
constexpr DWORD kKillWaitMs = 5000;

std::string ReadShared(const std::wstring& path) {
    // The probe may still have its log open for writing, and without the write sharing flag this
    // open would then fail. A file that cannot be opened reads as empty, which a polling caller
    // takes as no lines yet.
    CScopedHandle file(::CreateFileW(path.c_str(), GENERIC_READ,
                                     FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                     OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file.IsValid()) return std::string();
    std::string text;
    char buffer[4096];
    DWORD read = 0;
    // At the end of the file ReadFile succeeds with zero bytes, so both conditions are needed to
    // stop.
    while (::ReadFile(file.Get(), buffer, sizeof(buffer), &read, nullptr) && read > 0)
        text.append(buffer, read);
    return text;
}

struct WindowSearch {
    DWORD processId = 0;  // 0: any process
    std::vector<HWND> found;
};

// Returns TRUE on each path so that the enumeration runs through all top-level windows;
// MainWindows needs the full list. The class and the title must both match exactly.
BOOL CALLBACK CollectMainWindows(HWND hwnd, LPARAM lParam) {
    auto* search = reinterpret_cast<WindowSearch*>(lParam);
    wchar_t className[64] = {};
    ::GetClassNameW(hwnd, className, 64);
    if (wcscmp(className, kMainWindowClass) != 0) return TRUE;
    wchar_t title[64] = {};
    ::GetWindowTextW(hwnd, title, 64);
    if (wcscmp(title, kProductName) != 0) return TRUE;
    DWORD owner = 0;
    ::GetWindowThreadProcessId(hwnd, &owner);
    if (search->processId == 0 || owner == search->processId) search->found.push_back(hwnd);
    return TRUE;
}

}  // namespace

std::wstring BinFolder() { return GetProgramFolder().str(); }

bool WaitUntil(const std::function<bool()>& done, DWORD deadlineMs, DWORD pollMs) {
    const DWORD start = ::GetTickCount();
    for (;;) {
        // Asked before the first sleep, so a condition that already holds costs no wait, even with
        // a deadline of 0.
        if (done()) return true;
        // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 gives 32
        // ms. The condition is asked once more at the deadline, so it must tolerate being called
        // twice in a row.
        if (::GetTickCount() - start >= deadlineMs) return done();
        ::Sleep(pollMs);
    }
}

ChildProcess::~ChildProcess() { Kill(); }

bool ChildProcess::Start(const std::wstring& exePath, const std::wstring& arguments) {
    PROCESS_INFORMATION process = {};
    if (!testsupport::StartInOwnFolder(exePath, arguments, process)) return false;
    ::CloseHandle(process.hThread);
    // Holding the process handle open also keeps Windows from giving m_id to another process.
    m_process.Reset(process.hProcess);
    m_id = process.dwProcessId;
    return true;
}

// False means not started, still running at the deadline, or no exit code to be had; in the first
// two cases exitCode is left untouched.
bool ChildProcess::WaitForExit(DWORD deadlineMs, DWORD& exitCode) {
    if (!m_process.IsValid()) return false;
    if (::WaitForSingleObject(m_process.Get(), deadlineMs) != WAIT_OBJECT_0) return false;
    return ::GetExitCodeProcess(m_process.Get(), &exitCode) != 0;
}

bool ChildProcess::IsRunning() const {
    // A zero wait just asks for the state. Comparing the exit code with STILL_ACTIVE would misread
    // a program that returns 259.
    return m_process.IsValid() && ::WaitForSingleObject(m_process.Get(), 0) == WAIT_TIMEOUT;
}

// TerminateProcess returns before the process is gone, hence the wait after it. Does nothing once
// the process has ended, so the destructor can call it regardless.
void ChildProcess::Kill() {
    if (!IsRunning()) return;
    ::TerminateProcess(m_process.Get(), 99);
    ::WaitForSingleObject(m_process.Get(), kKillWaitMs);
}

HWND FindMainWindow(DWORD processId) {
    WindowSearch search;
    search.processId = processId;
    ::EnumWindows(CollectMainWindows, reinterpret_cast<LPARAM>(&search));
    return search.found.empty() ? nullptr : search.found.front();
}

std::vector<HWND> MainWindows() {
    WindowSearch search;
    ::EnumWindows(CollectMainWindows, reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// The window is created visible and hidden again at its first layout until the scan shows it, so a
// visible window counts only once it stayed visible a while.
HWND WaitForShownMainWindow(const ChildProcess& program, DWORD deadlineMs) {
    HWND window = nullptr;
    // Zero means not visible at the last poll. One hidden poll restarts the count, so short
    // flashes do not add up.
    DWORD shownSince = 0;
    const bool shown = WaitUntil(
        [&] {
            window = FindMainWindow(program.Id());
            if (!window || !::IsWindowVisible(window)) {
                shownSince = 0;
                return false;
            }
            if (shownSince == 0) shownSince = ::GetTickCount();
            return ::GetTickCount() - shownSince >= kShownSteadyMs;
        },
        deadlineMs);
    // A window may have been found but not shown long enough, so the pointer alone does not signal
    // success.
    return shown ? window : nullptr;
}

// Each time the window is seen visible it is hidden again and the steady time starts over, so
// steadyMs has to be shorter than deadlineMs.
bool HideUntilItStaysHidden(HWND window, DWORD steadyMs, DWORD deadlineMs) {
    DWORD hiddenSince = 0;
    return WaitUntil(
        [&] {
            if (::IsWindowVisible(window)) {
                ::ShowWindow(window, SW_HIDE);
                hiddenSince = 0;
                return false;
            }
            if (hiddenSince == 0) hiddenSince = ::GetTickCount();
            return ::GetTickCount() - hiddenSince >= steadyMs;
        },
        deadlineMs);
}

// True says that the process ended, whatever its exit code; judging the code is left to the
// caller.
bool CloseAndWait(HWND window, ChildProcess& program, DWORD& exitCode, DWORD deadlineMs) {
    if (!window || !::PostMessageW(window, WM_CLOSE, 0, 0)) return false;
    return program.WaitForExit(deadlineMs, exitCode);
}

int RunProbe(const std::wstring& arguments, DWORD deadlineMs) {
    ChildProcess probe;
    // Also -1 when the probe does not start. On a timeout the local object's destructor kills it.
    if (!probe.Start(BinFolder() + kProbe, arguments)) return -1;
    DWORD exitCode = 0;
    if (!probe.WaitForExit(deadlineMs, exitCode)) return -1;
    return static_cast<int>(exitCode);
}

bool ProbeListener::Start(const std::wstring& options) {
    // A log of its own per start, so lines of an earlier run never count for this one.
    m_log = m_dir.File(L"probe" + std::to_wstring(++m_starts) + L".log");
    // Quoted because the temporary folder's path may contain spaces.
    std::wstring arguments = L"listen \"" + m_log + L"\"";
    if (!options.empty()) arguments += L" " + options;
    if (!m_process.Start(BinFolder() + kProbe, arguments)) return false;
    // Returning before the probe reports ready would let a test send messages that nobody hears
    // yet.
    return WaitForLines("ready", 1, kStartDeadlineMs);
}

ProbeListener::~ProbeListener() { Close(); }

// Asks the window, found by its title alone, to close, and kills the process only if it has not
// ended in time.
void ProbeListener::Close() {
    if (!m_process.IsRunning()) return;
    DWORD exitCode = 0;
    HWND window = ::FindWindowW(nullptr, L"Trellan");
    if (window) ::PostMessageW(window, WM_CLOSE, 0, 0);
    if (!m_process.WaitForExit(kKillWaitMs, exitCode)) m_process.Kill();
}

std::vector<std::string> ProbeListener::Lines() const {
    std::vector<std::string> lines;
    std::istringstream text(ReadShared(m_log));
    // A last line whose newline is not written yet is returned too.
    std::string line;
    while (std::getline(text, line)) lines.push_back(line);
    return lines;
}

std::vector<std::string> ProbeListener::LinesStartingWith(const std::string& prefix) const {
    std::vector<std::string> matching;
    for (const std::string& line : Lines())
        if (line.compare(0, prefix.size(), prefix) == 0) matching.push_back(line);
    return matching;
}

bool ProbeListener::WaitForLines(const std::string& prefix, size_t count, DWORD deadlineMs) const {
    return WaitUntil([&] { return LinesStartingWith(prefix).size() >= count; }, deadlineMs);
}

bool CopyTree(const std::wstring& from, const std::wstring& to) {
    ::CreateDirectoryW(to.c_str(), nullptr);
    WIN32_FIND_DATAW data = {};
    HANDLE find = ::FindFirstFileW((from + L"\\*").c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return false;
    bool ok = true;
    do {
        const std::wstring name = data.cFileName;
        // Following these two entries would recurse without end.
        if (name == L"." || name == L"..") continue;
        if (data.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) {
            // The copy stands before "&& ok" so that one failure does not skip the remaining
            // files.
            ok = CopyTree(from + L"\\" + name, to + L"\\" + name) && ok;
        } else {
            ok = ::CopyFileW((from + L"\\" + name).c_str(), (to + L"\\" + name).c_str(), FALSE) && ok;
        }
    } while (::FindNextFileW(find, &data));
    ::FindClose(find);
    return ok;
}

ProgramCopy::ProgramCopy(const wchar_t* exeName, bool withFonts) : m_exe(exeName) {
    const std::wstring bin = BinFolder();
    ::CopyFileW((bin + exeName).c_str(), Exe().c_str(), FALSE);
    CopyTree(bin + L"skin", Folder() + L"skin");
    CopyTree(bin + L"DefaultData", Folder() + L"DefaultData");
    if (withFonts) CopyTree(bin + L"Font", Folder() + L"Font");
}

// Two digits make a byte: "1f" is 1 * 16 + 15 = 31. Upper-case digits count as malformed, and one
// bad digit discards the bytes already read.
std::vector<unsigned char> FromHex(const std::string& hex) {
    std::vector<unsigned char> bytes;
    if (hex.size() % 2 != 0) return bytes;
    auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        return -1;
    };
    for (size_t i = 0; i < hex.size(); i += 2) {
        const int high = digit(hex[i]);
        const int low = digit(hex[i + 1]);
        if (high < 0 || low < 0) return {};
        bytes.push_back(static_cast<unsigned char>(high * 16 + low));
    }
    return bytes;
}

}  // namespace process_test
