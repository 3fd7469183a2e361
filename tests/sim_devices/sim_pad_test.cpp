// The simulated mouse pad as the program meets it: ids 0/0 on interface 1, commands on col04 answered by
// its firmware in 24-byte chunks, records at p x 25, light frames of 15 zones, events on col03.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "hid/HidCommandChannel.h"
#include "hid/HidDevice.h"
#include "sim/SimPad.h"

namespace {

using Shapes = std::vector<std::pair<int, int>>;

// Drives a CHidCommandChannel against a simulated pad and checks both ends: what the channel's
// calls return, and what the firmware logged or now holds. The fixture opens the channel before
// each test body, so a test starts with a connected pad. Requests go from the channel to the
// firmware, whose frame log yields the (length, offset) pairs that show how a transfer was split.
// Events bypass the channel and need a listener of their own on the other collection.
class SimPadTest : public testing::Test {
protected:
    // A fatal failure here keeps the test body from running, so tests may use the channel without
    // checking that it is open.
    void SetUp() override { ASSERT_TRUE(rig.pad.OpenChannel(channel)); }

    sim::SimFirmware& firmware() { return rig.pad.device.firmware; }

    // (length, offset) of every frame of one command.
    Shapes ShapesOf(uint8_t command) {
        Shapes out;
        // Frames are taken from the whole log, so a test sees every earlier request of that
        // command too, in the order the log gives them.
        for (const sim::SimFrameRecord& r : firmware().FramesOf(command))
            out.emplace_back(r.request.Length(), r.request.Offset());
        return out;
    }

    // Declared before the channel so that it is destroyed after it: the channel never outlives the
    // pad it was opened on.
    sim::SimPadRig rig;
    CHidCommandChannel channel;
};

TEST_F(SimPadTest, ShowsItsCollectionsWithZeroIds) {
    const std::wstring vendor = rig.pad.VendorOf(sim::SimPort::Wired)->Path();
    const std::wstring events = rig.pad.EventsOf(sim::SimPort::Wired)->Path();
    EXPECT_NE(vendor.find(L"vid_0000&pid_0000&mi_01&col04"), std::wstring::npos);
    EXPECT_NE(events.find(L"vid_0000&pid_0000&mi_01&col03"), std::wstring::npos);
    EXPECT_FALSE(rig.pad.HasReceiver());
    EXPECT_EQ(channel.RawWay(HID_INTERFACE_WIRED).attributes.VendorID, 0);
    EXPECT_EQ(channel.RawWay(HID_INTERFACE_WIRED).attributes.ProductID, 0);
    EXPECT_EQ(channel.RawWay(HID_INTERFACE_WIRED).caps.UsagePage, 0xFF1C);
}

// What the pad's connect and sync read: the device information, the profile number, then the record of
// that profile, 26 bytes at p x 25 in chunks of 24.
TEST_F(SimPadTest, ConnectReadsTheProfileByteAndTheRecordAtItsPlace) {
    ASSERT_EQ(channel.BeginSession(), HID_OK);
    DeviceInfoBlock info = {};
    ASSERT_EQ(channel.ReadDeviceInfo(info), HID_OK);
    EXPECT_EQ(info.KeyCount(), 0);
    EXPECT_EQ(info.MacroAreaUnits(), 0);
    ASSERT_EQ(channel.EndSession(), HID_OK);

    rig.pad.SetCurrentProfile(2);
    // Filled with 0xEE, as is the record below, so that a byte the read leaves untouched cannot
    // pass for an expected value.
    uint8_t profile = 0xEE;
    ASSERT_EQ(channel.ReadSettings(&profile, 1, 0), HID_OK);
    ASSERT_EQ(profile, 2);
    // A record has 21 bytes but the stride is 25, so 26 bytes from address 50 reach address 75,
    // the first byte of profile 3's record.
    std::vector<uint8_t> record(26, 0xEE);
    ASSERT_EQ(
        channel.ReadSettings(record.data(), 26, static_cast<uint16_t>(profile * sim::kSimPadRecordStride)),
        HID_OK);
    const std::vector<uint8_t> factory = sim::SimPadFactoryRecord(2);
    EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + sim::kSimPadRecordSize), factory);
    EXPECT_EQ(record[0], 2);
    EXPECT_EQ(record[25], 3) << "the next profile's record starts right after";
    // The first pair is the profile byte; the 26 bytes at 2 x 25 = 50 then split into 24 at 50 and
    // 2 at 74.
    EXPECT_EQ(ShapesOf(CMD_READ_SETTINGS), (Shapes{{1, 0}, {24, 50}, {2, 74}}));
    EXPECT_EQ(ShapesOf(CMD_GET_DEVICE_INFO), (Shapes{{24, 0}, {10, 24}}));
    EXPECT_TRUE(firmware().ProtocolErrors().empty());
}

TEST_F(SimPadTest, FactoryRecordsKeepBytesOfThePadsOwn) {
    for (int p = 0; p < sim::kSimPadProfileCount; ++p) {
        const std::vector<uint8_t> record = rig.pad.PadRecord(p);
        // Fatal, because byte 20 read below is the last of the 21.
        ASSERT_EQ(record.size(), sim::kSimPadRecordSize);
        EXPECT_EQ(record[0], p);
        EXPECT_NE(record[4], 0) << p;
        EXPECT_NE(record[9], 0) << p;
        EXPECT_NE(record[20], 0) << p;
        EXPECT_LE(record[3], 4) << "speed in the device's form";
    }
}

// The record written at address 0: its byte 0 becomes the pad's profile number.
TEST_F(SimPadTest, AWriteAtZeroReplacesTheRecordAndTheProfileByte) {
    std::vector<uint8_t> record = sim::SimPadFactoryRecord(0);
    // Differs from the record's own number 0, so the read at the end shows that address 0 serves
    // both as record byte and profile number.
    record[0] = 2;
    record[1] = 3;
    record[3] = 4 - 1;
    ASSERT_EQ(channel.BeginSession(), HID_OK);
    ASSERT_EQ(channel.WriteSettings(record.data(), sim::kSimPadRecordSize, 0), HID_OK);
    ASSERT_EQ(channel.EndSession(), HID_OK);
    EXPECT_EQ(rig.pad.PadRecord(0), record);
    EXPECT_EQ(ShapesOf(CMD_WRITE_SETTINGS), (Shapes{{21, 0}}));
    uint8_t profile = 0;
    ASSERT_EQ(channel.ReadSettings(&profile, 1, 0), HID_OK);
    EXPECT_EQ(profile, 2);
}

TEST_F(SimPadTest, RefusedWriteLeavesTheRecord) {
    const std::vector<uint8_t> before = rig.pad.PadRecord(0);
    rig.pad.device.ArmFault({sim::SimFaultKind::StatusFF, CMD_WRITE_SETTINGS});
    // Cannot equal the factory record, whose byte 0 is 0, so a write that got through would show.
    const std::vector<uint8_t> record(sim::kSimPadRecordSize, 0x77);
    EXPECT_EQ(channel.WriteSettings(record.data(), sim::kSimPadRecordSize, 0), HID_REPLY_STATUS_FF);
    EXPECT_EQ(rig.pad.PadRecord(0), before);
    EXPECT_EQ(channel.WriteSettings(record.data(), sim::kSimPadRecordSize, 0), HID_OK) << "armed once";
}

TEST_F(SimPadTest, LightFrameOfFifteenZonesGoesInTwoChunks) {
    std::vector<uint8_t> frame(sim::kSimPadLightFrameSize);
    // The 45 values run from 1 to 221 without wrapping or repeating, so a swapped or misplaced
    // chunk changes the comparison.
    for (size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<uint8_t>(i * 5 + 1);
    ASSERT_EQ(channel.SendLightFrame(frame.data(), sim::kSimPadLightFrameSize), HID_OK);
    EXPECT_EQ(ShapesOf(CMD_LIGHT_FRAME), (Shapes{{24, 0}, {21, 24}}));
    EXPECT_EQ(firmware().LightChunkCount(), 2);
    EXPECT_EQ(rig.pad.LightFrame(), frame);
    EXPECT_EQ(rig.pad.ZoneColor(0), (std::array<uint8_t, 3>{frame[0], frame[1], frame[2]}));
    EXPECT_EQ(rig.pad.ZoneColor(14), (std::array<uint8_t, 3>{frame[42], frame[43], frame[44]}));
    // Zone z starts at byte 3z: zone 14 ends at byte 44, and zone 15 would start past the frame,
    // which gives zeros.
    EXPECT_EQ(rig.pad.ZoneColor(15), (std::array<uint8_t, 3>{}));
    EXPECT_TRUE(firmware().ProtocolErrors().empty());
}

TEST_F(SimPadTest, EventsArriveOnTheConsumerCollectionOnly) {
    CHidDevice listener;
    // Opened before the event is sent, since the count of handles reached must include it.
    ASSERT_TRUE(listener.Open(rig.pad.EventsOf(sim::SimPort::Wired)->Path().c_str(), 1, 1, 1, 0));
    EXPECT_EQ(rig.pad.SendEvent(0x0401), 1u) << "the listener's handle, not the channel's";
    DWORD read = 0;
    ASSERT_TRUE(
        listener.ReadReport(listener.inputReport.data(), listener.caps.InputReportByteLength, &read, 1000));
    ASSERT_TRUE(UnpackHidReport(listener.inputItems.data(), listener.inputItemCount,
                                listener.inputReport.data(), read, HidP_Input, listener.preparsedData));
    EXPECT_EQ(listener.inputItems[0].usages[0], 0x0401);
    EXPECT_EQ(listener.inputReport[0], sim::kSimPadEventReportId);
}

TEST_F(SimPadTest, UnpluggedPadTakesBothCollections) {
    rig.pad.PlugCable(false);
    EXPECT_FALSE(rig.pad.VendorOf(sim::SimPort::Wired)->IsPresent());
    EXPECT_FALSE(rig.pad.EventsOf(sim::SimPort::Wired)->IsPresent());
    EXPECT_EQ(channel.BeginSession(), HID_WRITE_FAILED);
    rig.pad.PlugCable(true);
    // The test opens the channel anew after replugging, before it begins another session.
    ASSERT_TRUE(rig.pad.OpenChannel(channel));
    EXPECT_EQ(channel.BeginSession(), HID_OK);
}

}  // namespace
