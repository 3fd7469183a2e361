// The window's side of macro recording and of the edit-idle flag, on the simulated mouse by cable: what the
// device list, the profile panel and the key panel's edit buttons allow, when a recording starts and ends,
// and that no input hook is left once the window lets go of a recording or a key capture.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/dispatch/MainWndNotifyNames.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndNames.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "e2e/AppHarness.h"
#include "macro/DeviceHook.h"
#include "macro/MacroControlUI.h"
#include "macro/MacroFiles.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControls.h"

namespace {

// Every test here drives the real window through the shared harness and then asks three things: is
// a hook still installed, is the edit-idle flag set, and are the lists enabled. Connect comes
// first, because the other steps work on the mouse's page and on the object app.Mouse() returns.
// Recording tests go on to OpenMacroWithOneMacro, start a recording, and end it by a stop, by
// hiding, by unplugging or by the window's end. The saved file, found through FirstMacroFile, then
// shows that the recording was kept.
class MacroWindow : public ::testing::Test {
protected:
    // The mouse by cable, connected and listed, its page shown.
    ::testing::AssertionResult Connect() {
        ::testing::AssertionResult shown = app.StartShown();
        if (!shown) return shown;
        app.PlugWiredMouse();
        const bool listed = app.AdvanceUntil(
            [&] {
                // Fetched anew at each poll and tested before use, since there may be no mouse
                // object yet. Being listed is not enough: the wait also needs the command channel
                // open and the light thread running.
                CTavrinMouseDevice* mouse = app.Mouse();
                return mouse && app.View(mouse).Listed() && mouse->GetCommandChannel().IsOpen() &&
                       mouse->IsLightThreadRunning();
            },
            8000, 8000);
        if (!listed)
            return ::testing::AssertionFailure() << "the mouse is not listed: " << app.View(app.Mouse());
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    // The macro tab opened by a click and a first macro added, so recording has a macro to fill.
    ::testing::AssertionResult OpenMacroWithOneMacro() {
        ::testing::AssertionResult step = app.Click(NotifyNames::MacroTab);
        // A failed click is returned as it is, so the caller's ASSERT_TRUE prints the click's own
        // message.
        if (!step) return step;
        step = app.Click(NotifyNames::MacroNameAddBtn);
        if (!step) return step;
        app.Settle();
        if (!app.wnd.CurrentMacroPanel())
            return ::testing::AssertionFailure() << "the mouse has no macro panel";
        return ::testing::AssertionSuccess();
    }

    bool ListEnabled() {
        DuiLib::CControlUI* list = app.Control(MainWndNames::DeviceList);
        return list && list->IsEnabled();
    }
    bool ProfilesEnabled() {
        // A missing mouse or panel reads as disabled, the same answer as a locked panel.
        CDeviceProfileUI* profiles = app.Mouse() ? app.Mouse()->GetProfilePanel() : nullptr;
        return profiles && profiles->IsEnabled();
    }
    // The key panel's save, cancel and write buttons, which follow one switch; -1 when they disagree.
    int KeyButtonsEnabled() {
        // -1 doubles as "no button seen yet" while the loop runs.
        int enabled = -1;
        for (const wchar_t* name :
             {KeySetPanelNames::SaveButton, KeySetPanelNames::CancelButton, KeySetPanelNames::WriteButton}) {
            DuiLib::CControlUI* button = app.Control(name);
            if (!button) return -1;
            const int now = button->IsEnabled() ? 1 : 0;
            // Compared from the second button on: states 1, 1, 0 end here with -1 at the third,
            // while 1, 1, 1 returns 1.
            if (enabled >= 0 && now != enabled) return -1;
            enabled = now;
        }
        return enabled;
    }
    // The selected macro's file, as the macro folder names it; empty when the list names none.
    std::wstring FirstMacroFile() {
        CMacroFolder folder(app.Mouse()->GetUserDataFolder().str());
        std::vector<MacroListEntry> list;
        folder.LoadList(list);
        // The first entry's guid gives the path. An empty path has no file attributes, so a macro
        // missing from the list fails the callers' file checks.
        return list.empty() ? std::wstring() : folder.MacroFilePath(list.front().guid);
    }

    e2e::AppHarness app;
};

// One call of SetEditIdle and what it should leave. The lists take the value of idle when
// alsoLists is set and otherwise keep startIdle; the key buttons are expected to be the opposite
// of idle in each row.
struct EditIdleCase {
    const char* what;
    bool startIdle;  // set first, with the lists
    bool alsoLists;
    bool idle;
    bool listsEnabled;
    bool keyButtonsEnabled;
};

TEST_F(MacroWindow, EditIdleSwitchesTheListsOnlyWhenAskedAndTheKeyButtonsAlways) {
    ASSERT_TRUE(Connect());
    const EditIdleCase cases[] = {
        {"a recording starts", true, true, false, false, true},
        {"a recording ends", false, true, true, true, false},
        {"a key change is pending", true, false, false, true, true},
        {"a key change is written while the lists are locked", false, false, true, false, false},
    };
    for (const EditIdleCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Passing true for the lists puts them in the row's start state whatever the previous row
        // left. The third row ends with the lists enabled, for example, and the fourth needs them
        // locked.
        app.wnd.SetEditIdle(true, c.startIdle);
        ASSERT_EQ(ListEnabled(), c.startIdle);
        // In the fourth row this is (false, true) over locked lists: the flag turns idle and the
        // key buttons go off, but the lists stay locked.
        app.wnd.SetEditIdle(c.alsoLists, c.idle);
        EXPECT_EQ(app.wnd.IsEditIdle(), c.idle);
        EXPECT_EQ(ListEnabled(), c.listsEnabled);
        EXPECT_EQ(ProfilesEnabled(), c.listsEnabled);
        EXPECT_EQ(KeyButtonsEnabled(), c.keyButtonsEnabled ? 1 : 0);
    }
}

TEST_F(MacroWindow, AStopWithoutARecordingLeavesAPendingKeyChange) {
    ASSERT_TRUE(Connect());
    // A pending key change: not idle, with the lists left alone, hence the enabled list expected
    // below.
    app.wnd.SetEditIdle(false, false);
    // With no recording running the stop must not set the flag back to idle. If it did, the key
    // buttons would go off and the user could no longer save or cancel the change.
    app.wnd.StopMacroRecording();
    EXPECT_FALSE(app.wnd.IsEditIdle());
    EXPECT_EQ(KeyButtonsEnabled(), 1);
    EXPECT_TRUE(ListEnabled());
    EXPECT_FALSE(IsHookInstalled());
}

TEST_F(MacroWindow, HidingTheWindowEndsAKeyCapture) {
    ASSERT_TRUE(Connect());
    app.wnd.SwitchKeyCapture(true);
    ::ShowWindow(app.hwnd, SW_HIDE);
    app.Settle();
    EXPECT_FALSE(app.wnd.IsKeyCaptureOn());
    EXPECT_FALSE(IsHookInstalled());
}

TEST_F(MacroWindow, TheWindowsEndLeavesNoCaptureHook) {
    ASSERT_TRUE(Connect());
    app.wnd.SwitchKeyCapture(true);
    // The capture is still on when the window ends, so removing the hook falls to the window's own
    // shutdown.
    app.Stop();
    EXPECT_FALSE(IsHookInstalled());
}

// A hidden device, a hidden window and the window's end each stop a running recording and keep it.
TEST_F(MacroWindow, RecordingLocksTheListsAndHoldsTheHookUntilStopped) {
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(OpenMacroWithOneMacro());
    ASSERT_TRUE(app.Click(NotifyNames::MacroRecordStartBtn));
    EXPECT_TRUE(app.wnd.IsMacroRecording());
    // The same state as the first EditIdleCase row: not idle, with both lists locked, so neither
    // the device nor the profile can be switched under the recording.
    EXPECT_FALSE(app.wnd.IsEditIdle());
    EXPECT_FALSE(ListEnabled());
    EXPECT_FALSE(ProfilesEnabled());
    EXPECT_TRUE(IsHookInstalled());
    // The start button records in the plain keyboard macro mode; the menu items tested below each
    // have a mode of their own.
    EXPECT_EQ(InstalledHookMode(), HOOK_KEY_KBMACRO);

    ASSERT_TRUE(app.Click(NotifyNames::MacroRecordStopBtn));
    EXPECT_FALSE(app.wnd.IsMacroRecording());
    EXPECT_TRUE(app.wnd.IsEditIdle());
    EXPECT_TRUE(ListEnabled());
    EXPECT_TRUE(ProfilesEnabled());
    EXPECT_FALSE(IsHookInstalled());
    // Checked for being empty first, so that a macro missing from the list is told apart from a
    // listed macro whose file was not written.
    const std::wstring file = FirstMacroFile();
    EXPECT_FALSE(file.empty());
    EXPECT_NE(::GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES) << "the stop saves the macro";
}

TEST_F(MacroWindow, MenuRecordingsInstallTheirOwnHookMode) {
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(OpenMacroWithOneMacro());
    struct Row {
        const wchar_t* item;
        HookMode mode;
    };
    // Each menu item is paired with the hook mode it must install. The modes differ from row to
    // row, so an item wired to another's mode shows up.
    const Row rows[] = {{NotifyNames::MenuPreviousIgnoreTime, HOOK_KEY_KBMACROPREVIOUS},
                        {NotifyNames::MenuLaterConstantTime, HOOK_KEY_KBMACROLATER},
                        {NotifyNames::MenuMacroActionEdit, HOOK_KEY_KBMACROSINGLE}};
    for (const Row& row : rows) {
        SCOPED_TRACE(e2e::AppHarness::Utf8(row.item));
        app.wnd.OnMenuCommand(row.item);
        EXPECT_TRUE(app.wnd.IsMacroRecording());
        EXPECT_TRUE(IsHookInstalled());
        EXPECT_EQ(InstalledHookMode(), row.mode);
        // Stopped within the pass, so the next item starts from an idle window without a hook, and
        // the mode read there can only come from its own recording.
        app.wnd.StopMacroRecording();
        EXPECT_FALSE(IsHookInstalled());
        EXPECT_TRUE(app.wnd.IsEditIdle());
    }
}

TEST_F(MacroWindow, HidingTheWindowStopsAndKeepsARecording) {
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(OpenMacroWithOneMacro());
    ASSERT_TRUE(app.Click(NotifyNames::MacroRecordStartBtn));
    ASSERT_TRUE(app.wnd.IsMacroRecording());
    ::ShowWindow(app.hwnd, SW_HIDE);
    app.Settle();
    EXPECT_FALSE(app.wnd.IsMacroRecording());
    EXPECT_FALSE(IsHookInstalled());
    EXPECT_TRUE(app.wnd.IsEditIdle());
    EXPECT_TRUE(ListEnabled());
    // Hiding leaves the mouse connected, so the path can still be looked up after the recording
    // has ended.
    const std::wstring file = FirstMacroFile();
    EXPECT_NE(::GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(MacroWindow, UnpluggingTheRecordedDeviceStopsTheRecording) {
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(OpenMacroWithOneMacro());
    ASSERT_TRUE(app.Click(NotifyNames::MacroRecordStartBtn));
    ASSERT_TRUE(app.wnd.IsMacroRecording());
    // Looked up before the unplug, because FirstMacroFile goes through app.Mouse() and its data
    // folder; the saved file is then checked by path alone.
    const std::wstring file = FirstMacroFile();
    app.UnplugWiredMouse();
    // The stop is expected by the time the device has left the list, so the checks wait for that
    // and not for the unplug call.
    ASSERT_TRUE(app.AdvanceUntil([&] { return app.View(app.Mouse()).NothingListed(); }, 8000, 8000));
    EXPECT_FALSE(app.wnd.IsMacroRecording());
    EXPECT_FALSE(IsHookInstalled());
    EXPECT_TRUE(app.wnd.IsEditIdle());
    EXPECT_TRUE(ListEnabled());
    EXPECT_NE(::GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(MacroWindow, TheWindowsEndStopsAndKeepsARecording) {
    ASSERT_TRUE(Connect());
    ASSERT_TRUE(OpenMacroWithOneMacro());
    ASSERT_TRUE(app.Click(NotifyNames::MacroRecordStartBtn));
    ASSERT_TRUE(app.wnd.IsMacroRecording());
    // Taken while the window and its mouse are still there; after Stop only the path is needed.
    const std::wstring file = FirstMacroFile();
    app.Stop();
    // The window object outlives its window, so its recording flag can still be read here.
    EXPECT_FALSE(app.wnd.IsMacroRecording());
    EXPECT_FALSE(IsHookInstalled());
    EXPECT_NE(::GetFileAttributesW(file.c_str()), INVALID_FILE_ATTRIBUTES);
}

}  // namespace
