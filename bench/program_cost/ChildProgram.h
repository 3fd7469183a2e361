#pragma once
// The simulated program as a child process: started beside this exe with chosen options, its main window
// found once it shows, sent to the tray as a click on the tray icon would, and ended.
#include <windows.h>

#include <string>

class CChildProgram {
public:
    CChildProgram() = default;
    ~CChildProgram();
    CChildProgram(const CChildProgram&) = delete;
    CChildProgram& operator=(const CChildProgram&) = delete;

    bool Start(const std::wstring& exe, const std::wstring& options);
    // Waits up to boundMs for the main window: the one visible, unowned top-level window of the main thread.
    HWND WaitForMainWindow(DWORD boundMs);
    // A left click on the tray icon hides a shown window; true once it is hidden.
    bool SendToTray(DWORD boundMs);
    bool IsRunning() const;
    void End();

    HANDLE Process() const { return m_info.hProcess; }
    DWORD ProcessId() const { return m_info.dwProcessId; }
    DWORD MainThreadId() const { return m_info.dwThreadId; }

private:
    PROCESS_INFORMATION m_info{};
    HWND m_window = nullptr;
};

// The folder of this exe, with a trailing backslash.
std::wstring OwnFolder();
