// The hook library stand-in as the program installs it: mouse buttons of a recording reach the window as
// the mode's message with the program's record; moves and the wheel send nothing; nothing is swallowed.
#include <gtest/gtest.h>

#include "HookTestSupport.h"
#include "e2e/UserInput.h"
#include "macro/DeviceHook.h"
#include "macro/HookMessages.h"

namespace hook_test {
namespace {

// One row pairs injected input with what the window must hear. The flags down and up are sent with
// the same data, the two messages are expected in the wParam of the hook's message, and xNumber is
// what MouseHookXButton must read from the record, 0 for a button that is not an X button.
struct Button {
    DWORD down;
    DWORD up;
    DWORD data;
    UINT downMessage;
    UINT upMessage;
    int xNumber;
};

// The two X buttons share flags and messages and differ in data alone, so the expected 1 or 2 can
// come only from the record.
const Button kButtons[] = {
    {MOUSEEVENTF_LEFTDOWN, MOUSEEVENTF_LEFTUP, 0, WM_LBUTTONDOWN, WM_LBUTTONUP, 0},
    {MOUSEEVENTF_RIGHTDOWN, MOUSEEVENTF_RIGHTUP, 0, WM_RBUTTONDOWN, WM_RBUTTONUP, 0},
    {MOUSEEVENTF_MIDDLEDOWN, MOUSEEVENTF_MIDDLEUP, 0, WM_MBUTTONDOWN, WM_MBUTTONUP, 0},
    {MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON1, WM_XBUTTONDOWN, WM_XBUTTONUP, 1},
    {MOUSEEVENTF_XDOWN, MOUSEEVENTF_XUP, XBUTTON2, WM_XBUTTONDOWN, WM_XBUTTONUP, 2},
};

struct ModeCase {
    HookMode mode;
    int no;
};

// The message number tells the window which recording mode was on; the wParam tells it which
// button event it was.
const ModeCase kRecordingModes[] = {
    {HOOK_KEY_KBMACRO, HookKeyMsMacro},
    {HOOK_KEY_KBMACROPREVIOUS, HookKeyMsMacroPrevious},
    {HOOK_KEY_KBMACROLATER, HookKeyMsMacroLater},
    {HOOK_KEY_KBMACROSINGLE, HookKeyMsMacroSingle},
};

TEST_F(HookTest, EachButtonOfARecordingReachesTheWindowWithItsRecord) {
    RecordingWindow window;
    ASSERT_TRUE(window.TakeFocus());
    // The pointer is placed before any button event, because the clicks carry no position of their
    // own and each record is compared with this point.
    const POINT at = window.Centre();
    ASSERT_TRUE(::SetCursorPos(at.x, at.y));
    for (const ModeCase& mode : kRecordingModes) {
        SCOPED_TRACE(mode.mode);
        ASSERT_EQ(hook.SetHook(0, mode.mode, window.Handle(), 1, 1), 1);
        EXPECT_EQ(StandIn::LastTarget(), window.Handle());
        for (const Button& button : kButtons) {
            // The sum keeps the X buttons apart in a failure trace: both have down message 523, so
            // they show as 524 and 525.
            SCOPED_TRACE(button.downMessage + button.xNumber);
            // Without this the log would still hold the previous button's pair, and the size check
            // below wants exactly one down and one up.
            window.Log().clear();
            ASSERT_TRUE(e2e::SystemMouseEvent(button.down, button.data));
            ASSERT_TRUE(e2e::SystemMouseEvent(button.up, button.data));
            const std::vector<Heard> heard = window.HookMessages();
            ASSERT_EQ(heard.size(), 2u);
            EXPECT_EQ(heard[0].no, mode.no);
            EXPECT_EQ(heard[1].no, mode.no);
            EXPECT_EQ(heard[0].message, button.downMessage);
            EXPECT_EQ(heard[1].message, button.upMessage);
            for (const Heard& h : heard) {
                EXPECT_TRUE(h.admitted);
                EXPECT_EQ(h.mouseRecord.x, at.x);
                EXPECT_EQ(h.mouseRecord.y, at.y);
                EXPECT_EQ(MouseHookXButton(h.mouseRecord), button.xNumber);
            }
        }
        hook.Unhook();
    }
}

TEST_F(HookTest, MovesAndTheWheelSendNothing) {
    RecordingWindow window;
    const POINT at = window.Centre();
    ASSERT_TRUE(::SetCursorPos(at.x, at.y));
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 1);
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_MOVE, 0, 5, 3));
    // One notch forward, then one back. The backward delta of -120 travels as the unsigned value
    // 0xFFFFFF88.
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_WHEEL, static_cast<DWORD>(WHEEL_DELTA)));
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_WHEEL, static_cast<DWORD>(-WHEEL_DELTA)));
    EXPECT_TRUE(window.HookMessages().empty());
}

// The library is installed in these modes too, so the silence comes from the mode. The log is
// never cleared in the loop, so the single check at the end covers all three modes.
TEST_F(HookTest, ModesOutsideTheRecordingOnesSendNoMouseMessage) {
    RecordingWindow window;
    const POINT at = window.Centre();
    ASSERT_TRUE(::SetCursorPos(at.x, at.y));
    for (HookMode mode : {HOOK_KEY_SINGLEKEY, HOOK_KEY_HITKEY, HOOK_MOU_KBMACRO}) {
        SCOPED_TRACE(mode);
        ASSERT_EQ(hook.SetHook(0, mode, window.Handle(), 1, 1), 1);
        ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_RIGHTDOWN));
        ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_RIGHTUP));
        hook.Unhook();
    }
    EXPECT_TRUE(window.HookMessages().empty());
}

// The library passes every event on: the window under the pointer still gets the click.
int g_leftDowns = 0;

// A window procedure gets no context from the test, so the count is a global that the test resets
// before it clicks.
LRESULT CALLBACK CountLeftDowns(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_LBUTTONDOWN) ++g_leftDowns;
    return ::DefWindowProcW(hwnd, message, wParam, lParam);
}

// The window's own procedure is replaced, so the count shows what the system delivers after the
// hook has run. Exactly 1 means that the click was neither swallowed nor doubled; the hook's own
// message has another number and does not count.
TEST_F(HookTest, ButtonsStillReachTheWindowUnderThePointer) {
    RecordingWindow window;
    ::SetWindowLongPtrW(window.Handle(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&CountLeftDowns));
    g_leftDowns = 0;
    const POINT at = window.Centre();
    ASSERT_TRUE(::SetCursorPos(at.x, at.y));
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 1);
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_LEFTDOWN));
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_LEFTUP));
    EXPECT_EQ(g_leftDowns, 1);
}

TEST_F(HookTest, UnInstallEndsTheMouseMessages) {
    RecordingWindow window;
    const POINT at = window.Centre();
    ASSERT_TRUE(::SetCursorPos(at.x, at.y));
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 1);
    EXPECT_TRUE(StandIn::Hooked());
    hook.Unhook();
    EXPECT_FALSE(StandIn::Hooked());
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_LEFTDOWN));
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_LEFTUP));
    EXPECT_TRUE(window.HookMessages().empty());
}

}  // namespace
}  // namespace hook_test
