// Two threads on one channel, and a device that falls silent for a while.
#include <atomic>
#include <thread>

#include "ChannelFixture.h"

using sim::SimFaultKind;
using sim::SimFrameRecord;

TEST_F(ChannelTest, CommandsAndLightFramesFromTwoThreads) {
    Open(HID_INTERFACE_WIRED);
    std::atomic<bool> stop{false};
    std::atomic<int> lightFrames{0};
    std::atomic<int> lightFailures{0};
    std::thread light([&] {
        const std::vector<uint8_t> leds = Pattern(126, 1);
        while (!stop) {
            if (channel.SendLightFrame(leds.data(), 126) != HID_OK) ++lightFailures;
            ++lightFrames;
        }
    });
    const int rounds = 150;
    int mismatches = 0;
    for (int i = 0; i < rounds; ++i) {
        const std::vector<uint8_t> data = Pattern(80, static_cast<uint8_t>(i));
        const uint16_t address = static_cast<uint16_t>(0x100 + (i % 7) * 0x40);
        std::vector<uint8_t> back(80);
        ASSERT_EQ(channel.WriteSettings(data.data(), 80, address), HID_OK) << i;
        ASSERT_EQ(channel.ReadSettings(back.data(), 80, address), HID_OK) << i;
        if (back != data) ++mismatches;
    }
    stop = true;
    light.join();
    EXPECT_EQ(mismatches, 0);
    EXPECT_EQ(lightFailures, 0);
    EXPECT_GT(lightFrames, 0);
    // Every command frame went out once: no reply ever reached the wrong caller and forced a resend.
    EXPECT_EQ(firmware().FramesOf(CMD_WRITE_SETTINGS).size(), 2u * rounds);
    EXPECT_EQ(firmware().FramesOf(CMD_READ_SETTINGS).size(), 2u * rounds);
    // Chunks sent plus chunks dropped while a command ran make up every frame the light thread sent.
    EXPECT_LE(firmware().LightChunkCount(), 3 * lightFrames);
    EXPECT_TRUE(firmware().ProtocolErrors().empty());
    EXPECT_EQ(channel.busy, 0);
}

namespace {

// True once a report waits on the pipe behind the channel's handle.
bool WaitForQueuedReport(HANDLE handle, DWORD timeoutMs) {
    for (DWORD waited = 0; waited < timeoutMs; waited += 5) {
        DWORD available = 0;
        if (PeekNamedPipe(handle, nullptr, 0, nullptr, &available, nullptr) && available > 0) return true;
        Sleep(5);
    }
    return false;
}

}  // namespace

// The one real time-out of the suite: the device says nothing for longer than the wired 1000 ms, its
// answer arrives afterwards, and the next command must not take that answer for its own.
TEST_F(ChannelTest, SilentDeviceTimesOutAndItsLateReplyIsDrained) {
    Open(HID_INTERFACE_WIRED);
    firmware().settings.Set(0, {1, 2, 3});
    rig.device.ArmFault({SimFaultKind::LateReply, CMD_READ_SETTINGS, -1, 1, 1150});
    uint8_t back[3] = {};
    EXPECT_EQ(channel.ReadSettings(back, 3, 0), HID_FAILED);
    EXPECT_EQ(firmware().FramesOf(CMD_READ_SETTINGS).size(), 1u);  // no resend after a time-out
    ASSERT_TRUE(rig.device.WaitUntilDelivered(2000));
    ASSERT_TRUE(WaitForQueuedReport(channel.WayHandle(HID_INTERFACE_WIRED), 1000));

    // Same command, so only draining tells the stale answer {1,2,3} from the real one.
    firmware().settings.Set(0, {9, 8, 7});
    EXPECT_EQ(channel.ReadSettings(back, 3, 0), HID_OK);
    EXPECT_EQ(back[0], 9);
    EXPECT_EQ(back[2], 7);
    EXPECT_EQ(firmware().FramesOf(CMD_READ_SETTINGS).size(), 2u);
}
