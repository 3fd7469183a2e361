#pragma once
// The hook library "HookDLL.dll", which reports the mouse buttons of a recording to the window. It is
// loaded at run time by its full path in the program folder, never by a bare name, so that no library of
// the same name elsewhere on the search path is picked up. Without it the keyboard still records.
#include <windows.h>

#include <string>

class CHookLibrary {
public:
    CHookLibrary() = default;
    ~CHookLibrary();
    CHookLibrary(const CHookLibrary&) = delete;
    CHookLibrary& operator=(const CHookLibrary&) = delete;

    // Loads the library from `folder` (with or without a closing separator), dropping one loaded before.
    // False when it is missing or lacks an entry point; the calls below then do nothing.
    bool Load(const std::wstring& folder);
    void Unload();
    bool IsLoaded() const { return m_install != nullptr && m_uninstall != nullptr; }

    // The library's answers are not used by the program; 0 when it is not loaded.
    int InstallHook(HWND target, int mode);
    int UnInstallHook(HWND target);

    static constexpr const wchar_t* kFileName = L"HookDLL.dll";

private:
    using InstallProc = int(WINAPI*)(HWND, int);
    using UnInstallProc = int(WINAPI*)(HWND);

    HMODULE m_module = nullptr;
    InstallProc m_install = nullptr;
    UnInstallProc m_uninstall = nullptr;
};
