/*
 * Sends zone colours from a light engine through a command channel to a simulated pad and checks
 * what arrives. Each test opens the channel in some mode, sets the zones and calls
 * OutputLightFrame, then looks at the frames the simulated firmware recorded, the zones shown to
 * the preview and the sleeps noted by the fake clock. Those three results vary separately: a frame
 * can be shown without being sent, and only failed sends are expected to pause.
 */
#include <gtest/gtest.h>

#include <vector>

#include "FakeLightClock.h"
#include "devices/light/LightFrameOutput.h"
#include "sim/SimVendorRig.h"

namespace {

// Keeps the calls in order, so a test can tell how many zones were shown and with what values.
struct RecordingPreview : ILightPreview {
    void ShowZoneLight(int zone, uint32_t tint, uint8_t alpha) override {
        shown.push_back({zone, tint, alpha});
    }
    struct Shown {
        int zone;
        uint32_t tint;
        uint8_t alpha;
    };
    std::vector<Shown> shown;
};

class LightFrameTest : public ::testing::Test {
protected:
    LightFrameTest() : engine(&clock) {}

    // ASSERT_TRUE returns without a value on failure, so this has to stay a void function.
    void Open(int type) { ASSERT_TRUE(rig.OpenChannel(channel, type)); }
    std::vector<sim::SimFrameRecord> LightFrames() const { return rig.device.firmware.FramesOf(0x12); }
    // The data of every light chunk the pad received, in order.
    std::vector<uint8_t> ReceivedBytes() const {
        std::vector<uint8_t> bytes;
        for (const sim::SimFrameRecord& f : LightFrames()) {
            // The data starts 8 bytes into a request, and Length() counts the data alone, without
            // those 8 bytes.
            bytes.insert(bytes.end(), f.request.bytes + 8, f.request.bytes + 8 + f.request.Length());
        }
        return bytes;
    }

    sim::SimVendorRig rig;
    CHidCommandChannel channel;
    FakeLightClock clock;
    CZoneLightEngine engine;
};

TEST_F(LightFrameTest, PadReceivesEachZoneScaledByItsLevelInChunks) {
    Open(HID_INTERFACE_WIRED);
    engine.SetZoneCount(15);
    for (int i = 0; i < 15; ++i)
        engine.SetZoneColor(i, MakeZoneWord(255, static_cast<uint8_t>(16 * i), 0, 255));
    engine.SetZoneColor(1, MakeZoneWord(200, 100, 50, 128));
    ASSERT_EQ(OutputLightFrame(engine, channel, nullptr), HID_OK);

    const std::vector<sim::SimFrameRecord> frames = LightFrames();
    ASSERT_EQ(frames.size(), 1u);  // 45 bytes fit one wired chunk
    EXPECT_EQ(frames[0].request.Length(), 45);
    const std::vector<uint8_t> bytes = ReceivedBytes();
    ASSERT_EQ(bytes.size(), 45u);
    // A channel is sent as (value x level) >> 8, so full red at full level gives 65025 >> 8 = 254,
    // never 255.
    EXPECT_EQ(bytes[0], 254);  // red 255 at level 255
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[3], 100);  // 200 at level 128
    EXPECT_EQ(bytes[4], 50);
    EXPECT_EQ(bytes[5], 25);
    // Three bytes per zone put the green of zone 14 at 3 x 14 + 1 = 43.
    EXPECT_EQ(bytes[43], (16 * 14 * 255) >> 8);
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(LightFrameTest, LongFramesGoInWiredChunks) {
    Open(HID_INTERFACE_WIRED);
    engine.SetZoneCount(130);  // a keyboard-sized frame, zone 126 dark
    engine.SetAllZones(MakeZoneWord(255, 255, 255, 255));
    ASSERT_EQ(OutputLightFrame(engine, channel, nullptr), HID_OK);
    const std::vector<sim::SimFrameRecord> frames = LightFrames();
    ASSERT_EQ(frames.size(), 7u);  // 390 bytes: 6 x 56 + 54
    EXPECT_EQ(frames[6].request.Length(), 54);
    EXPECT_EQ(frames[6].request.Offset(), 336);
    const std::vector<uint8_t> bytes = ReceivedBytes();
    ASSERT_EQ(bytes.size(), 390u);
    EXPECT_EQ(bytes[3 * 125], 254);
    // Zone 126 was set to white like the others but goes out as 0, while its neighbours on both
    // sides keep their places in the frame.
    EXPECT_EQ(bytes[3 * 126], 0);
    EXPECT_EQ(bytes[3 * 127], 254);
}

TEST_F(LightFrameTest, ReceiverModeSendsNothingAndDoesNotPause) {
    Open(HID_INTERFACE_RECEIVER);
    engine.SetZoneCount(15);
    engine.SetAllZones(MakeZoneWord(1, 2, 3, 255));
    RecordingPreview preview;
    // Sending nothing in this mode still counts as success, so the pause for failed frames does
    // not apply.
    EXPECT_EQ(OutputLightFrame(engine, channel, &preview), HID_OK);
    EXPECT_TRUE(LightFrames().empty());
    EXPECT_TRUE(clock.sleeps.empty());
    EXPECT_EQ(preview.shown.size(), 15u);  // the page still shows the colours
}

TEST_F(LightFrameTest, FrameDuringACommandIsDropped) {
    Open(HID_INTERFACE_WIRED);
    engine.SetZoneCount(15);
    channel.busy = 1;
    // A dropped frame is reported as HID_OK, so the caller cannot tell it from one that was sent.
    EXPECT_EQ(OutputLightFrame(engine, channel, nullptr), HID_OK);
    channel.busy = 0;
    EXPECT_TRUE(LightFrames().empty());
}

TEST_F(LightFrameTest, NothingHappensWithoutHostLightControl) {
    Open(HID_INTERFACE_WIRED);
    engine.SetZoneCount(15);
    engine.SetHostLightControl(0);
    RecordingPreview preview;
    EXPECT_EQ(OutputLightFrame(engine, channel, &preview), HID_OK);
    EXPECT_TRUE(LightFrames().empty());
    // Unlike receiver mode, this skips the preview too.
    EXPECT_TRUE(preview.shown.empty());
}

TEST_F(LightFrameTest, FailedSendPausesOnceAndPreviewUsesButtonColourOrder) {
    Open(HID_INTERFACE_WIRED);
    engine.SetZoneCount(2);
    engine.SetZoneColor(0, MakeZoneWord(0x11, 0x22, 0x33, 0x44));
    rig.device.firmware.SetReplyStatus(0xFF);
    RecordingPreview preview;
    EXPECT_EQ(OutputLightFrame(engine, channel, &preview), HID_REPLY_STATUS_FF);
    EXPECT_EQ(clock.sleeps, std::vector<uint32_t>{kFailedFramePauseMs});
    // The preview still receives both zones although the send failed.
    ASSERT_EQ(preview.shown.size(), 2u);
    // Red 0x11, green 0x22 and blue 0x33 come out as green, blue, red from the high byte down. The
    // level goes separately as alpha and does not scale the tint.
    EXPECT_EQ(preview.shown[0].tint, 0x223311u);
    EXPECT_EQ(preview.shown[0].alpha, 0x44);

    CHidCommandChannel closed;
    // Both sends share one clock, so the first pause is cleared to count the second alone.
    clock.sleeps.clear();
    EXPECT_EQ(OutputLightFrame(engine, closed, nullptr), HID_FAILED);
    EXPECT_EQ(clock.sleeps.size(), 1u);
}

}  // namespace
