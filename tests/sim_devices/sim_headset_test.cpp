// The simulated headset as the program meets it: one collection on interface 3 that takes the vendor
// frames, carries the event reports and takes the 17-byte light reports, kept apart as bursts.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "hid/HidCommandChannel.h"
#include "hid/HidDevice.h"
#include "sim/SimHeadset.h"

namespace {

using sim::SimHeadsetLightReport;

// Light reports, settings frames and events are sent through the program's own channel and handle
// classes to a simulated headset, then looked up in the simulator's records. All three share one
// collection, so the tests check that light reports do not count as frames and that every open
// handle gets its own copy of an event. The simulator groups accepted light reports into bursts,
// each opened by the first block of the fixed order. SetUp opens the channel, and after an unplug
// it has to be opened again.
class SimHeadsetTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(rig.headset.OpenChannel(channel)); }

    sim::SimFirmware& firmware() { return rig.headset.device.firmware; }

    // One light report as the host fills it: its block's zone values from `first`, one apart.
    static SimHeadsetLightReport Block(const sim::SimHeadsetBlock& block, uint8_t first) {
        SimHeadsetLightReport report = {};
        report[0] = sim::kSimHeadsetLightReportId;
        report[1] = block.target;
        report[2] = block.code;
        // The seven zone values fill bytes 4 to 10; byte 3 and the bytes after 10 stay 0.
        for (int i = 0; i < 7; ++i) report[4 + i] = static_cast<uint8_t>(first + i);
        return report;
    }

    bool Send(const SimHeadsetLightReport& report) {
        return channel.RawWay(HID_INTERFACE_WIRED)
            .SetOutputReport(report.data(), static_cast<ULONG>(report.size()));
    }

    // A whole burst, block i's values starting at 10 x i.
    void SendBurst() {
        // A failed ASSERT here leaves only this helper; the calling test goes on. The steps of 10
        // keep the blocks' values apart, so a zone's value tells which report it came from.
        for (int i = 0; i < sim::kSimHeadsetBurstReports; ++i)
            ASSERT_TRUE(Send(Block(sim::kSimHeadsetBurstOrder[i], static_cast<uint8_t>(10 * i)))) << i;
    }

    // Declared before the channel and so destroyed after it: the channel is gone before the
    // simulated device it was opened on.
    sim::SimHeadsetRig rig;
    CHidCommandChannel channel;
};

TEST_F(SimHeadsetTest, IsOneCollectionOnInterfaceThree) {
    sim::SimCollection* vendor = rig.headset.VendorOf(sim::SimPort::Wired);
    EXPECT_EQ(rig.headset.EventsOf(sim::SimPort::Wired), vendor);
    size_t listed = 0;
    // IsPresent adds 0 or 1, so this counts the collections that are present.
    for (const auto& c : rig.backend.Collections()) listed += c->IsPresent();
    EXPECT_EQ(listed, 1u);
    const std::wstring& path = vendor->Path();
    // The "#" directly after the interface number leaves no room for a collection suffix, which
    // Windows adds when an interface has several collections.
    EXPECT_NE(path.find(L"vid_0c76&pid_1630&mi_03#"), std::wstring::npos) << "no collection number";
    EXPECT_EQ(channel.RawWay(HID_INTERFACE_WIRED).attributes.VendorID, sim::kSimHeadsetVid);
    EXPECT_EQ(channel.RawWay(HID_INTERFACE_WIRED).attributes.ProductID, sim::kSimHeadsetPid);
    EXPECT_EQ(channel.RawWay(HID_INTERFACE_WIRED).caps.UsagePage, 0x000C);
    EXPECT_EQ(channel.RawWay(HID_INTERFACE_WIRED).caps.Usage, 0x0001);
    EXPECT_EQ(channel.RawWay(HID_INTERFACE_WIRED).caps.OutputReportByteLength, 64);
}

TEST_F(SimHeadsetTest, LightReportsAreRecordedAsBurstsApartFromTheFrames) {
    SendBurst();
    // The second burst has the same values; only its first block separates it from the one before.
    SendBurst();
    const std::vector<sim::SimHeadsetBurst> bursts = rig.headset.Bursts();
    ASSERT_EQ(bursts.size(), 2u);
    for (const sim::SimHeadsetBurst& burst : bursts) {
        // A zone's three colours come from three reports. Zone 0 is the first value of reports 0,
        // 4 and 8: 0, 40 and 80.
        EXPECT_TRUE(burst.Whole());
        // Red of zones 0-6 from the first block (values 0..6), zones 7-12 from the second (10..15).
        EXPECT_EQ(burst.Zone(0), (std::array<uint8_t, 3>{0, 40, 80}));
        // Zone 6 is the seventh and last value of the same reports, hence 6 more in each colour.
        EXPECT_EQ(burst.Zone(6), (std::array<uint8_t, 3>{6, 46, 86}));
        // Zone 7 starts the next report of each colour: reports 1, 5 and 9 give 10, 50 and 90.
        EXPECT_EQ(burst.Zone(7), (std::array<uint8_t, 3>{10, 50, 90}));
        EXPECT_EQ(burst.Zone(12), (std::array<uint8_t, 3>{15, 55, 95}));
        // With 0x44 the same zone is read from reports 3, 7 and 11.
        EXPECT_EQ(burst.Zone(7, 0x44), (std::array<uint8_t, 3>{30, 70, 110}));
        // Zones end at 12; one past the end reads as zeros.
        EXPECT_EQ(burst.Zone(13), (std::array<uint8_t, 3>{}));
    }
    // Two bursts of 12 reports. None of them may show up as a frame or as a protocol error in the
    // firmware.
    EXPECT_EQ(rig.headset.LightReportCount(), 24u);
    EXPECT_EQ(firmware().FrameCount(), 0);
    EXPECT_TRUE(firmware().ProtocolErrors().empty());
    const std::vector<sim::SimOutputReport> raw = rig.headset.VendorOf(sim::SimPort::Wired)->OutputReports();
    ASSERT_EQ(raw.size(), 24u);
    EXPECT_TRUE(raw[0].viaSetOutputReport);
    EXPECT_EQ(raw[0].bytes.size(), sim::kSimHeadsetLightReportSize);
}

// A failed report leaves its burst short; the next whole burst reads as whole.
TEST_F(SimHeadsetTest, AFailedReportLeavesAShortBurst) {
    // Only the next write fails, so the first block is lost and the other 11 are recorded.
    rig.headset.VendorOf(sim::SimPort::Wired)->FailWrites(1);
    EXPECT_FALSE(Send(Block(sim::kSimHeadsetBurstOrder[0], 1)));
    for (int i = 1; i < sim::kSimHeadsetBurstReports; ++i)
        EXPECT_TRUE(Send(Block(sim::kSimHeadsetBurstOrder[i], 1)));
    SendBurst();
    const std::vector<sim::SimHeadsetBurst> bursts = rig.headset.Bursts();
    // The full burst that follows begins with the first block, which closes the short one: 11
    // reports, then 12.
    ASSERT_EQ(bursts.size(), 2u);
    EXPECT_FALSE(bursts[0].Whole());
    EXPECT_EQ(bursts[0].reports.size(), 11u);
    EXPECT_EQ(bursts[0].Zone(0)[0], 0) << "the missing block reads as zeros";
    EXPECT_TRUE(bursts[1].Whole());
}

TEST_F(SimHeadsetTest, OutOfOrderBurstIsNotWhole) {
    // Sends the order backwards without its first block, which comes last and opens a burst of its
    // own. All 12 blocks arrive once, so the order alone makes the result not whole.
    for (int i = sim::kSimHeadsetBurstReports - 1; i >= 1; --i) Send(Block(sim::kSimHeadsetBurstOrder[i], 2));
    Send(Block(sim::kSimHeadsetBurstOrder[0], 2));
    const std::vector<sim::SimHeadsetBurst> bursts = rig.headset.Bursts();
    ASSERT_EQ(bursts.size(), 2u) << "the reports before the first block, then a burst of one";
    EXPECT_FALSE(bursts[0].Whole());
    EXPECT_FALSE(bursts[1].Whole());
}

TEST_F(SimHeadsetTest, LightReportOfAnotherLengthIsRefused) {
    // 16 and 18 lie on either side of the accepted 17, and 64 is the collection's full output
    // length. The first three bytes are those of a light report, so the length is what gets them
    // refused.
    for (size_t length : {size_t{16}, size_t{18}, size_t{64}}) {
        std::vector<uint8_t> report(length, 0);
        report[0] = sim::kSimHeadsetLightReportId;
        report[1] = 0x22;
        report[2] = 0xAA;
        EXPECT_FALSE(
            channel.RawWay(HID_INTERFACE_WIRED).SetOutputReport(report.data(), static_cast<ULONG>(length)))
            << length;
    }
    EXPECT_EQ(rig.headset.LightReportCount(), 0u);
    // The refusal happens before recording: the collection's raw list stays empty too.
    EXPECT_EQ(rig.headset.VendorOf(sim::SimPort::Wired)->OutputReportCount(), 0u);
}

TEST_F(SimHeadsetTest, WaitsForLightReportsAndForgetsThemOnRequest) {
    // With a timeout of 0 the call looks once and returns false at once.
    EXPECT_FALSE(rig.headset.WaitForLightReports(1, 0));
    SendBurst();
    // All 12 reports are already recorded, so the wait succeeds without another one arriving.
    EXPECT_TRUE(rig.headset.WaitForLightReports(12, 1000));
    rig.headset.ClearLightReports();
    EXPECT_EQ(rig.headset.LightReportCount(), 0u);
    EXPECT_TRUE(rig.headset.Bursts().empty());
}

TEST_F(SimHeadsetTest, SettingsRecordReadAtItsPlaceAndWrittenAtZero) {
    rig.headset.SetCurrentProfile(3);
    uint8_t profile = 0;
    // The byte at offset 0 of the settings read is the current profile.
    ASSERT_EQ(channel.ReadSettings(&profile, 1, 0), HID_OK);
    ASSERT_EQ(profile, 3);
    std::vector<uint8_t> record(26, 0);
    ASSERT_EQ(channel.ReadSettings(record.data(), 26, 75), HID_OK);
    // The read takes 26 bytes from offset 75; the first 21 are profile 3's record, and the other
    // five are not compared.
    EXPECT_EQ(std::vector<uint8_t>(record.begin(), record.begin() + 21), rig.headset.HeadsetRecord(3));
    EXPECT_EQ(record[0], 3);

    std::vector<uint8_t> written(sim::kSimHeadsetRecordSize, 0x31);
    // The record names profile 3 in its first byte but is written at offset 0. It lands in record
    // 0, so the offset picks the place, not that byte or the current profile.
    written[0] = 3;
    // The write stands between BeginSession and EndSession, while the reads above ran without a
    // session. The firmware logs no protocol error for either.
    ASSERT_EQ(channel.BeginSession(), HID_OK);
    ASSERT_EQ(channel.WriteSettings(written.data(), sim::kSimHeadsetRecordSize, 0), HID_OK);
    ASSERT_EQ(channel.EndSession(), HID_OK);
    EXPECT_EQ(rig.headset.HeadsetRecord(0), written);
    EXPECT_TRUE(firmware().ProtocolErrors().empty());
    uint8_t power[6] = {};
    ASSERT_EQ(channel.ReadPowerState(power, 6, 0), HID_OK);
    EXPECT_EQ(power[0], 100);
}

// Every handle on the one collection gets every event report: the listener's and the channel's.
TEST_F(SimHeadsetTest, EventReportIsQueuedOnEveryHandleOfTheCollection) {
    CHidDevice listener;
    ASSERT_TRUE(listener.Open(rig.headset.EventsOf(sim::SimPort::Wired)->Path().c_str(), 1, 1, 1, 0));
    // The return value counts the handles that got the event: the listener's and the one the
    // channel opened in SetUp.
    EXPECT_EQ(rig.headset.SendEvent(0x0401), 2u);
    DWORD read = 0;
    // Taking the report from the listener's queue must leave the channel's copy, which is read
    // further down.
    ASSERT_TRUE(
        listener.ReadReport(listener.inputReport.data(), listener.caps.InputReportByteLength, &read, 1000));
    EXPECT_EQ(read, 64u);
    ASSERT_TRUE(UnpackHidReport(listener.inputItems.data(), listener.inputItemCount,
                                listener.inputReport.data(), read, HidP_Input, listener.preparsedData));
    // The unpacked report gives the usage as one number; the raw bytes below hold the same 0x0401
    // with its low byte first, after the report id.
    EXPECT_EQ(listener.inputItems[0].usages[0], 0x0401);
    HidReportFrame queued = {};
    ASSERT_TRUE(
        channel.RawWay(HID_INTERFACE_WIRED).ReadReport(queued.bytes, sizeof(queued.bytes), &read, 1000));
    EXPECT_EQ(queued.bytes[0], sim::kSimHeadsetEventReportId);
    EXPECT_EQ(queued.bytes[1], 0x01);
    EXPECT_EQ(queued.bytes[2], 0x04);
}

TEST_F(SimHeadsetTest, UnplugTakesTheOneCollection) {
    rig.headset.PlugCable(false);
    EXPECT_FALSE(rig.headset.VendorOf(sim::SimPort::Wired)->IsPresent());
    SimHeadsetLightReport report = Block(sim::kSimHeadsetBurstOrder[0], 0);
    // The channel was opened before the unplug, and its handle no longer takes reports.
    EXPECT_FALSE(Send(report));
    rig.headset.PlugCable(true);
    // Plugging in again does not revive the old handle, so the channel is opened anew before the
    // same report is sent.
    ASSERT_TRUE(rig.headset.OpenChannel(channel));
    EXPECT_TRUE(Send(report));
    // Only the report sent after the replug counts; the refused one left no record.
    EXPECT_EQ(rig.headset.LightReportCount(), 1u);
}

}  // namespace
