// The keyboard's profile record and its connect on the simulated keyboard.
#include <gtest/gtest.h>

#include <cstring>

#include "KeyboardTestSupport.h"
#include "devices/keyboard/KeyboardLayoutTable.h"
#include "devices/keyboard/KeyboardProfileRecord.h"

using namespace keyboardtest;

// Builds a record from known settings and compares all 26 bytes. The speed is stored reversed, as
// 4 minus the speed, so speed 1 becomes byte 3 and speed 4 becomes byte 0.
TEST(KeyboardRecord, PackingTable) {
    struct Case {
        uint8_t mode, speed;
        uint8_t wantMode, wantSpeedByte;
    };
    // Mode 28 is still stored as it is, while 29 and 200 are out of range and become 0. An unknown
    // mode does not spoil the rest of the record.
    const Case cases[] = {{0, 0, 0, 4}, {28, 1, 28, 3}, {29, 4, 0, 0}, {200, 2, 0, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << int(c.mode) << " speed " << int(c.speed));
        LightSettings light;
        light.Mode = c.mode;
        light.Speed = c.speed;
        light.Brightness = 3;
        light.Direction = 1;
        light.MultiColor = 1;
        light.Red = 0x11;
        light.Green = 0x22;
        light.Blue = 0x33;
        light.PresetColor = 5;
        light.CustomGroup = 2;
        KeyboardSystemStages system;
        // Wider than the one byte the record has for it; the record must hold a plain 1 and leave
        // its neighbours alone.
        system.WFlag = 0x0101;
        system.Key6Flag = 1;
        system.WinFlag = 1;
        system.PollingRate = 3;
        KeyboardProfileRecord record;
        // The buffer starts out filled with 0xEE, so a byte the builder forgets to write shows up
        // as a mismatch instead of passing as zero.
        std::memset(record.bytes, 0xEE, sizeof(record.bytes));
        BuildKeyboardProfileRecord(7, light, system, record);
        // Byte 0 is the profile number, 7 here. The colour sits at bytes 6 to 8, the preset colour
        // at 18, the three key flags at 19 to 21, the polling rate at 22 and the custom group at
        // 25. The bytes between them must be zero.
        const uint8_t want[kKeyboardRecordSize] = {7,    c.wantMode, 3,    c.wantSpeedByte,
                                                   1,    1,          0x11, 0x22,
                                                   0x33, 0,          0,    0,
                                                   0,    0,          0,    0,
                                                   0,    0,          5,    1,
                                                   1,    1,          3,    0,
                                                   0,    2};
        for (size_t b = 0; b < kKeyboardRecordSize; ++b) EXPECT_EQ(record.bytes[b], want[b]) << "byte " << b;
    }
}

// Values from the device are brought into range when parsed. Brightness 9 is cut to 4. The speed
// is 4 minus its byte, so byte 3 gives 1 and byte 0 gives 4, while byte 5 would give -1 and is
// held at 0.
TEST(KeyboardRecord, ParseBoundsLevels) {
    struct Case {
        uint8_t brightness, speedByte;
        uint8_t wantBrightness, wantSpeed;
    };
    const Case cases[] = {{4, 3, 4, 1}, {9, 5, 4, 0}, {0, 4, 0, 0}, {2, 0, 2, 4}};
    for (const Case& c : cases) {
        KeyboardProfileRecord record = {};
        record.bytes[RecordBrightness] = c.brightness;
        record.bytes[RecordSpeed] = c.speedByte;
        record.bytes[KeyboardRecordPresetColor] = 6;
        record.bytes[KeyboardRecordWinFlag] = 1;
        const KeyboardRecordValues values = ParseKeyboardProfileRecord(record);
        EXPECT_EQ(values.light.Brightness, c.wantBrightness);
        EXPECT_EQ(values.light.Speed, c.wantSpeed);
        EXPECT_EQ(values.presetColor, 6);
        EXPECT_EQ(values.winFlag, 1);
    }
}

// The record is placed in the simulated keyboard after the connect, so the values checked at the
// end can only come from this read. The read has two steps: the current profile's number at offset
// 0, then that profile's record, which for profile 2 starts at 50.
TEST(KeyboardConnect, ReadsProfileTwoAtFifty) {
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        SCOPED_TRACE(WayName(way));
        KeyboardBench bench(way);
        ASSERT_TRUE(bench.Connect());
        std::vector<uint8_t> record(26, 0);
        record[RecordLightMode] = 5;
        record[RecordBrightness] = 2;
        // Stored reversed: byte 3 is read back as speed 4 - 3 = 1.
        record[RecordSpeed] = 3;
        record[RecordRed] = 0x40;
        record[KeyboardRecordPresetColor] = 4;
        record[KeyboardRecordWFlag] = 1;
        record[KeyboardRecordKey6Flag] = 1;
        record[KeyboardRecordWinFlag] = 1;
        bench.rig.keyboard.SetRecord(2, record);
        bench.rig.keyboard.SetCurrentProfile(2);
        bench.Firmware().ClearRecords();
        int profile = -1;
        EXPECT_EQ(bench.keyboard.ReadCurrentProfile(&profile), 1);
        EXPECT_EQ(profile, 2);
        EXPECT_EQ(bench.keyboard.GetDeviceProfileNumber(), 2);
        const auto reads = bench.Firmware().FramesOf(CMD_READ_SETTINGS);
        // The profile byte, then the record in chunks from 50 on.
        ASSERT_GE(reads.size(), 2u);
        EXPECT_EQ(reads[0].request.Offset(), 0);
        EXPECT_EQ(reads[1].request.Offset(), 50);
        const LightSettings light = bench.keyboard.GetLightSettings();
        EXPECT_EQ(light.Mode, 5);
        EXPECT_EQ(light.Brightness, 2);
        EXPECT_EQ(light.Speed, 1);
        EXPECT_EQ(light.Red, 0x40);
        EXPECT_EQ(light.PresetColor, 4);
        const KeyboardSystemStages stages = bench.keyboard.GetSystemStages();
        EXPECT_EQ(stages.WFlag, 1);
        EXPECT_EQ(stages.Key6Flag, 1);
        EXPECT_EQ(stages.WinFlag, 1);
        // The read must update the profile document as well as the live settings.
        EXPECT_EQ(bench.keyboard.ProfileData().GetLightInfo().Mode, 5);
    }
}

// A profile chosen on the keyboard with another light mode starts that mode in the light engine; the
// same mode read again leaves the running effect alone.
TEST(KeyboardConnect, ANewModeReadReachesTheLightEngine) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    ASSERT_TRUE(bench.Connect());
    const uint8_t before = bench.keyboard.GetLightSettings().Mode;
    // Picks a mode that is sure to differ from the current one: 5, or 6 when 5 is already set.
    // With the same mode the engine would have nothing to start.
    const uint8_t other = before == 5 ? 6 : 5;
    std::vector<uint8_t> record(kKeyboardRecordSize, 0);
    record[RecordLightMode] = other;
    record[RecordSpeed] = 3;
    bench.rig.keyboard.SetRecord(1, record);
    bench.rig.keyboard.SetCurrentProfile(1);
    // The caller may pass null when it does not need the profile number.
    ASSERT_EQ(bench.keyboard.ReadCurrentProfile(nullptr), 1);
    KeyboardLightCopy copy = bench.keyboard.KeyboardLight().GetLightCopy();
    EXPECT_EQ(copy.mode, other);
    EXPECT_EQ(copy.speed, bench.keyboard.GetLightSettings().Speed);

    // The same mode read again does not start the effect over.
    bench.keyboard.KeyboardLight().StageCounter() = 9;
    ASSERT_EQ(bench.keyboard.ReadCurrentProfile(nullptr), 1);
    // The 9 serves as a marker: an effect started over would not keep it, so finding it again
    // shows that the running effect was left alone.
    EXPECT_EQ(bench.keyboard.KeyboardLight().StageCounter(), 9);
    EXPECT_EQ(bench.keyboard.KeyboardLight().GetLightCopy().mode, other);
}

// The simulated keyboard is given a record with another mode and WinFlag set before every reply is
// refused, so anything adopted from a failed read would show as a difference.
TEST(KeyboardConnect, FailedReadKeepsAll) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    ASSERT_TRUE(bench.Connect());
    const LightSettings before = bench.keyboard.GetLightSettings();
    const KeyboardSystemStages stagesBefore = bench.keyboard.GetSystemStages();
    std::vector<uint8_t> record(26, 0);
    record[RecordLightMode] = 9;
    record[KeyboardRecordWinFlag] = 1;
    bench.rig.keyboard.SetRecord(1, record);
    bench.rig.keyboard.SetCurrentProfile(1);
    bench.Firmware().SetReplyStatus(0xFF);
    int profile = -1;
    EXPECT_EQ(bench.keyboard.ReadCurrentProfile(&profile), 0);
    // The caller's variable is written only on success; after a failure it keeps the value it had.
    EXPECT_EQ(profile, -1);
    const LightSettings after = bench.keyboard.GetLightSettings();
    // The whole struct is compared, so a field added to LightSettings later is covered without a
    // change here.
    EXPECT_EQ(std::memcmp(&before, &after, sizeof(before)), 0);
    EXPECT_EQ(bench.keyboard.GetSystemStages().WinFlag, stagesBefore.WinFlag);
}

TEST(KeyboardConnect, ConnectFramesInChunks) {
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        SCOPED_TRACE(WayName(way));
        KeyboardBench bench(way);
        ASSERT_TRUE(bench.Open());
        bench.keyboard.InitDevice();
        const auto tables = bench.Firmware().FramesOf(CMD_READ_KEY_TABLE);
        // Three bytes for each key.
        const size_t tableBytes = sim::kSimKeyboardKeyCount * 3;
        // The division rounds up so that a partly filled last chunk counts as a frame: 30 bytes in
        // chunks of 14 would give (30 + 13) / 14 = 3.
        ASSERT_EQ(tables.size(), (tableBytes + bench.Chunk() - 1) / bench.Chunk());
        for (size_t i = 0; i < tables.size(); ++i) {
            // The chunks follow one another without a gap or an overlap, each starting where a
            // full one before it ended.
            EXPECT_EQ(tables[i].request.Offset(), i * bench.Chunk());
            EXPECT_LE(tables[i].request.Length(), bench.Chunk());
        }
        EXPECT_FALSE(bench.Firmware().FramesOf(CMD_READ_KEY_LIGHT_MAP).empty());
        // One begin and one end enclose the whole connect, however many chunks the tables take.
        EXPECT_EQ(bench.Firmware().BeginCount(), 1);
        EXPECT_EQ(bench.Firmware().EndCount(), 1);
    }
}

// A key count of 171 is over the limit. The connect gives up before it asks for the key table,
// sends no end command and leaves the key map empty.
TEST(KeyboardConnect, OverLargeKeyCountStopsWithoutEnd) {
    KeyboardBench bench(HID_INTERFACE_WIRED);
    bench.rig.keyboard.SetKeyCount(171);
    ASSERT_TRUE(bench.Open());
    bench.keyboard.InitDevice();
    EXPECT_TRUE(bench.Firmware().FramesOf(CMD_READ_KEY_TABLE).empty());
    EXPECT_EQ(bench.Firmware().EndCount(), 0);
    EXPECT_TRUE(bench.keyboard.KeyIndexMap().empty());
    // The profile is loaded and shown all the same.
    EXPECT_EQ(bench.keyboard.LoadProfile(), 1);
    // The key list comes from the loaded profile, so it has its full size even though the device's
    // table was never read.
    EXPECT_EQ(bench.keyboard.GetKeyList().size(), static_cast<size_t>(kKeyboardKeyCount));
}

// Two device objects work on the same simulated keyboard. What the first writes by cable into
// profile 0 must be what the second reads through the receiver.
TEST(KeyboardConnect, CableAndReceiverShareOneFirmware) {
    KeyboardBench cable(HID_INTERFACE_WIRED);
    ASSERT_TRUE(cable.Connect());
    cable.keyboard.SetSystemStages(0, 0, 1);  // WFlag 1
    ASSERT_EQ(cable.keyboard.WriteDeviceSettings(0, 0, 0, 0, 0), 1);
    CTavrinKeyboardDevice viaReceiver;
    viaReceiver.SetModelName(L"keyboard");
    viaReceiver.GetCommandChannel().SetReplyTimeouts(300, 500);
    // The channel is opened on the first bench's keyboard. A second bench would bring its own
    // simulated firmware, and nothing written by cable would be seen there.
    ASSERT_TRUE(cable.rig.keyboard.OpenChannel(viaReceiver.GetCommandChannel(), HID_INTERFACE_RECEIVER));
    int profile = -1;
    EXPECT_EQ(viaReceiver.ReadCurrentProfile(&profile), 1);
    EXPECT_EQ(profile, 0);
    EXPECT_EQ(viaReceiver.GetSystemStages().WFlag, 1);
    // This channel was opened by hand, so it is closed by hand while the simulated keyboard it
    // uses still exists.
    sim::SimDevice::CloseChannel(viaReceiver.GetCommandChannel());
}

TEST(KeyboardConnect, PowerReportReadOnEitherWay) {
    for (int way : {HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER}) {
        SCOPED_TRACE(WayName(way));
        KeyboardBench bench(way);
        ASSERT_TRUE(bench.Open());
        bench.keyboard.ReadPowerState();
        EXPECT_EQ(bench.Firmware().FramesOf(CMD_READ_POWER_STATE).size(), 1u);
        // The same single power frame is sent on both ways, but only the receiver has a wireless
        // link to report; by cable the state stays unlinked.
        EXPECT_EQ(bench.keyboard.IsWirelessLinked(), way == HID_INTERFACE_RECEIVER);
    }
}
