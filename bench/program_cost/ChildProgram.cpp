/*
 * Runs one child process at a time and drives its main window by polling. Start fills m_info, and
 * the later steps work from its handles and thread id. WaitForMainWindow has to succeed before
 * SendToTray, since it stores the window handle the click is posted to. End kills the process,
 * closes both handles and clears the state, so the object can be started again and a second End
 * does nothing.
 */
#include "ChildProgram.h"

#include <vector>

#include "app/window/MainWndMessages.h"

namespace {

constexpr DWORD kPollMs = 100;
constexpr DWORD kEndBoundMs = 5000;

struct WindowSearch {
    DWORD threadId;
    HWND found;
};

BOOL CALLBACK TakeMainWindow(HWND hwnd, LPARAM param) {
    auto* search = reinterpret_cast<WindowSearch*>(param);
    // TRUE continues the enumeration and FALSE stops it, so the first match wins.
    if (::GetWindowThreadProcessId(hwnd, nullptr) != search->threadId) return TRUE;
    if (!::IsWindowVisible(hwnd) || ::GetWindow(hwnd, GW_OWNER)) return TRUE;
    search->found = hwnd;
    return FALSE;
}

}  // namespace

std::wstring OwnFolder() {
    wchar_t path[MAX_PATH] = {};
    const DWORD length = ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    // A return of MAX_PATH means the path was cut, so it becomes an empty string instead of a
    // wrong folder.
    std::wstring folder(path, length < MAX_PATH ? length : 0);
    const size_t slash = folder.find_last_of(L"\\/");
    return slash == std::wstring::npos ? std::wstring() : folder.substr(0, slash + 1);
}

CChildProgram::~CChildProgram() { End(); }

bool CChildProgram::Start(const std::wstring& exe, const std::wstring& options) {
    End();
    std::wstring line = L"\"" + exe + L"\" " + options;
    // CreateProcessW may write into the command line, so it gets a writable, null-terminated copy.
    std::vector<wchar_t> buffer(line.begin(), line.end());
    buffer.push_back(0);
    const std::wstring folder = OwnFolder();
    STARTUPINFOW startup{};
    startup.cb = sizeof(startup);
    return ::CreateProcessW(exe.c_str(), buffer.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            folder.empty() ? nullptr : folder.c_str(), &startup, &m_info) != FALSE;
}

HWND CChildProgram::WaitForMainWindow(DWORD boundMs) {
    const DWORD started = ::GetTickCount();
    while (IsRunning()) {
        WindowSearch search{m_info.dwThreadId, nullptr};
        ::EnumWindows(TakeMainWindow, reinterpret_cast<LPARAM>(&search));
        if (search.found) return m_window = search.found;
        // Unsigned subtraction survives the tick counter's wrap: from 0xFFFFFFF0 to 0x10 is 32 ms.
        if (::GetTickCount() - started >= boundMs) break;
        ::Sleep(kPollMs);
    }
    return nullptr;
}

bool CChildProgram::SendToTray(DWORD boundMs) {
    if (!m_window) return false;
    ::PostMessageW(m_window, WM_TRAYICON_MSG, 0, WM_LBUTTONUP);
    const DWORD started = ::GetTickCount();
    while (::IsWindowVisible(m_window)) {
        if (::GetTickCount() - started >= boundMs) return false;
        ::Sleep(kPollMs);
    }
    return true;
}

bool CChildProgram::IsRunning() const {
    return m_info.hProcess && ::WaitForSingleObject(m_info.hProcess, 0) == WAIT_TIMEOUT;
}

// The program's own exit would cost a second per thread bound; the figures are taken by then.
void CChildProgram::End() {
    if (!m_info.hProcess) return;
    ::TerminateProcess(m_info.hProcess, 0);
    ::WaitForSingleObject(m_info.hProcess, kEndBoundMs);
    ::CloseHandle(m_info.hThread);
    ::CloseHandle(m_info.hProcess);
    m_info = PROCESS_INFORMATION{};
    m_window = nullptr;
}
