/*
 * Enumerates the calling thread's top-level windows and keeps those whose class name matches
 * exactly, case included.
 */
#include "common/ThreadWindows.h"

#include <cwchar>

namespace testsupport {

std::vector<HWND> ThreadWindowsOfClass(const wchar_t* className, bool visibleOnly) {
    struct Search {
        const wchar_t* name;
        bool visibleOnly;
        std::vector<HWND> found;
    } search{className, visibleOnly, {}};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND wnd, LPARAM param) -> BOOL {
            // A capture-free lambda converts to the system's callback type, so the search state
            // travels through the LPARAM.
            auto* s = reinterpret_cast<Search*>(param);
            wchar_t name[64] = {};
            ::GetClassNameW(wnd, name, 64);
            if (wcscmp(name, s->name) == 0 && (!s->visibleOnly || ::IsWindowVisible(wnd)))
                s->found.push_back(wnd);
            // Returning FALSE would end the enumeration early.
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

}  // namespace testsupport
