// The single-instance rule: the product-named mutex tells a second start from the first, and a second
// start of the real program only broadcasts the activation message and ends with 0. A first start, run
// and closed, is the process suite's (tests/program_process).
#include <gtest/gtest.h>

#include "StartupTestSupport.h"
#include "app/window/AppMessages.h"
#include "app/Startup.h"

using namespace startup_test;

namespace {

constexpr DWORD kProcessDeadlineMs = 30000;
constexpr DWORD kBroadcastDeadlineMs = 10000;

// Needs the mutex name to be free at the start, so it fails while the program itself is running in
// the same session.
TEST(InstanceMutexTest, TheSecondHolderSeesTheFirst) {
    InstanceMutex first = CreateInstanceMutex();
    ASSERT_TRUE(first.handle.IsValid());
    EXPECT_FALSE(first.alreadyRunning);
    InstanceMutex second = CreateInstanceMutex();
    EXPECT_TRUE(second.handle.IsValid());
    EXPECT_TRUE(second.alreadyRunning);
    // A named mutex exists until its last handle closes, so both holders let go before the third
    // creation; keeping either one would make `again` report a running instance.
    second.handle.Reset();
    first.handle.Reset();
    InstanceMutex again = CreateInstanceMutex();
    EXPECT_FALSE(again.alreadyRunning);
}

// A hidden top-level window of this process, as the running instance's window, recording the activation
// messages it receives.
class ActivationListener {
public:
    // The window belongs to the thread that creates it, so WaitForActivation must be called on
    // that same thread to receive its messages.
    ActivationListener() {
        WNDCLASSW wc = {};
        wc.lpfnWndProc = &ActivationListener::WndProc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"StartupTestActivationListener";
        ::RegisterClassW(&wc);
        m_hwnd = ::CreateWindowExW(0, wc.lpszClassName, L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                   wc.hInstance, nullptr);
        ::SetWindowLongPtrW(m_hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    }
    ~ActivationListener() { ::DestroyWindow(m_hwnd); }

    bool WaitForActivation(DWORD deadlineMs) {
        const DWORD start = ::GetTickCount();
        // Unsigned subtraction keeps the elapsed time right even when the tick count wraps to 0
        // during the wait.
        while (received == 0 && ::GetTickCount() - start < deadlineMs) {
            MSG msg;
            // No window filter: the peek takes posted messages for this whole thread and also lets
            // messages sent from other threads reach WndProc.
            while (::PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
                ::TranslateMessage(&msg);
                ::DispatchMessageW(&msg);
            }
            ::Sleep(10);
        }
        return received > 0;
    }

    HWND m_hwnd = nullptr;
    int received = 0;
    // 99 is neither of the values the test expects (0 and 1), so an activation that never came
    // cannot pass for a correct one.
    WPARAM wParam = 99;
    LPARAM lParam = 99;

private:
    static LRESULT CALLBACK WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
        // Null for the messages that arrive during CreateWindowExW, before the constructor stores
        // `this`; those go to the default handling.
        auto* self = reinterpret_cast<ActivationListener*>(::GetWindowLongPtrW(hwnd, GWLP_USERDATA));
        // The number is 0 until registered, and 0 is also WM_NULL, so an unregistered number must
        // not match.
        if (self && WM_INSTANCE_ACTIVATE_MSG != 0 && message == WM_INSTANCE_ACTIVATE_MSG) {
            ++self->received;
            self->wParam = wParam;
            self->lParam = lParam;
            return 0;
        }
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    }
};

TEST(InstanceProcessTest, ASecondStartBroadcastsAndEnds) {
    ASSERT_NE(RegisterInstanceMessage(), 0u);
    // This process holds the mutex, so the exe started below finds an instance already running.
    InstanceMutex running = CreateInstanceMutex();
    ASSERT_TRUE(running.handle.IsValid());
    ASSERT_FALSE(running.alreadyRunning);
    ActivationListener listener;
    ASSERT_NE(listener.m_hwnd, nullptr);

    DWORD exitCode = 99;
    ASSERT_TRUE(RunToEnd(TestExeFolder() + L"RX7KADriver.exe", kProcessDeadlineMs, exitCode));
    EXPECT_EQ(exitCode, 0u);
    // RunToEnd blocks without pumping messages, so the listener gets its chance to handle the
    // broadcast here, after the exe has ended.
    ASSERT_TRUE(listener.WaitForActivation(kBroadcastDeadlineMs));
    EXPECT_EQ(listener.wParam, 0u);
    EXPECT_EQ(listener.lParam, 1);
}

}  // namespace
