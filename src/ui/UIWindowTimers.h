#pragma once
// Where window timers are armed and killed. The system's timers by default; a test installs its own
// source and moves its clock forward, so a 500 ms poll or a 5 s wait costs it nothing but a step.
// Used on the UI thread only, as the system's timers are.
#include <windows.h>

namespace DuiLib {

class IWindowTimers {
public:
    virtual ~IWindowTimers() = default;
    // Arms (or re-arms, restarting it) the timer `id` of `hWnd`: WM_TIMER (id, 0) every `elapseMs`.
    virtual bool Set(HWND hWnd, UINT_PTR id, UINT elapseMs) = 0;
    virtual void Kill(HWND hWnd, UINT_PTR id) = 0;
};

// The installed source.
IWindowTimers& WindowTimers();
// Installs `timers` in place of the system's; null puts the system's back.
void SetWindowTimers(IWindowTimers* timers);

// Installed until the end of the scope.
class ScopedWindowTimers {
public:
    explicit ScopedWindowTimers(IWindowTimers& timers) { SetWindowTimers(&timers); }
    ~ScopedWindowTimers() { SetWindowTimers(nullptr); }
    ScopedWindowTimers(const ScopedWindowTimers&) = delete;
    ScopedWindowTimers& operator=(const ScopedWindowTimers&) = delete;
};

}  // namespace DuiLib
