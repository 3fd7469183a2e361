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

#include "app/AppMessages.h"
#include "app/DeviceOptionUI.h"
#include "app/MainWndNames.h"
#include "devices/TavrinMouseDevice.h"
#include "e2e/AppHarness.h"
#include "hid/HidCommand.h"

namespace e2e_tests {

// What the device list and the pages show of the mouse.
struct MouseView {
    bool entryShown = false;
    bool entrySelected = false;
    bool pageShown = false;  // the page switch on the mouse's page, and the page visible
    bool noDevice = false;
};

class MouseWindow : public ::testing::Test {
protected:
    MouseView View() {
        MouseView view;
        CDeviceOptionUI* entry = app.wnd.GetDeviceEntry(0);
        if (entry) {
            view.entryShown = entry->IsEntryVisible();
            view.entrySelected = entry->IsDeviceSelected();
            view.pageShown = app.State(MainWndNames::PageSwitch).curSel == entry->GetBoundPageIndex() &&
                             e2e::ReadControl(app.Mouse()).visible;
        }
        view.noDevice = app.State(MainWndNames::NoDevice).visible;
        return view;
    }
    bool MouseListed() {
        const MouseView v = View();
        return v.entryShown && v.entrySelected && v.pageShown && !v.noDevice;
    }
    bool NothingListed() {
        const MouseView v = View();
        return !v.entryShown && !v.pageShown && v.noDevice;
    }
    bool Connected() { return !app.Firmware().FramesOf(CMD_READ_SETTINGS).empty(); }
    // Dispatches until the mouse is listed with its page (or nothing is listed).
    ::testing::AssertionResult WaitUntilListed(bool listed, DWORD ms = 6000) {
        if (app.PumpUntil([&] { return listed ? MouseListed() : NothingListed(); }, ms))
            return ::testing::AssertionSuccess();
        const MouseView v = View();
        return ::testing::AssertionFailure()
               << (listed ? "the mouse is not listed" : "the list is not empty") << ": entry shown "
               << v.entryShown << " selected " << v.entrySelected << ", page shown " << v.pageShown
               << ", no-device panel " << v.noDevice;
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

// The visible windows of a class on this thread.
inline std::vector<HWND> ThreadWindowsOfClass(const wchar_t* className) {
    struct Search {
        const wchar_t* name;
        std::vector<HWND> found;
    } search{className, {}};
    ::EnumThreadWindows(
        ::GetCurrentThreadId(),
        [](HWND wnd, LPARAM param) -> BOOL {
            auto* s = reinterpret_cast<Search*>(param);
            wchar_t name[64] = {};
            ::GetClassNameW(wnd, name, 64);
            if (wcscmp(name, s->name) == 0 && ::IsWindowVisible(wnd)) s->found.push_back(wnd);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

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
        const std::vector<HWND> open = ThreadWindowsOfClass(self->m_className);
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

// A top-level window of another program of the maker: it keeps every light-control notice it receives.
class LightNoticeWindow {
public:
    LightNoticeWindow() {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &LightNoticeWindow::Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"EndToEndLightNotices";
        ::RegisterClassW(&wc);
        hwnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 wc.hInstance, nullptr);
        Notices().clear();
    }
    ~LightNoticeWindow() {
        if (hwnd) ::DestroyWindow(hwnd);
    }
    LightNoticeWindow(const LightNoticeWindow&) = delete;
    LightNoticeWindow& operator=(const LightNoticeWindow&) = delete;

    static std::vector<std::pair<WPARAM, LPARAM>>& Notices() {
        static std::vector<std::pair<WPARAM, LPARAM>> notices;
        return notices;
    }
    HWND hwnd = nullptr;

private:
    static LRESULT CALLBACK Proc(HWND wnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (WM_LIGHT_CONTROL_NOTIFY_MSG != 0 && msg == WM_LIGHT_CONTROL_NOTIFY_MSG)
            Notices().emplace_back(wParam, lParam);
        return ::DefWindowProcW(wnd, msg, wParam, lParam);
    }
};

}  // namespace e2e_tests
