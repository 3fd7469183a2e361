#pragma once
// The main window of the harness with what the tests of this folder read of the simulated mouse: whether
// the device list shows its entry selected with its page, or shows nothing but the no-device panel; and
// the helpers for windows that open modally on the test's thread and for a window of another program that
// hears the light-control broadcast.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

#include "app/window/AppMessages.h"
#include "app/discovery/DeviceOptionUI.h"
#include "app/window/MainWndNames.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "common/ThreadWindows.h"
#include "e2e/AppHarness.h"
#include "e2e/LightNoticeWindow.h"
#include "hid/HidCommand.h"

namespace e2e_tests {

class MouseWindow : public ::testing::Test {
protected:
    e2e::DeviceView View() { return app.View(app.Mouse()); }
    bool MouseListed() { return View().Listed(); }
    bool NothingListed() { return View().NothingListed(); }
    bool Connected() { return !app.Firmware().FramesOf(CMD_READ_SETTINGS).empty(); }
    // Dispatches until the mouse is listed with its page (or nothing is listed).
    // The entry's link poll and the other timers on the way are stepped, not waited out.
    ::testing::AssertionResult WaitUntilListed(bool listed, DWORD ms = 6000) {
        if (app.AdvanceUntil([&] { return listed ? MouseListed() : NothingListed(); }, ms, ms))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << (listed ? "the mouse is not listed" : "the list is not empty") << ": " << View();
    }
    // Starts the window and plugs the mouse in by cable; returns once its page is listed and connected.
    ::testing::AssertionResult StartWithWiredMouse() {
        if (!app.StartShown()) return ::testing::AssertionFailure() << "the window did not show";
        app.PlugWiredMouse();
        ::testing::AssertionResult listed = WaitUntilListed(true);
        if (!listed) return listed;
        if (!app.PumpUntil([&] { return Connected(); }))
            return ::testing::AssertionFailure() << "the mouse's record was never read";
        app.Settle();
        return ::testing::AssertionSuccess();
    }

    e2e::AppHarness app;
};

// Runs `step` once from inside the modal loop of the first visible window of `className` that `open`
// shows on this thread, as a user acts on a window while the program waits for it. A window the step
// leaves open is closed after a deadline, so a failing test cannot hang in the loop. True when the step ran.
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
            if (::GetTickCount() - self->m_started > kDeadlineMs)
                ::PostMessageW(open.front(), WM_CLOSE, 0, 0);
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

using e2e::LightNoticeWindow;

}  // namespace e2e_tests
