#pragma once
// Acting on a window that the program shows modally on the test's own thread, as a user would while the
// program waits for it.
#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

#include "common/ThreadWindows.h"

namespace e2e {

// Runs `step` once from inside the modal loop of the first visible window of `className` that `open`
// shows on this thread, as a user acts on a window while the program waits for it. A window the step
// leaves open is closed after a deadline (WM_CLOSE, then the system's close), so a failing test cannot hang
// in the loop. True when the step ran.
class WhileModal {
public:
    static bool Run(const wchar_t* className, const std::function<void()>& open,
                    const std::function<void(HWND)>& step) {
        WhileModal self{className, step};
        Current() = &self;
        const UINT_PTR timer = ::SetTimer(nullptr, 0, 30, &WhileModal::OnTimer);
        open();
        ::KillTimer(nullptr, timer);
        Current() = nullptr;
        return self.m_ran;
    }

private:
    static constexpr DWORD kDeadlineMs = 10000;

    WhileModal(const wchar_t* className, std::function<void(HWND)> step)
        : m_className(className), m_step(std::move(step)), m_started(::GetTickCount()) {}
    static WhileModal*& Current() {
        static WhileModal* current = nullptr;
        return current;
    }
    static void CALLBACK OnTimer(HWND, UINT, UINT_PTR, DWORD) {
        WhileModal* self = Current();
        if (!self || self->m_busy) return;
        const std::vector<HWND> open = testsupport::ThreadWindowsOfClass(self->m_className);
        if (open.empty()) return;
        if (self->m_ran) {
            if (::GetTickCount() - self->m_started > kDeadlineMs) {
                // A window may refuse a close; the system's close command it always takes.
                ::PostMessageW(open.front(), WM_CLOSE, 0, 0);
                ::PostMessageW(open.front(), WM_SYSCOMMAND, SC_CLOSE, 0);
            }
            return;
        }
        self->m_busy = true;
        self->m_ran = true;
        self->m_step(open.front());
        self->m_busy = false;
    }

    const wchar_t* m_className;
    std::function<void(HWND)> m_step;
    DWORD m_started;
    bool m_ran = false;
    bool m_busy = false;
};

}  // namespace e2e
