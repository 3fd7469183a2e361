// What the system tells the main window reaches the devices: activation and the pointer entering or
// leaving decide whether the page previews run, and a display change places the window again.
#include <gtest/gtest.h>

#include "MouseWindow.h"
#include "e2e/OutsideSender.h"

namespace {

class WindowFlags : public e2e_tests::MouseWindow {};

TEST_F(WindowFlags, ActivationAndThePointerDecideWhetherThePageIsActive) {
    ASSERT_TRUE(StartWithWiredMouse());
    struct Step {
        const char* what;
        UINT message;
        WPARAM wParam;
        int windowActive;
        int pageActive;
    };
    const Step steps[] = {
        {"activated", WM_ACTIVATE, WA_ACTIVE, 1, 1},
        {"the pointer leaves an active window", WM_MOUSELEAVE, 0, 1, 1},
        {"deactivated", WM_ACTIVATE, WA_INACTIVE, 0, 0},
        {"the pointer enters an inactive window", WM_MOUSEHOVER, 0, 0, 1},
        {"the pointer leaves it again", WM_MOUSELEAVE, 0, 0, 0},
        {"activated by a click", WM_ACTIVATE, WA_CLICKACTIVE, 1, 1},
    };
    // The rows run against one window, so each expectation rests on the flags the rows before it
    // left. The pointer leaving changes nothing in the second row because the window is still
    // active, but clears the page's flag in the fifth, where only the pointer had set it.
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ::SendMessageW(app.hwnd, step.message, step.wParam, 0);
        EXPECT_EQ(app.wnd.IsWindowActive(), step.windowActive);
        EXPECT_EQ(app.wnd.IsPageActiveFlag(), step.pageActive);
        EXPECT_EQ(app.Mouse()->IsPageActive(), step.pageActive);
    }
}

TEST_F(WindowFlags, ADisplayChangePlacesTheWindowAgain) {
    ASSERT_TRUE(app.StartShown());
    ::SetWindowPos(app.hwnd, nullptr, 5, 5, 300, 200, SWP_NOZORDER | SWP_NOACTIVATE);
    // The 1920 by 1080 in the message is not what the checks use: the DPI and the work area below
    // are asked from the system itself.
    e2e::SendFromOutside(app.hwnd, WM_DISPLAYCHANGE, 32, MAKELPARAM(1920, 1080));
    app.Settle();
    const int dpi =
        CMainWnd::PickMonitorDpi(::GetSystemMetrics(SM_CXSCREEN), ::GetSystemMetrics(SM_CYSCREEN));
    RECT rc = {};
    ::GetWindowRect(app.hwnd, &rc);
    // The size scales with the DPI: at 144 it is 1500 by 960. The 300 by 200 set above cannot pass
    // by chance.
    EXPECT_EQ(rc.right - rc.left, MulDiv(1000, dpi, 96));
    EXPECT_EQ(rc.bottom - rc.top, MulDiv(640, dpi, 96));
    RECT work = {};
    ::SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    // One pixel of tolerance, because halving an odd sum drops the half.
    EXPECT_NEAR((rc.left + rc.right) / 2, (work.left + work.right) / 2, 1);
    EXPECT_NEAR((rc.top + rc.bottom) / 2, (work.top + work.bottom) / 2, 1);
    EXPECT_TRUE(app.IsShown());
}

}  // namespace
