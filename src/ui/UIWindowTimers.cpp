/*
 * Keeps one process-wide pointer to the current timer source, initially the object that forwards
 * to SetTimer and KillTimer; installing null restores that object, so the pointer is never null.
 */
#include "ui/UIWindowTimers.h"

namespace DuiLib {

namespace {

class SystemWindowTimers : public IWindowTimers {
public:
    bool Set(HWND hWnd, UINT_PTR id, UINT elapseMs) override {
        return ::SetTimer(hWnd, id, elapseMs, nullptr) != 0;
    }
    void Kill(HWND hWnd, UINT_PTR id) override { ::KillTimer(hWnd, id); }
};

SystemWindowTimers g_systemTimers;
IWindowTimers* g_installed = &g_systemTimers;

}  // namespace

IWindowTimers& WindowTimers() { return *g_installed; }

void SetWindowTimers(IWindowTimers* timers) { g_installed = timers ? timers : &g_systemTimers; }

}  // namespace DuiLib
