// CheckReceiverLink: true only for a wired channel or an OK link-check reply with byte 8 = 0xFF.
#include "ChannelFixture.h"

using sim::SimFaultKind;

// Each row builds its own rig and channel, so a fault or handler set for one cannot reach the
// next. The frames column counts what the device received: a failed write leaves it at 0, just as
// a wired check does.
TEST(ChannelLink, TruthTable) {
    struct Case {
        const char* name;
        int interfaceType;
        bool linkUp;
        int fault;  // SimFaultKind, or -1
        int mark;   // reply byte 8 the device writes, -1: its own
        bool expected;
        int frames;
    } cases[] = {
        {"wired: nothing sent", HID_INTERFACE_WIRED, false, -1, -1, true, 0},
        {"link up", HID_INTERFACE_RECEIVER, true, -1, -1, true, 1},
        {"link lost", HID_INTERFACE_RECEIVER, false, -1, -1, false, 1},
        {"status FF", HID_INTERFACE_RECEIVER, true, int(SimFaultKind::StatusFF), -1, false, 1},
        {"status FE", HID_INTERFACE_RECEIVER, true, int(SimFaultKind::StatusFE), -1, false, 1},
        {"byte 8 not FF", HID_INTERFACE_RECEIVER, true, -1, 0x01, false, 1},
        {"write failed", HID_INTERFACE_RECEIVER, true, int(SimFaultKind::WriteFail), -1, false, 0},
    };
    for (const Case& c : cases) {
        sim::SimVendorRig bench;
        CHidCommandChannel link;
        ASSERT_TRUE(bench.OpenChannel(link, c.interfaceType)) << c.name;
        sim::SimFirmware& device = bench.device.firmware;
        device.SetLinkUp(c.linkUp);
        if (c.fault >= 0) {
            // Matches any command at any position, and fires once.
            sim::SimFirmwareFault fault{static_cast<SimFaultKind>(c.fault), -1, -1, 1};
            fault.port = sim::SimPort::Receiver;
            bench.device.ArmFault(fault);
        }
        // Only byte 8 of the reply is altered, with the link up and no fault armed, so a false
        // result here comes from that byte alone.
        if (c.mark >= 0) {
            const uint8_t mark = static_cast<uint8_t>(c.mark);
            device.SetHandler(CMD_LINK_CHECK, [mark](sim::SimFirmware&, const HidReportFrame&,
                                                     HidReportFrame& reply) { reply.bytes[8] = mark; });
        }
        EXPECT_EQ(link.CheckReceiverLink(), c.expected) << c.name;
        EXPECT_EQ(device.FrameCount(), c.frames) << c.name;
    }
}

// Sending nothing is not enough to count as up: a wired channel reports true without a frame, a
// closed receiver channel false.
TEST_F(ChannelTest, ClosedReceiverLinkIsDown) {
    Open(HID_INTERFACE_RECEIVER);
    channel.Close();
    EXPECT_FALSE(channel.CheckReceiverLink());
    EXPECT_EQ(firmware().FrameCount(), 0);
}
