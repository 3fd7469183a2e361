// Results of the channel's operations when the device or the link misbehaves.
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>

#include "ChannelFixture.h"

using sim::SimFaultKind;
using sim::SimFirmwareFault;
using sim::SimFrameRecord;

// The arguments are ones an open channel would not refuse, so the failures come from the closed
// handle. Both interface types are tried because they use different collections.
TEST_F(ChannelTest, ClosedChannelReturnsFailedWithoutIo) {
    std::vector<uint8_t> buffer(512);
    DeviceInfoBlock block;
    const std::vector<std::function<HidResult()>> operations = {
        [&] { return channel.BeginSession(); },
        [&] { return channel.ReadDeviceInfo(block); },
        [&] { return channel.ReadSettings(buffer.data(), 4, 0); },
        [&] { return channel.WriteKeyTable(buffer.data(), 0); },
        [&] { return channel.WriteShootData(buffer.data(), 10); },
        [&] { return channel.ReadPowerState(buffer.data(), 6, 0); },
    };
    for (int type : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        Open(type);
        channel.Close();
        for (size_t i = 0; i < operations.size(); ++i)
            EXPECT_EQ(operations[i](), HID_FAILED) << type << "/" << i;
        // Light frames go out wired even when the channel is set to the receiver, and fail the same way.
        channel.SetInterfaceType(HID_INTERFACE_WIRED);
        EXPECT_EQ(channel.SendLightFrame(buffer.data(), 9), HID_FAILED);
        // A busy flag left set would make later light frames be dropped while still reporting
        // HID_OK.
        EXPECT_FALSE(channel.busy);
        sim::SimVendorRig::CloseChannel(channel);
    }
    EXPECT_EQ(firmware().FrameCount(), 0);
    // Counts reports at the collections as well, which would show a write that never became a
    // firmware frame.
    EXPECT_EQ(rig.wired->OutputReportCount() + rig.receiver->OutputReportCount(), 0u);
}

// At 56 bytes a wired frame, 200 bytes need four frames: 56, 56, 56 and 32. The third write fails,
// so the device has two and the fourth is never tried. The session command afterwards shows that
// the channel stays usable.
TEST_F(ChannelTest, WriteFailureEndsTheOperationWithoutARead) {
    Open(HID_INTERFACE_WIRED);
    rig.device.ArmFault({SimFaultKind::WriteFail, -1, 2});  // the third frame's write
    const std::vector<uint8_t> data = Pattern(200, 1);
    EXPECT_EQ(channel.WriteSettings(data.data(), 200, 0), HID_WRITE_FAILED);
    EXPECT_EQ(firmware().FrameCount(), 2);  // the failed write never reached the device, nothing after it
    EXPECT_EQ(channel.BeginSession(), HID_OK);
}

// The 150 bytes split into 56, 56 and 38, and the fault hits position 1, the second frame. The
// third is therefore never requested, which gives a frame count of 2.
TEST_F(ChannelTest, ReplyStatusStopsTheOperationThere) {
    struct Case {
        SimFaultKind fault;
        HidResult expected;
    } cases[] = {{SimFaultKind::StatusFF, HID_REPLY_STATUS_FF},
                 {SimFaultKind::StatusFE, HID_REPLY_STATUS_FE}};
    Open(HID_INTERFACE_WIRED);
    for (const Case& c : cases) {
        firmware().ClearRecords();
        firmware().settings.Fill(0);
        firmware().settings.Set(0, Pattern(150, 40));
        rig.device.ArmFault({c.fault, CMD_READ_SETTINGS, 1});
        // The 0xEE fill differs from what a successful read would put at the bytes checked below,
        // so an untouched byte can be recognised.
        std::vector<uint8_t> back(150, 0xEE);
        EXPECT_EQ(channel.ReadSettings(back.data(), 150, 0), c.expected);
        EXPECT_EQ(firmware().FrameCount(), 2);
        // The chunk read before the refusal stays in the caller's buffer; nothing after it is touched.
        EXPECT_TRUE(std::equal(back.begin(), back.begin() + 56, Pattern(150, 40).begin()));
        EXPECT_EQ(back[56], 0xEE);
        EXPECT_EQ(back[149], 0xEE);
    }
    // Single-frame commands map the status the same way.
    rig.device.ArmFault({SimFaultKind::StatusFE, CMD_BEGIN});
    EXPECT_EQ(channel.BeginSession(), HID_REPLY_STATUS_FE);
    firmware().SetReplyStatus(HID_STATUS_FF);
    EXPECT_EQ(channel.EnableHostLightControl(), HID_REPLY_STATUS_FF);
    firmware().SetReplyStatus(0x01);  // other status values are the device's own: success here
    EXPECT_EQ(channel.EnableHostLightControl(), HID_OK);
}

// A receiver frame carries 24 bytes, so the 34 stored here need a second frame, and that one is
// refused. The 0x5A fill would reveal a first chunk copied straight into the caller's block; value
// reads 0x5A5A because both its bytes keep the fill.
TEST_F(ChannelTest, DeviceInfoIsKeptOnlyWhenEveryChunkSucceeded) {
    Open(HID_INTERFACE_RECEIVER);
    firmware().deviceInfo.Set(0, Pattern(34, 2));
    rig.device.ArmFault({SimFaultKind::StatusFE, CMD_GET_DEVICE_INFO, 1});
    DeviceInfoBlock block;
    std::memset(&block, 0x5A, sizeof(block));
    EXPECT_EQ(channel.ReadDeviceInfo(block), HID_REPLY_STATUS_FE);
    for (uint8_t b : block.bytes) EXPECT_EQ(b, 0x5A);
    EXPECT_EQ(block.value, 0x5A5A);
}

// With one wrong echo the resent frame gets a proper reply; with two, the second reply is accepted
// despite its echo and its data is used. Both rounds therefore end in HID_OK after exactly two
// frames, byte for byte the same.
TEST_F(ChannelTest, WrongEchoIsResentOnceAndASecondOneAccepted) {
    Open(HID_INTERFACE_RECEIVER);
    for (int wrongReplies : {1, 2}) {
        firmware().ClearRecords();
        firmware().settings.Set(0, {7, 8, 9});
        rig.device.ArmFault({SimFaultKind::WrongEcho, CMD_READ_SETTINGS, -1, wrongReplies});
        uint8_t back[3] = {};
        EXPECT_EQ(channel.ReadSettings(back, 3, 0), HID_OK) << wrongReplies;
        const std::vector<SimFrameRecord> frames = firmware().Frames();
        ASSERT_EQ(frames.size(), 2u) << wrongReplies;
        EXPECT_EQ(std::memcmp(frames[0].request.bytes, frames[1].request.bytes, HID_FRAME_SIZE), 0);
        EXPECT_EQ(back[2], 9);
    }
}

// The device's own reports share the vendor collection's input queue with the replies. Two of them
// queued before a request would once have been taken for the first reply and, resent, for the second.
TEST_F(ChannelTest, ReportsOfAnotherIdAreSetAsideAndNeverTakenAsTheReply) {
    const std::vector<std::vector<uint8_t>> foreign = {
        {0x01, 0, 0, 0x77, 3, 0, 0, 0, 0x11, 0x12, 0x13},
        // Echoes the request's command: only its ID tells it from the reply.
        {0x05, 0, 0, CMD_READ_SETTINGS, 3, 0, 0, 0, 0xAA, 0xBB, 0xCC},
    };
    for (int type : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        SCOPED_TRACE(type);
        Open(type);
        firmware().ClearRecords();
        firmware().settings.Set(0, {7, 8, 9});
        sim::SimCollection& vendor = type == HID_INTERFACE_RECEIVER ? *rig.receiver : *rig.wired;
        // SendInputReport returns how many open handles got the report; 1 means the channel's
        // alone. Both reports must be queued before the read starts, so that they lie ahead of its
        // reply.
        for (const std::vector<uint8_t>& report : foreign) ASSERT_EQ(vendor.SendInputReport(report), 1u);

        uint8_t back[3] = {};
        EXPECT_EQ(channel.ReadSettings(back, 3, 0), HID_OK);
        EXPECT_EQ(std::vector<uint8_t>(back, back + 3), (std::vector<uint8_t>{7, 8, 9}));
        EXPECT_EQ(firmware().FrameCount(), 1);  // no resend: the reply came after them
        // Reports are handed back in order of arrival. Only the bytes that were sent are compared,
        // since the frame buffer is longer.
        for (const std::vector<uint8_t>& report : foreign) {
            HidReportFrame aside = {};
            ASSERT_TRUE(channel.TakeSetAsideReport(aside));
            EXPECT_TRUE(std::equal(report.begin(), report.end(), aside.bytes));
        }
        HidReportFrame none = {};
        EXPECT_FALSE(channel.TakeSetAsideReport(none));
        // Nothing was left queued to answer the next command.
        EXPECT_EQ(channel.ReadSettings(back, 2, 1), HID_OK);
        // Offset 1 of {7, 8, 9} holds 8; a stale reply to the previous read would have put 7 here.
        EXPECT_EQ(back[0], 8);
        sim::SimVendorRig::CloseChannel(channel);
    }
}

// Only so many are kept, the newest.
TEST_F(ChannelTest, SetAsideReportsKeepTheNewest) {
    Open(HID_INTERFACE_WIRED);
    const int sent = CHidCommandChannel::kSetAsideCapacity + 3;
    for (int i = 0; i < sent; ++i) rig.wired->SendInputReport({0x02, static_cast<uint8_t>(i)});
    // Reading this command's reply is what moves the queued reports into the set-aside store.
    EXPECT_EQ(channel.BeginSession(), HID_OK);
    // Three more than the capacity were sent, so numbers 0, 1 and 2 are gone and the first one
    // taken is 3.
    for (int i = sent - CHidCommandChannel::kSetAsideCapacity; i < sent; ++i) {
        HidReportFrame aside = {};
        ASSERT_TRUE(channel.TakeSetAsideReport(aside));
        EXPECT_EQ(aside.bytes[1], i);
    }
    HidReportFrame none = {};
    EXPECT_FALSE(channel.TakeSetAsideReport(none));
}

// The 48 bytes would take two receiver frames of 24. The count of 2 is one frame for the write,
// which stops at its first, and one for BeginSession; a resend of either would raise it.
TEST_F(ChannelTest, LostReceiverLinkFailsAtOnceWithoutResend) {
    Open(HID_INTERFACE_RECEIVER);
    firmware().SetLinkUp(false);
    const std::vector<uint8_t> data = Pattern(48, 3);
    EXPECT_EQ(channel.WriteSettings(data.data(), 48, 0), HID_LINK_LOST);
    EXPECT_EQ(channel.BeginSession(), HID_LINK_LOST);
    EXPECT_EQ(firmware().FrameCount(), 2);
    firmware().SetLinkUp(true);
    EXPECT_EQ(channel.WriteSettings(data.data(), 48, 0), HID_OK);
}

TEST_F(ChannelTest, RefusedArgumentsSendNothing) {
    Open(HID_INTERFACE_WIRED);
    std::vector<uint8_t> buffer(512);
    EXPECT_EQ(channel.WriteKeyTable(buffer.data(), 1), HID_BAD_TABLE_INDEX);
    // One byte over the 56 that a single frame holds; the same call with 56 succeeds below and
    // accounts for the one frame counted.
    EXPECT_EQ(channel.ReadPowerState(buffer.data(), 57, 0), HID_FAILED);
    // Frame offsets have 16 bits: nothing is sent where one would wrap.
    EXPECT_EQ(channel.WriteKeyColors(buffer.data(), 378, 128, 512), HID_FAILED);
    EXPECT_EQ(channel.WriteKeyColors(buffer.data(), 378, -1, 512), HID_FAILED);
    // The first byte would sit at 0xFFFF but the second at 0x10000, so the whole read is refused
    // rather than shortened.
    EXPECT_EQ(channel.ReadSettings(buffer.data(), 2, 0xFFFF), HID_FAILED);
    EXPECT_EQ(channel.ReadPowerState(buffer.data(), 56, 0), HID_OK);
    EXPECT_EQ(firmware().FrameCount(), 1);
    EXPECT_TRUE(channel.SetKeyTableSize(512));
    EXPECT_FALSE(channel.SetKeyTableSize(513));
    EXPECT_EQ(channel.keyTableSize, 512);
    // Zero is a valid size: reading the table then succeeds without a frame, and the count stays
    // at 1.
    EXPECT_TRUE(channel.SetKeyTableSize(0));
    EXPECT_EQ(channel.ReadKeyTable(buffer.data()), HID_OK);
    EXPECT_EQ(firmware().FrameCount(), 1);
    // The last byte of the offset range is still reachable.
    EXPECT_EQ(channel.ReadSettings(buffer.data(), 64, 0xFFC0), HID_OK);
    // 0xFFC0 + 64 is exactly 0x10000, so the last byte read is at 0xFFFF. The second chunk starts
    // at 0xFFC0 + 56 = 0xFFF8 and holds the remaining 8.
    EXPECT_EQ(Shapes(CMD_READ_SETTINGS), (std::vector<std::pair<int, int>>{{56, 0xFFC0}, {8, 0xFFF8}}));
}

// A new channel has the small 24-byte chunk although it is not in receiver mode; the 56-byte chunk
// applies only once SetInterfaceType has been called. Of the types tried, only 2 selects the
// receiver.
TEST_F(ChannelTest, ConstructionAndInterfaceTypes) {
    CHidCommandChannel fresh;
    EXPECT_EQ(fresh.keyTableSize, 512);
    EXPECT_EQ(fresh.ChunkSize(), 24);
    EXPECT_EQ(fresh.ReceiverMode(), 0);
    EXPECT_EQ(fresh.IsOpen(), 0);
    EXPECT_EQ(fresh.lightSync, 0);
    for (int type : {0, 1, 3}) {
        fresh.SetInterfaceType(type);
        EXPECT_EQ(fresh.ReceiverMode(), 0);
        EXPECT_EQ(fresh.ChunkSize(), 56);
    }
    fresh.SetInterfaceType(2);
    EXPECT_EQ(fresh.ReceiverMode(), 1);
    EXPECT_EQ(fresh.ChunkSize(), 24);
}

TEST_F(ChannelTest, LightFrameChunksAreDroppedWhileACommandRuns) {
    Open(HID_INTERFACE_WIRED);
    const std::vector<uint8_t> leds = Pattern(126, 4);
    // Setting the flag by hand imitates a running command. The dropped frame still reports HID_OK,
    // so a caller cannot tell from the result that nothing was sent.
    channel.busy = 1;
    EXPECT_EQ(channel.SendLightFrame(leds.data(), 126), HID_OK);
    channel.busy = 0;
    EXPECT_EQ(firmware().FrameCount(), 0);
    EXPECT_EQ(channel.SendLightFrame(leds.data(), 126), HID_OK);
    // 126 bytes make three chunks: 56, 56 and 14.
    EXPECT_EQ(firmware().LightChunkCount(), 3);
    EXPECT_EQ(firmware().lightFrame.Bytes(0, 126), leds);
    // A sent chunk's status still counts.
    rig.device.ArmFault({SimFaultKind::StatusFF, CMD_LIGHT_FRAME, -1, 1});
    EXPECT_EQ(channel.SendLightFrame(leds.data(), 126), HID_REPLY_STATUS_FF);
    // Still the three from before: the refused chunk is not counted, and no chunk follows it.
    EXPECT_EQ(firmware().LightChunkCount(), 3);
}

// The table's 512 bytes would take ten frames. The device vanishes at position 3, after receiving
// the fourth frame but before its reply is read, hence HID_FAILED; the next command already fails
// at its write, hence the different result.
TEST_F(ChannelTest, UnplugInTheMiddleOfATransfer) {
    Open(HID_INTERFACE_WIRED);
    rig.device.ArmFault({SimFaultKind::Unplug, CMD_WRITE_KEY_TABLE, 3});
    const std::vector<uint8_t> table = Pattern(512, 6);
    EXPECT_EQ(channel.WriteKeyTable(table.data(), 0), HID_FAILED);
    EXPECT_EQ(firmware().FrameCount(), 4);  // no resend after the failed read
    EXPECT_EQ(channel.BeginSession(), HID_WRITE_FAILED);
}

TEST_F(ChannelTest, EndWaitsBeforeItsFrame) {
    Open(HID_INTERFACE_WIRED);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(channel.EndSession(), HID_OK);
    // Only a lower bound is checked, so a slow machine cannot fail the test.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(9));
    EXPECT_EQ(firmware().EndCount(), 1);
}
