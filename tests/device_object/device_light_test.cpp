/*
 * Drives light output from a device object through its command channel into simulated firmware,
 * then counts or decodes the frames that arrived. The fixture joins the rig, a clock that stands
 * still and the device; Connect sets the kind, opens the channel and empties the records, so later
 * counts start at zero. Tests that skip Connect work on the object alone or provoke a failed
 * frame.
 */
#include <gtest/gtest.h>

#include <type_traits>
#include <vector>

#include "DeviceTestSupport.h"
#include "devices/light/ZoneColor.h"
#include "sim/SimVendorRig.h"

namespace {

constexpr uint8_t kHostLightControlCommand = 0x1C;
constexpr uint8_t kLightFrameCommand = 0x12;

// A clock that never sleeps, so a failed frame costs no time.
class StillClock : public ILightClock {
public:
    uint32_t NowMs() override { return 1000; }
    // Keeping the request lets a test check both how many pauses were asked for and how long they
    // were.
    void SleepMs(uint32_t ms) override { sleeps.push_back(ms); }
    std::vector<uint32_t> sleeps;
};

class DeviceLightTest : public ::testing::Test {
protected:
    DeviceLightTest() { device.LightEngine().SetClock(&clock); }
    void Connect(int kind, int interfaceType = HID_INTERFACE_WIRED) {
        device.SetKindAndRole(kind, 0);
        // A failed ASSERT here leaves only Connect, not the calling test, which then runs on with
        // a closed channel.
        ASSERT_TRUE(rig.OpenChannel(device.GetCommandChannel(), interfaceType));
        rig.device.firmware.ClearRecords();
    }
    size_t FramesOf(uint8_t command) const { return rig.device.firmware.FramesOf(command).size(); }
    std::vector<uint8_t> LightBytes() const {
        std::vector<uint8_t> bytes;
        for (const sim::SimFrameRecord& f : rig.device.firmware.FramesOf(kLightFrameCommand)) {
            // The payload starts at byte 8 of the request. Joining the payloads in order makes the
            // result independent of how many frames carried the zones.
            bytes.insert(bytes.end(), f.request.bytes + 8, f.request.bytes + 8 + f.request.Length());
        }
        return bytes;
    }

    // Members are destroyed in reverse order, so the device goes first, while the clock and the
    // rig it uses still exist.
    sim::SimVendorRig rig;
    StillClock clock;
    CTavrinUSBDevice device;
};

TEST_F(DeviceLightTest, HostLightControlOnKeyboardSendsTheCommandEachTime) {
    Connect(KindKeyboard);
    device.SetHostLightControl(1);
    device.SetHostLightControl(1);
    // The second call repeats the same value and still sends a frame, so the setter must not skip
    // unchanged values.
    EXPECT_EQ(FramesOf(kHostLightControlCommand), 2u);
    EXPECT_TRUE(rig.device.firmware.HostLightControl());
    EXPECT_TRUE(rig.device.firmware.ProtocolErrors().empty());

    device.SetHostLightControl(0);  // switching it off tells the keyboard nothing
    EXPECT_EQ(FramesOf(kHostLightControlCommand), 2u);
    EXPECT_EQ(device.IsHostLightControl(), 0);
}

TEST_F(DeviceLightTest, HostLightControlOnOtherKindsSendsNothing) {
    for (int kind : {int(KindMouse), int(KindMousePad), int(KindUsbHeadset), int(KindKeyboardReceiver), 0}) {
        SCOPED_TRACE(kind);
        device.SetKindAndRole(kind, 0);
        // Connect runs on the first pass only, and so does its clearing of the records; the zero
        // below therefore covers all the kinds tried so far.
        if (!device.GetCommandChannel().IsOpen()) Connect(kind);
        device.SetHostLightControl(1);
        EXPECT_EQ(device.IsHostLightControl(), 1);
        EXPECT_EQ(rig.device.firmware.FrameCount(), 0);
    }
}

TEST_F(DeviceLightTest, OutputLightFrameSendsEveryZoneScaledByItsLevel) {
    Connect(KindMousePad);
    device.SetZoneCount(15);
    device.SetZoneColor(0, MakeZoneWord(255, 0, 0, 255));
    device.SetZoneColor(14, MakeZoneWord(200, 100, 50, 128));
    device.OutputLightFrame();
    const std::vector<uint8_t> bytes = LightBytes();
    // Fifteen zones of three bytes each make 45, with zone 14 at bytes 42 to 44. The colours fit
    // value * level / 256 rounded down: 255 * 255 / 256 gives 254, and 200 * 128 / 256 gives 100.
    ASSERT_EQ(bytes.size(), 45u);
    EXPECT_EQ(bytes[0], 254);
    EXPECT_EQ(bytes[1], 0);
    EXPECT_EQ(bytes[42], 100);
    EXPECT_EQ(bytes[43], 50);
    EXPECT_EQ(bytes[44], 25);
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(DeviceLightTest, ZoneColoursReadBackAsZoneColorsAndZeroOutOfRange) {
    static_assert(std::is_same<decltype(device.GetZoneColor(0)), ZoneColor>::value,
                  "zone colours are read as ZoneColor");
    device.SetZoneCount(6);
    device.SetZoneColor(5, MakeZoneWord(10, 20, 30, 40));
    EXPECT_EQ(device.GetZoneColor(5), (ZoneColor{10, 20, 30, 40}));
    for (int index : {-1, 6, kMaxZones}) EXPECT_EQ(device.GetZoneColor(index), ZoneColor{}) << index;
}

TEST_F(DeviceLightTest, NoFrameWhileTheHostDoesNotDriveTheLightsOrThroughTheReceiver) {
    Connect(KindMousePad);
    device.SetZoneCount(15);
    // Host control is on in a new object, so it has to be switched off for this half; the receiver
    // half leaves it on.
    device.SetHostLightControl(0);
    device.OutputLightFrame();
    EXPECT_EQ(FramesOf(kLightFrameCommand), 0u);

    CTavrinUSBDevice receiverDevice;
    receiverDevice.LightEngine().SetClock(&clock);
    receiverDevice.SetZoneCount(15);
    ASSERT_TRUE(rig.OpenChannel(receiverDevice.GetCommandChannel(), HID_INTERFACE_RECEIVER));
    receiverDevice.OutputLightFrame();
    EXPECT_EQ(FramesOf(kLightFrameCommand), 0u);
    EXPECT_TRUE(clock.sleeps.empty());
}

TEST_F(DeviceLightTest, FailedFramePausesInsteadOfRetrying) {
    device.SetZoneCount(6);  // channel never opened
    device.OutputLightFrame();
    ASSERT_EQ(clock.sleeps.size(), 1u);
    EXPECT_EQ(clock.sleeps[0], kFailedFramePauseMs);
}

}  // namespace
