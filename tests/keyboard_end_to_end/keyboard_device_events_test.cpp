// What the keyboard itself reports, in the real main window, by cable and through the receiver: a profile
// chosen on the keyboard is read back and shown without writing anything to it, and a sync request is
// answered on the UI thread.
#include <gtest/gtest.h>

#include <vector>

#include "KeyboardAppSupport.h"

namespace {

using keyboard_e2e::Way;

constexpr uint8_t kDeviceProfile = 3;
constexpr uint16_t kProfileChanged = 0x1003;

class KeyboardDeviceEvents : public ::testing::TestWithParam<Way>, public keyboard_e2e::KeyboardApp {
protected:
    const Way& way() const { return GetParam(); }
};

TEST_P(KeyboardDeviceEvents, AProfileChosenOnTheKeyboardIsShownWithoutAWrite) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenSystemTab());
    ASSERT_FALSE(app.State(kKeyboardWinLockOption).selected);
    // The user switched the keyboard to its profile 3, whose record has the Windows key locked.
    std::vector<uint8_t> record(keyboard_e2e::kRecordLength, 0);
    record[keyboard_e2e::kRecordWinFlag] = 1;
    Sim()->SetRecord(kDeviceProfile, record);
    Sim()->SetCurrentProfile(kDeviceProfile);
    e2e::FrameWatch watch(Firmware());

    ASSERT_GE(Device().SendEvent(kProfileChanged, way().port), 1u);
    ASSERT_TRUE(
        app.WaitForControl(kKeyboardWinLockOption, [](const e2e::ControlState& s) { return s.selected; }));
    app.Settle();
    const std::vector<e2e::DeviceFrame> frames = watch.Frames();
    EXPECT_TRUE(e2e::Only(frames, {CMD_BEGIN, CMD_WRITE_SETTINGS, CMD_END}).empty()) << frames;
    bool recordRead = false;
    for (const e2e::DeviceFrame& frame : e2e::Only(frames, {CMD_READ_SETTINGS}))
        recordRead = recordRead || frame.offset == kDeviceProfile * keyboard_e2e::kRecordStride;
    EXPECT_TRUE(recordRead) << frames;
    EXPECT_EQ(app.boxes.Count(), 0u);
}

TEST_P(KeyboardDeviceEvents, ASyncRequestReadsTheKeyboardAgainOnTheUiThread) {
    ASSERT_TRUE(PlugAndConnect(way()));
    e2e::FrameWatch watch(Firmware());
    ASSERT_GE(Device().SendEvent(EventSyncRequest, way().port), 1u);
    // The request travels by the entry's timer: stepped, not waited out.
    ASSERT_TRUE(
        app.AdvanceUntil([&] { return !e2e::Only(watch.Frames(), {CMD_READ_SETTINGS}).empty(); }, 8000, 8000))
        << watch.Frames();
    app.Settle();
    EXPECT_TRUE(e2e::Only(watch.Frames(), {CMD_WRITE_SETTINGS}).empty()) << watch.Frames();
    EXPECT_EQ(Keyboard()->GetOwnerOption() != nullptr, true);
}

INSTANTIATE_TEST_SUITE_P(Ways, KeyboardDeviceEvents,
                         ::testing::Values(keyboard_e2e::kByCable, keyboard_e2e::kThroughReceiver),
                         keyboard_e2e::WayTestName);

}  // namespace
