// The answers a device still owes for a frame the host sent twice come ahead of the next frame's own: they
// are passed over whatever that frame's command, and where one cannot be told from that frame's answer
// the transaction fails rather than take either.
#include <algorithm>
#include <vector>

#include "ChannelFixture.h"
#include "sim/SimLateAnswer.h"

using sim::SimFaultKind;

namespace {

std::vector<uint8_t> Bytes(size_t size, uint8_t seed) {
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7);
    return bytes;
}

sim::SimPort PortOf(int type) {
    return type == HID_INTERFACE_RECEIVER ? sim::SimPort::Receiver : sim::SimPort::Wired;
}

}  // namespace

TEST(ChannelOwedAnswer, TheAnswerOwedForAResentFrameIsNeverTheNextFramesAnswer) {
    struct Case {
        const char* name;
        uint8_t command;  // of the frame after the resent one
    };
    const Case cases[] = {{"the same command", CMD_READ_SETTINGS}, {"another command", CMD_READ_KEY_TABLE}};
    const std::vector<uint8_t> settings = Bytes(128, 1);
    const std::vector<uint8_t> table = Bytes(9, 50);
    for (int type : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message()
                         << (type == HID_INTERFACE_RECEIVER ? "receiver, " : "cable, ") << c.name);
            sim::SimVendorRig rig;
            CHidCommandChannel channel;  // after the rig: it lets go of its handles first
            ASSERT_TRUE(rig.OpenChannel(channel, type));
            rig.device.firmware.settings.Set(0, settings);
            rig.device.firmware.keyTable.Set(0, table);
            sim::SimCollection& way = type == HID_INTERFACE_RECEIVER ? *rig.receiver : *rig.wired;
            sim::AnswerOneFrameLate(rig.device.firmware, way, PortOf(type), 0);

            uint8_t current = 0;
            ASSERT_EQ(channel.ReadSettings(&current, 1, 0), HID_OK);
            EXPECT_EQ(current, settings[0]);
            std::vector<uint8_t> back(9, 0xEE);
            if (c.command == CMD_READ_SETTINGS) {
                ASSERT_EQ(channel.ReadSettings(back.data(), 9, 0x40), HID_OK);
                EXPECT_EQ(back, std::vector<uint8_t>(settings.begin() + 0x40, settings.begin() + 0x49));
            } else {
                ASSERT_TRUE(channel.SetKeyTableSize(9));
                ASSERT_EQ(channel.ReadKeyTable(back.data()), HID_OK);
                EXPECT_EQ(back, table);
            }
            // Nothing is left over to answer a later frame.
            std::vector<uint8_t> later(4, 0xEE);
            ASSERT_EQ(channel.ReadSettings(later.data(), 4, 0x10), HID_OK);
            EXPECT_EQ(later, std::vector<uint8_t>(settings.begin() + 0x10, settings.begin() + 0x14));
            EXPECT_EQ(rig.device.firmware.FrameCount(), 4);  // the first frame sent twice
            sim::SimVendorRig::CloseChannel(channel);
        }
    }
}

// A reply that came back with a wrong echo may have been the device's answer to the first copy or another
// report: the answer to the second copy may be owed or not. The next frame of the same command then sees
// one answer of its command and no second: it cannot tell whose it is, and fails.
TEST_F(ChannelTest, AnAnswerThatMayBeTheOwedOneIsNotTaken) {
    Open(HID_INTERFACE_WIRED);
    channel.SetReplyTimeouts(200, 200);
    const std::vector<uint8_t> settings = Pattern(128, 3);
    firmware().settings.Set(0, settings);
    rig.device.ArmFault({SimFaultKind::WrongEcho, CMD_READ_SETTINGS, 0, 1});
    std::vector<uint8_t> back(80, 0xEE);
    EXPECT_EQ(channel.ReadSettings(back.data(), 80, 0), HID_FAILED);
    EXPECT_EQ(Shapes(CMD_READ_SETTINGS), (std::vector<std::pair<int, int>>{{56, 0}, {56, 0}, {24, 56}}));
    EXPECT_EQ(back[56], 0xEE);
    // The device answered: nothing of it is left to answer the next frame.
    EXPECT_EQ(channel.ReadSettings(back.data(), 80, 0), HID_OK);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), settings.begin()));
}
