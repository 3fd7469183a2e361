#pragma once
// The program as a process: started from the build's bin folder (or a copy of it), found by its window,
// asked and closed from outside; and the probe that plays the sibling tool window "Trellan".
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "base/ScopedHandle.h"
#include "common/TempDir.h"

namespace process_test {

inline constexpr wchar_t kSimProgram[] = L"RX7KADriverSim.exe";
inline constexpr wchar_t kProductProgram[] = L"RX7KADriver.exe";
inline constexpr wchar_t kProbe[] = L"TrellanProbe.exe";
inline constexpr wchar_t kMainWindowClass[] = L"MainWnd";

// Generous: a start under Wine on a busy machine takes a few seconds.
inline constexpr DWORD kStartDeadlineMs = 30000;
inline constexpr DWORD kExitDeadlineMs = 20000;
inline constexpr DWORD kReplyDeadlineMs = 10000;
// How long a window must keep its state (shown, hidden) before a test counts on it.
inline constexpr DWORD kShownSteadyMs = 1000;

// The build's bin folder (where the test exe lives), ending in a backslash.
std::wstring BinFolder();

// Waits, polling, until `done` holds or the deadline passes; the last answer of `done`.
bool WaitUntil(const std::function<bool()>& done, DWORD deadlineMs, DWORD pollMs = 50);

// One started process. Killed when the object goes while it still runs, so a failed test leaves nothing
// behind to hold the program's single-instance mutex.
class ChildProcess {
public:
    ChildProcess() = default;
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Runs exePath with the arguments, in the exe's own folder.
    bool Start(const std::wstring& exePath, const std::wstring& arguments = std::wstring());
    // True when it ended within the deadline; its exit code then.
    bool WaitForExit(DWORD deadlineMs, DWORD& exitCode);
    bool IsRunning() const;
    DWORD Id() const { return m_id; }
    void Kill();

private:
    CScopedHandle m_process;
    DWORD m_id = 0;
};

// The program's main window that belongs to the process, or null.
HWND FindMainWindow(DWORD processId);
// Every main window of any process.
std::vector<HWND> MainWindows();
// Waits until the process's main window exists and has stayed visible for a second; null on the deadline.
HWND WaitForShownMainWindow(const ChildProcess& program, DWORD deadlineMs = kStartDeadlineMs);
// Hides the window from outside (as a user's move to the tray would leave it) until it has stayed hidden
// for `steadyMs`. A device collection that arrives late raises the window again, as it should, and on a
// loaded machine that can come after the window was first shown; false when it never stays hidden.
bool HideUntilItStaysHidden(HWND window, DWORD steadyMs, DWORD deadlineMs = kReplyDeadlineMs);

// Closes the window as the system would (WM_CLOSE, posted) and waits for the process to end.
bool CloseAndWait(HWND window, ChildProcess& program, DWORD& exitCode, DWORD deadlineMs = kExitDeadlineMs);

// The probe run once to send or post one message to the program's window; its exit code (0 done, 1 no
// window, 2 not answered), or -1 when it did not end in time.
int RunProbe(const std::wstring& arguments, DWORD deadlineMs = kReplyDeadlineMs);

// The probe's "Trellan" window, listening in a process of its own; what it heard, line by line.
class ProbeListener {
public:
    // Starts `TrellanProbe listen <log> <options>` and waits for its "ready" line.
    bool Start(const std::wstring& options = std::wstring());
    ~ProbeListener();
    std::vector<std::string> Lines() const;
    // Lines that begin with `prefix`.
    std::vector<std::string> LinesStartingWith(const std::string& prefix) const;
    // Waits until at least `count` lines begin with `prefix`.
    bool WaitForLines(const std::string& prefix, size_t count, DWORD deadlineMs = kReplyDeadlineMs) const;
    void Close();

private:
    testsupport::TempDir m_dir;
    std::wstring m_log;
    int m_starts = 0;
    ChildProcess m_process;
};

// A copy of the program folder to change: the exe, its skin and its default data, and Font\ when asked.
class ProgramCopy {
public:
    explicit ProgramCopy(const wchar_t* exeName, bool withFonts);
    std::wstring Folder() const { return m_dir.Path() + L"\\"; }
    std::wstring Exe() const { return Folder() + m_exe; }

private:
    testsupport::TempDir m_dir;
    std::wstring m_exe;
};

// Copies a folder with everything in it; false when any file did not copy.
bool CopyTree(const std::wstring& from, const std::wstring& to);

// Bytes written as lower-case hex by the probe, read back; empty on a malformed text.
std::vector<unsigned char> FromHex(const std::string& hex);

}  // namespace process_test
