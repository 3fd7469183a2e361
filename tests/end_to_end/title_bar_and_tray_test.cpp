// The title bar and the tray icon as the user meets them: the light-control switch clicked (its text, the
// devices told, the notice posted to every program), the buttons that hide the window into the tray, and
// the tray icon's clicks, which reach the window from the system's tray, another thread.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "MouseWindow.h"
#include "app/window/MainWndMessages.h"
#include "app/window/MainWndWindowNames.h"
#include "common/WindowShot.h"
#include "e2e/Placement.h"
#include "e2e/OutsideSender.h"

namespace {

namespace names = MainWndWindowNames;
using e2e_tests::LightNoticeWindow;
using Notices = std::vector<std::pair<WPARAM, LPARAM>>;

class TitleBarAndTray : public e2e_tests::MouseWindow {
protected:
    void TrayClick(LPARAM mouseMessage) { e2e::SendFromOutside(app.hwnd, WM_TRAYICON_MSG, 1, mouseMessage); }
    RECT WindowRect() {
        RECT rc = {};
        ::GetWindowRect(app.hwnd, &rc);
        return rc;
    }
};

TEST_F(TitleBarAndTray, TheLightControlSwitchTogglesItsTextTheDevicesAndTellsEveryProgram) {
    ASSERT_TRUE(StartWithWiredMouse());
    LightNoticeWindow other;
    ASSERT_NE(other.hwnd, nullptr);
    ASSERT_EQ(app.State(names::LightControlStatus).text, names::HostControlsLight);
    struct Step {
        const char* what;
        int flag;
        const wchar_t* text;
    };
    const Step steps[] = {{"the first click leaves the lights", 0, names::HostLeavesLight},
                          {"the second click drives them again", 1, names::HostControlsLight}};
    Notices expected;
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        ASSERT_TRUE(app.Click(names::LightControlStatus));
        EXPECT_EQ(app.wnd.GetHostLightControl(), step.flag);
        EXPECT_EQ(app.State(names::LightControlStatus).text, step.text);
        EXPECT_EQ(app.Mouse()->IsHostLightControl(), step.flag);
        expected.emplace_back(1, step.flag);
        EXPECT_TRUE(app.PumpUntil([&] { return LightNoticeWindow::Notices().size() >= expected.size(); }));
        EXPECT_EQ(LightNoticeWindow::Notices(), expected);
        if (step.flag == 0) {
            EXPECT_TRUE(app.Screenshot(L"main_light_control_off.png"));
        }
    }

    // Another program sets the flag; the next click toggles from there.
    e2e::SendFromOutside(app.hwnd, WM_LIGHT_CONTROL_SET_MSG, 1, 0);
    EXPECT_EQ(app.State(names::LightControlStatus).text, names::HostLeavesLight);
    ASSERT_TRUE(app.Click(names::LightControlStatus));
    EXPECT_EQ(app.wnd.GetHostLightControl(), 1);
    expected.emplace_back(1, 1);
    EXPECT_TRUE(app.PumpUntil([&] { return LightNoticeWindow::Notices().size() >= expected.size(); }));
    EXPECT_EQ(LightNoticeWindow::Notices(), expected) << "a set from outside is not announced";
}

// Two clicks of the tray icon hide the window and bring it back placed; the no-device panel follows what
// is connected when the window comes back, and a device plugged in brings the window back by itself.
TEST_F(TitleBarAndTray, TrayIconClicksHideAndShowTheWindow) {
    ASSERT_TRUE(StartWithWiredMouse());
    TrayClick(WM_LBUTTONUP);
    EXPECT_FALSE(app.IsShown());
    EXPECT_TRUE(::IsWindow(app.hwnd));

    app.UnplugWiredMouse();  // while the window is in the tray
    ASSERT_TRUE(app.PumpUntil([&] { return !app.Mouse()->GetCommandChannel().IsOpen(); }, 6000));
    TrayClick(WM_LBUTTONUP);
    ASSERT_TRUE(app.IsShown());
    e2e::ExpectPlacedForTheMonitor(app.wnd);
    EXPECT_TRUE(NothingListed());
    EXPECT_TRUE(app.Screenshot(L"main_from_tray_no_device.png"));

    // Hidden again, then the mouse plugged in: its arrival brings the window to the front with the mouse.
    TrayClick(WM_LBUTTONUP);
    EXPECT_FALSE(app.IsShown());
    app.PlugWiredMouse();
    EXPECT_TRUE(app.PumpUntil([&] { return app.IsShown(); }, 6000));
    EXPECT_TRUE(WaitUntilListed(true));
    // Each of the mouse's collections raises the window as it arrives: the last click waits for both.
    EXPECT_TRUE(app.PumpUntil([&] { return app.Mouse()->IsEventListenerOpen(kMouseListenerWired); }, 6000));
    TrayClick(WM_LBUTTONUP);
    EXPECT_FALSE(app.IsShown());
}

TEST_F(TitleBarAndTray, TrayIconRightClickOpensTheMenuWithItsItems) {
    ASSERT_TRUE(app.StartShown());
    TrayClick(WM_RBUTTONUP);
    ASSERT_TRUE(app.PumpUntil([&] { return app.wnd.GetTrayMenu() != nullptr; }, 2000));
    DuiLib::CPaintManagerUI* menu = app.wnd.GetTrayMenu()->GetManager();
    ASSERT_NE(menu, nullptr);
    for (const wchar_t* item : {L"about_menu", L"setwnd_menu", names::ExitItem}) {
        SCOPED_TRACE(e2e::AppHarness::Utf8(item));
        const e2e::ControlState state = e2e::ReadControl(*menu, item);
        EXPECT_TRUE(state.visible) << state;
        EXPECT_FALSE(state.text.empty()) << state;
    }
    const HWND menuWindow = app.wnd.GetTrayMenu()->GetHWND();
    ASSERT_TRUE(::IsWindow(menuWindow));
    ::RedrawWindow(menuWindow, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    app.Settle();
    EXPECT_TRUE(testsupport::WindowShot(menuWindow).SavePng(L"tray_menu.png"));
    DuiLib::CMenuWnd::DestroyMenu();
}

// The buttons that send the window to the tray; the tray icon brings it back.
TEST_F(TitleBarAndTray, CloseAndNoDeviceButtonsHideTheWindowIntoTheTray) {
    ASSERT_TRUE(app.StartShown());
    ASSERT_TRUE(WaitUntilListed(false));
    for (const wchar_t* button : {names::CloseBtn, L"nodevice_ok_btn"}) {
        SCOPED_TRACE(e2e::AppHarness::Utf8(button));
        ASSERT_TRUE(app.Click(button));
        EXPECT_FALSE(app.IsShown());
        EXPECT_TRUE(::IsWindow(app.hwnd)) << "the program goes on in the tray";
        TrayClick(WM_LBUTTONUP);
        EXPECT_TRUE(app.IsShown());
    }
}

}  // namespace
