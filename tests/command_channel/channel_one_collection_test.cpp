// A device with one collection (the headset) queues its event reports on the handle the channel reads its
// replies from. An event report waiting there is neither a wrong echo nor the reply: the command goes out
// once and the device's own data comes back.
#include <gtest/gtest.h>

#include <vector>

#include "hid/HidCommandChannel.h"
#include "hid/HidDevice.h"
#include "sim/SimHeadset.h"

namespace {

class OneCollectionChannel : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rig.headset.OpenChannel(channel)); }

    sim::SimFirmware& firmware() { return rig.headset.device.firmware; }

    sim::SimHeadsetRig rig;
    CHidCommandChannel channel;
};

TEST_F(OneCollectionChannel, QueuedEventReportsAreReadPastWithinOneFrame) {
    const std::vector<uint8_t> stored = {0x21, 0x22, 0x23, 0x24};
    for (int events : {1, 2}) {
        SCOPED_TRACE(events);
        firmware().ClearRecords();
        rig.headset.SetRecord(1, stored);
        const uint16_t codes[] = {0x0401, 0x0404};
        for (int e = 0; e < events; ++e) ASSERT_EQ(rig.headset.SendEvent(codes[e]), 1u);

        std::vector<uint8_t> back(stored.size(), 0xEE);
        ASSERT_EQ(channel.ReadSettings(back.data(), static_cast<uint32_t>(back.size()),
                                       sim::kSimHeadsetRecordStride),
                  HID_OK);
        EXPECT_EQ(back, stored) << "the device's data, not an event report's zeros";
        EXPECT_EQ(firmware().FrameCount(), 1) << "no resend";
        for (int e = 0; e < events; ++e) {
            HidReportFrame aside = {};
            ASSERT_TRUE(channel.TakeSetAsideReport(aside));
            EXPECT_EQ(aside.bytes[0], sim::kSimHeadsetEventReportId);
            EXPECT_EQ(aside.bytes[1] | aside.bytes[2] << 8, codes[e]);
        }
        HidReportFrame none = {};
        EXPECT_FALSE(channel.TakeSetAsideReport(none));
    }
}

// With the listener open on the same collection both handles get the event; the channel's command still
// takes one frame and the listener still sees the event, never the reply.
TEST_F(OneCollectionChannel, ListenerAndChannelEachKeepTheirOwnReports) {
    CHidDevice listener;
    ASSERT_TRUE(listener.Open(rig.headset.EventsOf(sim::SimPort::Wired)->Path().c_str(), 1, 1, 1, 0));
    ASSERT_EQ(rig.headset.SendEvent(0x0401), 2u);
    ASSERT_EQ(channel.BeginSession(), HID_OK);
    EXPECT_EQ(firmware().FrameCount(), 1);
    HidReportFrame first = {};
    DWORD read = 0;
    ASSERT_TRUE(listener.ReadReport(first.bytes, sizeof(first.bytes), &read, 1000));
    EXPECT_EQ(first.bytes[0], sim::kSimHeadsetEventReportId);
    EXPECT_EQ(first.bytes[1], 0x01);
    // The reply reached the listener too; its ID tells it apart.
    HidReportFrame second = {};
    ASSERT_TRUE(listener.ReadReport(second.bytes, sizeof(second.bytes), &read, 1000));
    EXPECT_EQ(second.bytes[0], HID_VENDOR_REPORT_ID);
    EXPECT_EQ(second.Command(), CMD_BEGIN);
}

}  // namespace
