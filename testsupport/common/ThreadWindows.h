#pragma once
// The top-level windows of the calling thread by window class: how tests find the popups and modal
// windows the program opens (menus, drop-downs, message boxes, the About window).
#include <windows.h>

#include <vector>

namespace testsupport {

// In the system's order; only visible ones unless `visibleOnly` is false.
std::vector<HWND> ThreadWindowsOfClass(const wchar_t* className, bool visibleOnly = true);

// The first visible one, or null.
inline HWND FindThreadWindow(const wchar_t* className) {
    const std::vector<HWND> found = ThreadWindowsOfClass(className);
    return found.empty() ? nullptr : found.front();
}

// Every one, visible or not.
inline int CountThreadWindows(const wchar_t* className) {
    return static_cast<int>(ThreadWindowsOfClass(className, false).size());
}

}  // namespace testsupport
