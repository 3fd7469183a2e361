// The mouse's light preview through its entry: nothing polls it. The light thread's pass asks for a frame
// when a colour changed, the entry paints it at most once a display frame, and a preview off the screen
// stops the thread's work until it is back. The passes run by hand on a clock the test moves.
#include <gtest/gtest.h>

#include "../light_effects/FakeLightClock.h"
#include "../mouse_device/MouseTestSupport.h"
#include "EntryTestSupport.h"
#include "devices/mouse/MouseLightTables.h"

namespace {

class EntryPreview : public ::testing::Test {
protected:
    EntryPreview() {
        mouse.SetModelName(L"mouse");
        mouse.SetLightConfigName(L"nimra_light");
        mouse.SetProfileName(L"profile_a");
        mouse.SetDeviceIndex(1);
        mouse.SetZoneCount(6);
        mouse.SetOwnerWindow(owner.hwnd);
        entry = list.AddEntry(&mouse);
        list.ActAsMainWindow(owner);
    }
    ~EntryPreview() override { mouse.StopLightThread(); }

    // Attached and connected by the link poll; then the passes are the test's, on its clock.
    void Connect(int way) {
        ASSERT_TRUE(rig.mouse.OpenChannel(mouse.GetCommandChannel(), way));
        entry->StartLinkPoll();
        ASSERT_TRUE(list.Fire(entry, TIMER_DEVICE_LINK_POLL));
        mouse.StopLightThread();
        mouse.LightEngine().SetClock(&clock);
        LightSettings cycle{};
        cycle.Mode = MsModeColorCycle;
        cycle.Brightness = 4;
        cycle.Speed = 4;
        cycle.Direction = 1;
        mouse.SetLightSettings(cycle);
        mouse.ApplyLightSettings();
        RunPosted();  // what the stopped thread asked for: the connect's frame is armed already
    }
    // Passes 2 ms apart until one steps.
    LightPass StepOnce() {
        LightPass pass = LightPass::Counted;
        for (int i = 0; i < 100 && pass == LightPass::Counted; ++i) {
            clock.Advance(2);
            pass = mouse.RunLightPass(counter);
        }
        return pass;
    }
    bool FrameArmed() const { return list.Armed(entry, TIMER_DEVICE_LED_REFRESH); }
    UINT FramePeriod() const { return entry->GetTimerPeriod(TIMER_DEVICE_LED_REFRESH); }
    // What the light thread posted reaches the entry.
    void RunPosted() { list.pm.RunPosted(); }

    mousetest::DataRoots roots;
    sim::SimMouseRig rig;
    entrytest::OwnerWindow owner;
    FakeLightClock clock;
    entrytest::CountingMouse mouse;  // after the rig: it lets go of its handles first
    entrytest::EntryList list;       // after the mouse: the entry goes first
    CDeviceOptionUI* entry = nullptr;
    LightPassCounter counter{100000, 0, 0, false};
};

TEST_F(EntryPreview, AChangedColourAsksForOneFrameAndNothingPolls) {
    Connect(HID_INTERFACE_WIRED);
    mouse.onScreen = true;
    ASSERT_TRUE(FrameArmed());  // the connect's first frame
    ASSERT_TRUE(list.Fire(entry, TIMER_DEVICE_LED_REFRESH));
    EXPECT_FALSE(FrameArmed());  // not polled again
    RunPosted();
    EXPECT_FALSE(FrameArmed());

    ASSERT_EQ(StepOnce(), LightPass::Stepped);  // the colour cycle moved on
    EXPECT_FALSE(FrameArmed());                 // asked for from the light thread: posted
    RunPosted();
    ASSERT_TRUE(FrameArmed());
    EXPECT_EQ(FramePeriod(), kLightPreviewFramePeriod);
    // Further changes before the frame come with it.
    ASSERT_EQ(StepOnce(), LightPass::Stepped);
    RunPosted();
    ASSERT_TRUE(list.Fire(entry, TIMER_DEVICE_LED_REFRESH));
    RunPosted();
    EXPECT_FALSE(FrameArmed());
    // The next change asks again.
    ASSERT_EQ(StepOnce(), LightPass::Stepped);
    RunPosted();
    EXPECT_TRUE(FrameArmed());
}

TEST_F(EntryPreview, OffTheScreenTheThreadStopsUntilThePreviewIsBack) {
    Connect(HID_INTERFACE_WIRED);
    mouse.onScreen = false;
    ASSERT_TRUE(list.Fire(entry, TIMER_DEVICE_LED_REFRESH));  // finds the preview gone
    EXPECT_FALSE(mouse.IsPreviewWatched());
    const uint32_t shown = uint32_t(mouse.GetZoneColor(0));
    for (int i = 0; i < 100; ++i) {
        clock.Advance(2);
        EXPECT_EQ(mouse.RunLightPass(counter), LightPass::Unwatched);
    }
    EXPECT_EQ(uint32_t(mouse.GetZoneColor(0)), shown);
    RunPosted();
    EXPECT_FALSE(FrameArmed());

    // Back on the screen (here: the page turns active again) the current colours are painted at once.
    mouse.onScreen = true;
    mouse.SetPageActive(1);
    EXPECT_TRUE(mouse.IsPreviewWatched());
    RunPosted();
    EXPECT_TRUE(FrameArmed());
    EXPECT_EQ(StepOnce(), LightPass::Stepped);
}

// Through the receiver the preview keeps the receiver's pace.
TEST_F(EntryPreview, ThroughTheReceiverAFrameWaitsTheReceiverPeriod) {
    Connect(HID_INTERFACE_RECEIVER);
    mouse.onScreen = true;
    ASSERT_TRUE(list.Fire(entry, TIMER_DEVICE_LED_REFRESH));
    ASSERT_EQ(StepOnce(), LightPass::Stepped);
    RunPosted();
    EXPECT_EQ(FramePeriod(), kLightPeriodReceiver);
}

}  // namespace
