// A system suspend while the mouse is plugged or unplugged: the device list follows the hardware through
// the suspend (arrival and removal, with the listeners moving to the mouse's other way, pass the gate),
// while the tray icon, the game messages and the window's own messages wait for the resume. The power
// messages come from outside, as the system sends them.
#include <gtest/gtest.h>

#include "MouseWindow.h"
#include "app/window/MainWndMessages.h"
#include "app/window/MainWndWindowNames.h"
#include "e2e/OutsideSender.h"
#include "hid/HidCommandChannel.h"
#include "macro/HookMessages.h"

namespace {

class SuspendGate : public e2e_tests::MouseWindow {
protected:
    void Power(WPARAM event) { e2e::SendFromOutside(app.hwnd, WM_POWERBROADCAST, event, 0); }
    void Suspend() {
        Power(PBT_APMSUSPEND);
        ASSERT_EQ(suspendGate, 0);
    }
    void Resume() {
        Power(PBT_APMRESUMEAUTOMATIC);
        ASSERT_EQ(suspendGate, 1);
    }
    void TearDown() override { suspendGate = 1; }  // a failed test leaves the next one a running system

    // Whether a main-window timer is pending; it is gone afterwards.
    bool TakeTimer(UINT_PTR id) { return ::KillTimer(app.hwnd, id) != FALSE; }

    // Behind the gate the tray icon, the game messages and the window's own messages change nothing.
    void ExpectNothingElseActs() {
        const bool shown = app.IsShown();
        TakeTimer(CMainWnd::TIMER_MAIN_GAME_RESTORE);
        e2e::SendFromOutside(app.hwnd, WM_TRAYICON_MSG, 1, WM_LBUTTONUP);
        EXPECT_EQ(app.IsShown(), shown) << "the tray icon's toggle";
        e2e::SendFromOutside(app.hwnd, WM_TRAYICON_MSG, 1, WM_RBUTTONUP);
        app.PumpFor(200);
        EXPECT_EQ(app.wnd.GetTrayMenu(), nullptr) << "the tray icon's menu";
        e2e::SendFromOutside(app.hwnd, HookMessageId(GameStart), 0, 5);
        EXPECT_FALSE(TakeTimer(CMainWnd::TIMER_MAIN_GAME_RESTORE)) << "a game message";
        e2e::SendFromOutside(app.hwnd, WM_SHOW_SETTING_PROGRESS_MSG, 0, 0);
        EXPECT_FALSE(app.State(MainWndWindowNames::SettingProgress).visible) << "the window's own message";
    }
    bool OnReceiver() {
        return app.Mouse()->GetCommandChannel().IsOpen() &&
               app.Mouse()->GetCommandChannel().ChunkSize() == HID_RECEIVER_CHUNK &&
               app.Mouse()->IsEventListenerOpen(kMouseListenerReceiver);
    }
    bool OnCable() {
        return app.Mouse()->GetCommandChannel().IsOpen() &&
               app.Mouse()->GetCommandChannel().ChunkSize() == HID_WIRED_CHUNK &&
               app.Mouse()->IsEventListenerOpen(kMouseListenerWired);
    }
};

TEST_F(SuspendGate, UnpluggedWhileSuspendedTheEntryHidesAndAfterTheResumeItComesBack) {
    ASSERT_TRUE(StartWithWiredMouse());
    ASSERT_NO_FATAL_FAILURE(Suspend());
    EXPECT_EQ(app.Mouse()->IsHostLightControl(), 0) << "the lights are left alone while suspended";

    app.UnplugWiredMouse();
    EXPECT_TRUE(WaitUntilListed(false)) << "a removal passes the gate";
    EXPECT_FALSE(app.Mouse()->GetCommandChannel().IsOpen());
    EXPECT_TRUE(app.PumpUntil([&] { return !app.Mouse()->IsEventListenerOpen(kMouseListenerWired); }))
        << "its listener's collection goes as well";
    ExpectNothingElseActs();

    ASSERT_NO_FATAL_FAILURE(Resume());
    EXPECT_EQ(app.Mouse()->IsHostLightControl(), 1);
    EXPECT_TRUE(app.IsShown());
    app.PlugWiredMouse();
    EXPECT_TRUE(WaitUntilListed(true));
    EXPECT_TRUE(app.PumpUntil([&] { return OnCable(); }));

    // The gate is open again: the tray icon acts.
    e2e::SendFromOutside(app.hwnd, WM_TRAYICON_MSG, 1, WM_LBUTTONUP);
    EXPECT_FALSE(app.IsShown());
}

TEST_F(SuspendGate, PluggedInWhileSuspendedTheMouseIsListed) {
    ASSERT_TRUE(app.StartShown());
    ASSERT_TRUE(WaitUntilListed(false));
    ASSERT_NO_FATAL_FAILURE(Suspend());
    app.PlugWiredMouse();
    EXPECT_TRUE(WaitUntilListed(true)) << "an arrival passes the gate";
    EXPECT_TRUE(app.PumpUntil([&] { return OnCable() && Connected(); }));
    ExpectNothingElseActs();
    ASSERT_NO_FATAL_FAILURE(Resume());
    EXPECT_EQ(app.Mouse()->IsHostLightControl(), 1);
    EXPECT_TRUE(MouseListed());
}

// The mouse on its cable and through its receiver: the cable pulled while suspended hands the mouse and its
// listeners over to the receiver; plugged in again after the resume, the mouse is back on its cable.
TEST_F(SuspendGate, TheCablePulledWhileSuspendedHandsTheMouseToItsReceiver) {
    ASSERT_TRUE(StartWithWiredMouse());
    app.PlugReceiver();
    ASSERT_TRUE(app.PumpUntil([&] { return app.Mouse()->IsEventListenerOpen(kMouseListenerReceiver); }));
    ASSERT_NO_FATAL_FAILURE(Suspend());

    app.UnplugWiredMouse();
    EXPECT_TRUE(app.PumpUntil([&] { return OnReceiver(); }, 6000)) << "the hand-off passes the gate";
    EXPECT_TRUE(MouseListed());
    ExpectNothingElseActs();

    ASSERT_NO_FATAL_FAILURE(Resume());
    app.PlugWiredMouse();
    EXPECT_TRUE(app.PumpUntil([&] { return OnCable(); }, 6000));
    EXPECT_TRUE(MouseListed());
}

}  // namespace
