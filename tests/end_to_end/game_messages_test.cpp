// The game integration's events from another process on the listed mouse: each shows its mode, and the
// mode the mouse had comes back 5 s after the last event, a later event restarting the wait.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "MouseWindow.h"
#include "e2e/DeviceFrames.h"
#include "e2e/OutsideSender.h"
#include "macro/HookMessages.h"
#include "panels/LightControlUI.h"

namespace {

class GameMessages : public e2e_tests::MouseWindow {
protected:
    void Game(int no, WPARAM wParam, LPARAM lParam) {
        e2e::SendFromOutside(app.hwnd, HookMessageId(no), wParam, lParam);
    }
    int Mode() { return app.Mouse()->GetLightSettings().Mode; }
    int ShownMode() { return app.Mouse()->GetLightPanel()->GetSelectedMode(); }
};

TEST_F(GameMessages, TheRestoreComesFiveSecondsAfterTheLastEvent) {
    ASSERT_TRUE(StartWithWiredMouse());
    const int remembered = CMainWnd::RememberedGameMode(static_cast<uint8_t>(Mode()));
    // Two modes of the mode list, neither the one to come back to.
    std::vector<int> modes;
    for (int mode = 2; modes.size() < 2; ++mode)
        if (mode != remembered) modes.push_back(mode);

    Game(GameStart, 0, modes[0]);
    ASSERT_EQ(Mode(), modes[0]);
    EXPECT_EQ(ShownMode(), modes[0]);
    EXPECT_EQ(app.Mouse()->GetLightSettings().OldMode, remembered);
    app.AdvanceTimers(3000);
    ASSERT_EQ(Mode(), modes[0]) << "no restore within the first 5 s";

    const uint64_t second = app.timers.NowMs();
    Game(GameDeath, 1, modes[1]);
    EXPECT_EQ(Mode(), modes[1]);
    EXPECT_EQ(app.Mouse()->GetLightSettings().OldMode, remembered) << "only a start remembers";
    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(app.AdvanceUntil([&] { return Mode() == remembered; }, 9000));
    // The tick counter's grain allowed for; without the restart the restore would come after 2 s.
    EXPECT_GE(app.timers.NowMs() - second, 4500u) << "the wait restarted with the second event";
    EXPECT_EQ(ShownMode(), remembered);
    EXPECT_FALSE(e2e::Only(watch.Frames(), {CMD_WRITE_SETTINGS}).empty()) << "the restore reached the mouse";
}

}  // namespace
