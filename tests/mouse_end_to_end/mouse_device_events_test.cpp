// What the mouse itself reports, in the real main window, by cable and through the receiver: a profile and
// DPI stage change read back from the device and shown without writing anything to it, and an unplug while
// the listener waits, which takes the entry away and leaves no listener thread or handle behind while the
// light thread idles.
#include <gtest/gtest.h>

#include <vector>

#include "MouseAppSupport.h"
#include "common/NotifyRecorder.h"

namespace {

using mouse_e2e::Indexed;
using mouse_e2e::Way;

constexpr uint8_t kDeviceProfile = 3;
constexpr int kDeviceStage = 2;
constexpr uint16_t kProfileDpiChanged = 0x1123;  // profile 3, stage 2

class MouseDeviceEvents : public ::testing::TestWithParam<Way>, public mouse_e2e::MouseApp {
protected:
    const Way& way() const { return GetParam(); }
    bool ModelSelected(int stage) { return app.State(Indexed(kDpiModelPrefix, stage).c_str()).selected; }

    void TearDown() override { app.Pm().RemoveNotifier(&notes); }

    testsupport::NotifyRecorder notes;  // after the window: it goes first
};

TEST_P(MouseDeviceEvents, ProfileAndStageChangeIsShownAndSavedWithoutAWrite) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenDpiTab());
    ASSERT_FALSE(ModelSelected(kDeviceStage));
    ASSERT_NE(ActiveStage(), kDeviceStage);
    // The user switched the mouse to its profile 3, whose record holds stage 2.
    std::vector<uint8_t> record(kMouseRecordReadLength, 0);
    record[MouseRecordActiveStage] = kDeviceStage;
    app.rig.mouse.SetRecord(kDeviceProfile, record);
    app.rig.mouse.SetCurrentProfile(kDeviceProfile);
    e2e::FrameWatch watch(app.Firmware());
    app.Pm().AddNotifier(&notes);

    // The listener's handle gets the report (the scan may hold one of its own open for a moment).
    ASSERT_GE(app.SendMouseEvent(kProfileDpiChanged, way().port), 1u);
    ASSERT_TRUE(app.WaitForControl(Indexed(kDpiModelPrefix, kDeviceStage).c_str(),
                                   [](const e2e::ControlState& s) { return s.selected; }));
    app.Settle();
    for (int stage = 0; stage < kMouseDpiStageCount; ++stage)
        EXPECT_EQ(ModelSelected(stage), stage == kDeviceStage) << stage;
    EXPECT_EQ(Mouse().GetDeviceProfileNumber(), kDeviceProfile);
    EXPECT_EQ(ActiveStage(), kDeviceStage);
    const std::vector<e2e::DeviceFrame> frames = watch.Frames();
    EXPECT_TRUE(e2e::Only(frames, {CMD_BEGIN, CMD_WRITE_SETTINGS, CMD_END}).empty()) << frames;
    // The record of the device's profile was read again.
    bool recordRead = false;
    for (const e2e::DeviceFrame& frame : e2e::Only(frames, {CMD_READ_SETTINGS}))
        recordRead = recordRead || frame.offset == kDeviceProfile * kMouseRecordSize;
    EXPECT_TRUE(recordRead) << frames;
    // Showing the device's stage is not a user's pick: no option told the window.
    for (int stage = 0; stage < kMouseDpiStageCount; ++stage)
        EXPECT_TRUE(notes.Of(Indexed(kDpiModelPrefix, stage)).empty()) << stage;
    EXPECT_EQ(app.boxes.Count(), 0u);
    EXPECT_EQ(Mouse().EventThreadCount(way().listenerKind), 1);
    EXPECT_TRUE(Events(way()).WaitForOpenHandleCount(1, 2000)) << "only the listener's handle stays open";
}

TEST_P(MouseDeviceEvents, UnplugWhileTheListenerWaitsLeavesNothingOpen) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_EQ(Mouse().EventThreadCount(way().listenerKind), 1);
    ASSERT_EQ(Events(way()).PendingReadCount(), 1u);

    Plug(way(), false);
    EXPECT_TRUE(app.PumpUntil([&] { return !EntryShown(); }, 6000)) << "the entry is still shown";
    EXPECT_TRUE(app.State(MainWndNames::NoDevice).visible);
    EXPECT_TRUE(app.PumpUntil([&] {
        return Mouse().EventThreadCount(kMouseListenerWired) == 0 &&
               Mouse().EventThreadCount(kMouseListenerReceiver) == 0;
    }));
    EXPECT_FALSE(Mouse().IsEventListenerOpen(kMouseListenerWired));
    EXPECT_FALSE(Mouse().IsEventListenerOpen(kMouseListenerReceiver));
    EXPECT_EQ(Mouse().LastEventThreadEnding(way().listenerKind), CWorkerThread::Ending::ByItself);
    EXPECT_TRUE(Events(way()).WaitForPendingReadCount(0, 2000));
    EXPECT_TRUE(Events(way()).WaitForOpenHandleCount(0, 2000));
    EXPECT_TRUE(Vendor(way()).WaitForOpenHandleCount(0, 2000));
    // The light thread stays, idle while the device is not connected.
    EXPECT_FALSE(Mouse().GetCommandChannel().IsOpen());
    EXPECT_TRUE(Mouse().IsLightThreadRunning());
}

INSTANTIATE_TEST_SUITE_P(Ways, MouseDeviceEvents,
                         ::testing::Values(mouse_e2e::kByCable, mouse_e2e::kThroughReceiver),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return info.param.port == sim::SimPort::Wired ? "ByCable" : "ThroughReceiver";
                         });

}  // namespace
