// The game integration's messages on the real main window with the simulated mouse attached by cable: the
// mode shown for a game event, the mode it comes back to, and the events that change nothing but the restore.
#include <gtest/gtest.h>

#include <string>

#include "MainWindowBench.h"
#include "macro/HookMessages.h"
#include "panels/LightControlUI.h"

namespace {

using mainwnd::Bench;

class GameMessages : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(b.Start());
        ASSERT_TRUE(b.PlugMouse());
        mouse = b.Mouse();
        LightSettings settings = mouse->GetLightSettings();
        settings.Mode = 0;
        settings.OldMode = 0;
        mouse->SetLightSettings(settings);
    }

    void Game(int no, WPARAM wParam, LPARAM lParam) { b.Send(HookMessageId(no), wParam, lParam); }
    bool RestorePending() { return ::KillTimer(b.hwnd, CMainWnd::TIMER_MAIN_GAME_RESTORE) != FALSE; }
    size_t SettingsWrites() { return b.mouse.device.firmware.FramesOf(CMD_WRITE_SETTINGS).size(); }
    int ShownMode() { return mouse->GetLightPanel()->GetSelectedMode(); }

    Bench b;
    CTavrinMouseDevice* mouse = nullptr;
};

TEST_F(GameMessages, StartShowsTheModeAndTheRestoreBringsBackTheRemembered) {
    const size_t writes = SettingsWrites();
    Game(GameStart, 0, 5);
    EXPECT_EQ(mouse->GetLightSettings().Mode, 5);
    EXPECT_EQ(mouse->GetLightSettings().OldMode, 1) << "mode 0 is remembered as 1";
    EXPECT_EQ(ShownMode(), 5);
    EXPECT_EQ(mouse->GetCommandChannel().lightSync.load(), 0);
    EXPECT_GT(SettingsWrites(), writes);

    // Another kind of event (wParam 1) does not remember again.
    Game(GameDeath, 1, 3);
    EXPECT_EQ(mouse->GetLightSettings().Mode, 3);
    EXPECT_EQ(mouse->GetLightSettings().OldMode, 1);

    b.wnd.OnTimer(CMainWnd::TIMER_MAIN_GAME_RESTORE);
    EXPECT_EQ(mouse->GetLightSettings().Mode, 1);
    EXPECT_EQ(ShownMode(), 1);
    EXPECT_FALSE(RestorePending()) << "the restore is one-shot";
}

// The game's start remembers the mode the device had (0 and the modes above 20 as 1), and the restore
// brings back exactly that one when the mouse's panel lists it (modes 0-11); one it does not list stays
// remembered and is not shown.
TEST_F(GameMessages, TheRestoreBringsBackTheModeFromBeforeTheGame) {
    constexpr int kGameMode = 2;
    struct Case {
        int before;
        int remembered;
        int restored;
    };
    const Case cases[] = {{0, 1, 1},           {3, 3, 3},  {7, 7, 7},  {11, 11, 11},
                          {20, 20, kGameMode}, {21, 1, 1}, {200, 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode before the game " << c.before);
        LightSettings settings = mouse->GetLightSettings();
        settings.Mode = static_cast<uint8_t>(c.before);
        settings.OldMode = 0;
        mouse->SetLightSettings(settings);
        Game(GameStart, 0, kGameMode);
        ASSERT_EQ(mouse->GetLightSettings().Mode, kGameMode);
        EXPECT_EQ(mouse->GetLightSettings().OldMode, c.remembered);
        b.wnd.OnTimer(CMainWnd::TIMER_MAIN_GAME_RESTORE);
        EXPECT_EQ(mouse->GetLightSettings().Mode, c.restored);
        EXPECT_EQ(ShownMode(), c.restored);
    }
}

TEST_F(GameMessages, OnlyKnownEventsAndListedModesChangeTheDeviceButEachSetsTheRestore) {
    struct Case {
        const char* what;
        int no;
        WPARAM wParam;
        LPARAM lParam;
    };
    const Case cases[] = {
        {"event 3", GameStart, 3, 2},
        {"negative mode", GameEnd, 0, -1},
        {"mode past the list", GameKill, 0, 200},
        {"mode beyond a byte", GameStart, 0, 0x102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t writes = SettingsWrites();
        Game(c.no, c.wParam, c.lParam);
        EXPECT_EQ(mouse->GetLightSettings().Mode, 0);
        EXPECT_EQ(SettingsWrites(), writes);
        EXPECT_TRUE(RestorePending());
    }
}

// With the entry hidden the fallback device is not the user's current one: only the restore timer is set.
TEST_F(GameMessages, AHiddenEntryIsNeverTheGameTarget) {
    b.wnd.ShowDeviceEntry(0, false, false);
    const size_t writes = SettingsWrites();
    Game(GameStart, 0, 5);
    EXPECT_EQ(mouse->GetLightSettings().Mode, 0);
    EXPECT_EQ(SettingsWrites(), writes);
    EXPECT_TRUE(RestorePending());
}

// Any process can send the window a WM_TIMER with the restore's id: only a restore this window armed acts.
TEST_F(GameMessages, AForgedRestoreTheWindowDidNotArmChangesNothing) {
    LightSettings settings = mouse->GetLightSettings();
    settings.Mode = 5;
    settings.OldMode = 2;
    mouse->SetLightSettings(settings);
    const std::wstring profile = mouse->GetProfileName().str();
    const std::string saved = testsupport::ReadBytes(profile);
    const size_t writes = SettingsWrites();

    b.Send(WM_TIMER, CMainWnd::TIMER_MAIN_GAME_RESTORE, 0);
    EXPECT_EQ(mouse->GetLightSettings().Mode, 5);
    EXPECT_EQ(SettingsWrites(), writes);
    EXPECT_EQ(testsupport::ReadBytes(profile), saved) << "the profile was not saved";

    // Armed by a game event, the same message is the restore.
    Game(GameDeath, 1, 3);
    b.Send(WM_TIMER, CMainWnd::TIMER_MAIN_GAME_RESTORE, 0);
    EXPECT_EQ(mouse->GetLightSettings().Mode, 2);
}

// The tray menu's timer likewise: a forged one opens no menu.
TEST_F(GameMessages, AForgedTrayMenuTimerOpensNoMenu) {
    b.Send(WM_TIMER, CMainWnd::TIMER_MAIN_TRAY_MENU, 0);
    EXPECT_EQ(b.wnd.GetTrayMenu(), nullptr);
}

}  // namespace
