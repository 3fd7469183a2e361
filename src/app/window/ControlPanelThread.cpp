/*
 * Checks the applet number and starts a thread, which builds the program path and parameters and
 * passes them to the current launcher. The caller does not wait: success means that the thread
 * started, not that an applet opened. The launcher is atomic because it can be replaced while such
 * a thread reads it.
 */
#include "app/window/ControlPanelThread.h"

#include <windows.h>

#include <objbase.h>
#include <shellapi.h>

#include <atomic>

namespace {

void ShellOpen(const std::wstring& file, const std::wstring& parameters) {
    // The shell may hand the open to COM extensions, which need an apartment on this thread.
    const HRESULT com = ::CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    ::ShellExecuteW(nullptr, L"open", file.c_str(), parameters.c_str(), nullptr, SW_SHOWNORMAL);
    // S_FALSE is a success too and needs its matching call; a failed initialisation must not be
    // undone.
    if (SUCCEEDED(com)) ::CoUninitialize();
}

std::atomic<AppletLauncher> g_launcher{&ShellOpen};

DWORD WINAPI ControlPanelThread(LPVOID param) {
    std::wstring parameters;
    const std::wstring file = SystemRundll32Path();
    if (!file.empty() &&
        ControlPanelAppletParameters(static_cast<int>(reinterpret_cast<INT_PTR>(param)), parameters))
        g_launcher.load()(file, parameters);
    return 0;
}

}  // namespace

bool ControlPanelAppletParameters(int n, std::wstring& parameters) {
    if (n == 0) {
        parameters = L"shell32.dll,Control_RunDLL main.cpl @1";
    } else if (n == 1) {
        parameters = L"shell32.dll,Control_RunDLL main.cpl @0";
    } else {
        return false;
    }
    return true;
}

// By full path: a bare name would be searched for in the current folder first.
std::wstring SystemRundll32Path() {
    wchar_t folder[MAX_PATH] = {};
    const UINT length = ::GetSystemDirectoryW(folder, MAX_PATH);
    // When the folder does not fit, the call returns the size it needs, never a length below
    // MAX_PATH.
    if (length == 0 || length >= MAX_PATH) return std::wstring();
    return std::wstring(folder, length) + L"\\rundll32.exe";
}

bool StartControlPanelThread(int n) {
    std::wstring parameters;
    // Only a check: the number itself travels in the thread's pointer parameter, so there is no
    // memory to hand over or free, and the thread builds the text again.
    if (!ControlPanelAppletParameters(n, parameters)) return false;
    HANDLE thread = ::CreateThread(nullptr, 0, &ControlPanelThread,
                                   reinterpret_cast<LPVOID>(static_cast<INT_PTR>(n)), 0, nullptr);
    if (!thread) return false;
    ::CloseHandle(thread);
    return true;
}

void SetAppletLauncher(AppletLauncher launcher) { g_launcher = launcher ? launcher : &ShellOpen; }
