// The pad's settings record: read once at connect and on every sync, written with the bytes the host never
// sets kept as the pad gave them, and its light frames.
#include "PadTestSupport.h"

#include "hid/HidCommandChannel.h"

using namespace padtest;

namespace {

// Gives the bytes of the last settings write the firmware recorded, or an empty vector when there
// was none. Callers assert the size before they index into it, so a missing write fails the test
// instead of reading past the end.
std::vector<uint8_t> WrittenRecord(sim::SimFirmware& firmware) {
    const std::vector<sim::SimFrameRecord> writes = firmware.FramesOf(CMD_WRITE_SETTINGS);
    if (writes.empty()) return {};
    const sim::SimFrameRecord& last = writes.back();
    return std::vector<uint8_t>(last.request.Data(), last.request.Data() + last.request.Length());
}

// The profile numbers OwnerProc was told, in order of arrival. A window procedure is a plain
// function and can capture nothing, so the list lives at file level and the test that uses it
// clears it first.
std::vector<int> g_told;

LRESULT CALLBACK OwnerProc(HWND hwnd, UINT msg, WPARAM w, LPARAM l) {
    if (msg == kDeviceProfileIndexMessage) g_told.push_back(static_cast<int>(w));
    return DefWindowProcW(hwnd, msg, w, l);
}

}  // namespace

TEST(PadRecord, ConnectReadsTheDeviceInfoThenTheProfileByteAndItsRecord) {
    PadBench bench;
    ASSERT_TRUE(bench.Connect());
    std::vector<uint8_t> commands;
    // Only the command bytes are compared, so the order of the whole connect is fixed: the device
    // info is read between begin and end, and the settings are read after the end, outside that
    // bracket.
    for (const sim::SimFrameRecord& r : bench.Firmware().Frames()) commands.push_back(r.request.Command());
    const std::vector<uint8_t> want = {CMD_BEGIN,         CMD_GET_DEVICE_INFO, CMD_GET_DEVICE_INFO, CMD_END,
                                       CMD_READ_SETTINGS, CMD_READ_SETTINGS,   CMD_READ_SETTINGS};
    EXPECT_EQ(commands, want);
    // Each shape is a length and an address. One byte at 0 gives the profile number; the record
    // then takes 24 + 2 = 26 bytes, the second chunk starting at 24 where the first one stopped.
    EXPECT_EQ(bench.ShapesOf(CMD_READ_SETTINGS), (Shapes{{1, 0}, {24, 0}, {2, 24}}));
    EXPECT_TRUE(bench.Firmware().ProtocolErrors().empty());
}

// Frames of 15 zones, 3 bytes each, in two chunks of the cable's 24-byte frames.
TEST(PadRecord, TheLightOutputSendsFifteenZonesAsTwentyFourAndTwentyOneBytes) {
    PadBench bench;
    ASSERT_TRUE(bench.Connect());
    // The first channel differs per zone, so a zone sent in the wrong place shows. The largest
    // value is 14 * 10 = 140, which still fits a byte.
    for (int z = 0; z < sim::kSimPadZoneCount; ++z)
        bench.pad.SetZoneColor(z, MakeZoneWord(static_cast<uint8_t>(z * 10), 200, 100, 255));
    bench.pad.OutputLightFrame();
    EXPECT_EQ(bench.ShapesOf(CMD_LIGHT_FRAME), (Shapes{{24, 0}, {21, 24}}));
    // Zone 14 is the last one, so it is only right when the whole frame came through. Its colour
    // passes through the level given as the word's last argument, here 255.
    const std::array<uint8_t, 3> last = bench.rig.pad.ZoneColor(14);
    EXPECT_EQ(last[0], ScaleByLevel(140, 255));
    EXPECT_EQ(last[1], ScaleByLevel(200, 255));
}

// The pad on profile 2: the record is read at 2 x 25; a write still goes to address 0 with the profile
// number as byte 0, the speed in the device's form and the pad's own bytes as it gave them.
TEST(PadRecord, ASyncOnProfileTwoReadsAtFiftyAndTheWriteGoesToZero) {
    PadBench bench;
    ASSERT_TRUE(bench.Connect());
    bench.Apply(Light(3, 1));
    bench.rig.pad.SetCurrentProfile(2);
    // Drops the frames of the connect, so the shapes below are those of this one read.
    bench.Firmware().ClearRecords();
    int profile = -1;
    EXPECT_EQ(bench.pad.ReadCurrentProfile(profile), HID_OK);
    EXPECT_EQ(profile, 2);
    // Profile 2 starts at 2 * 25 = 50, and the second chunk follows at 50 + 24 = 74.
    EXPECT_EQ(bench.ShapesOf(CMD_READ_SETTINGS), (Shapes{{1, 0}, {24, 50}, {2, 74}}));
    const std::vector<uint8_t> device = bench.rig.pad.PadRecord(2);
    EXPECT_EQ(bench.pad.GetDeviceRecord()[0], 2);

    bench.Firmware().ClearRecords();
    EXPECT_EQ(bench.pad.WriteDeviceSettings(0, 0, 0, 0, 0), 1);
    // Only 21 of the 26 bytes read go back, in a single frame.
    EXPECT_EQ(bench.ShapesOf(CMD_WRITE_SETTINGS), (Shapes{{21, 0}}));
    const std::vector<uint8_t> written = WrittenRecord(bench.Firmware());
    ASSERT_EQ(written.size(), 21u);
    EXPECT_EQ(written[0], 2);
    EXPECT_EQ(written[1], device[1]) << "the record read holds the pad's mode until the profile applies";
    EXPECT_EQ(written[3], device[3]) << "the speed goes back in the device's form";
    EXPECT_EQ(written[4], device[4]);
    // Bytes 9 to 20 are the ones the host never sets. Bytes 5 to 8 are left out here because they
    // belong to the light; the next test checks them.
    for (int i = 9; i < 21; ++i) EXPECT_EQ(written[i], device[i]) << i;
}

// Connects on profile 0, applies a light and checks the first nine bytes of the write. Byte 0 and
// byte 4 must still be the pad's own, while the others come from the light.
TEST(PadRecord, TheProfilesLightGoesIntoTheRecordWithTheSpeedTurned) {
    PadBench bench;
    ASSERT_TRUE(bench.Connect());
    const std::vector<uint8_t> device = bench.rig.pad.PadRecord(0);
    LightSettings light = Light(7, 3, 2, 1, 1);
    light.Red = 0x11;
    light.Green = 0x22;
    light.Blue = 0x33;
    bench.Apply(light);
    EXPECT_EQ(bench.pad.GetRecordLight().mode, 7);
    EXPECT_EQ(bench.pad.GetRecordLight().speed, 3);
    ASSERT_EQ(bench.pad.WriteDeviceSettings(0, 0, 0, 0, 0), 1);
    const std::vector<uint8_t> written = WrittenRecord(bench.Firmware());
    ASSERT_EQ(written.size(), 21u);
    const std::vector<uint8_t> head(written.begin(), written.begin() + 9);
    // Speed index 3 is written as 4 - 3 = 1 in byte 3. Mode 7 is byte 1, and the three colour
    // bytes close the head at 6 to 8.
    EXPECT_EQ(head, (std::vector<uint8_t>{device[0], 7, 2, 1, device[4], 1, 0x11, 0x22, 0x33}));
}

// A sync whose reads fail keeps the record as it was and says why.
TEST(PadRecord, AFailedReadKeepsTheRecord) {
    struct Case {
        const char* name;
        int frame;  // the read that fails, counted from the sync's first frame
    };
    const Case cases[] = {{"profile byte", 0}, {"record", 1}, {"record's second chunk", 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PadBench bench;
        ASSERT_TRUE(bench.Connect());
        bench.Apply(Light(2, 4));
        const DeviceRecord before = bench.pad.GetDeviceRecord();
        // Moves the pad to another profile, so a record taken over even in part would differ from
        // the one kept.
        bench.rig.pad.SetCurrentProfile(3);
        // The fault is armed by absolute frame number. The count so far is the number of the
        // sync's first frame, so adding 0, 1 or 2 hits the profile byte, the first chunk or the
        // second chunk.
        const int first = bench.Firmware().FrameCount();
        bench.rig.pad.device.ArmFault({sim::SimFaultKind::StatusFF, CMD_READ_SETTINGS, first + c.frame});
        int profile = -1;
        EXPECT_NE(bench.pad.ReadCurrentProfile(profile), HID_OK);
        EXPECT_EQ(bench.pad.GetDeviceRecord(), before);
        // The caller gets the number from the kept record, not the -1 it passed in and not the
        // pad's new 3.
        EXPECT_EQ(profile, before[0]);
        EXPECT_EQ(bench.pad.GetRecordLight().mode, 2);
        EXPECT_EQ(bench.pad.GetRecordLight().speed, 4);
    }
}

TEST(PadRecord, AClosedChannelReadsNothingAndKeepsTheRecord) {
    PadBench bench;
    ASSERT_TRUE(bench.Connect());
    const DeviceRecord before = bench.pad.GetDeviceRecord();
    sim::SimDevice::CloseChannel(bench.pad.GetCommandChannel());
    bench.Firmware().ClearRecords();
    int profile = -1;
    EXPECT_NE(bench.pad.ReadCurrentProfile(profile), HID_OK);
    EXPECT_EQ(bench.pad.GetDeviceRecord(), before);
    // The failure comes before anything is sent, so the firmware sees no frame at all.
    EXPECT_EQ(bench.Firmware().FrameCount(), 0);
}

// The record's speed byte is the device's form, 4 - index; a byte above 4 gives index 0.
TEST(PadRecord, TheSpeedByteReadIsTurnedAndBounded) {
    struct Case {
        uint8_t byte;
        uint8_t index;
    };
    // Byte 1 gives 4 - 1 = 3 and byte 0 gives 4. For 7 and 0xFF the subtraction would go below
    // zero, so they are held at index 0.
    for (const Case& c : {Case{1, 3}, Case{4, 0}, Case{0, 4}, Case{7, 0}, Case{0xFF, 0}}) {
        SCOPED_TRACE(int(c.byte));
        PadBench bench;
        std::vector<uint8_t> record = sim::SimPadFactoryRecord(0);
        record[1] = 6;
        record[3] = c.byte;
        bench.rig.pad.SetRecord(0, record);
        ASSERT_TRUE(bench.Open());
        int profile = -1;
        ASSERT_EQ(bench.pad.ReadCurrentProfile(profile), HID_OK);
        EXPECT_EQ(bench.pad.GetRecordLight().mode, 6);
        EXPECT_EQ(bench.pad.GetRecordLight().speed, c.index);
    }
}

// Makes each of the three steps of a write fail in turn. Success is 1, so the status of the
// refused step must come back unchanged for a caller to tell the two apart.
TEST(PadRecord, ARefusedStepFailsTheWriteWithItsResult) {
    for (uint8_t command : {CMD_BEGIN, CMD_WRITE_SETTINGS, CMD_END}) {
        SCOPED_TRACE(int(command));
        PadBench bench;
        ASSERT_TRUE(bench.Connect());
        bench.rig.pad.device.ArmFault({sim::SimFaultKind::StatusFF, command});
        EXPECT_EQ(bench.pad.WriteDeviceSettings(0, 0, 0, 0, 0), HID_REPLY_STATUS_FF);
    }
    // This bench was never opened, so the write has to fail without a frame.
    PadBench closed;
    EXPECT_NE(closed.pad.WriteDeviceSettings(0, 0, 0, 0, 0), 1);
    EXPECT_EQ(closed.Firmware().FrameCount(), 0);
}

// The owner window hears of the profile the sync read.
TEST(PadRecord, ASyncTellsTheOwnerTheProfileNumber) {
    g_told.clear();
    WNDCLASSW wc = {};
    wc.lpfnWndProc = &OwnerProc;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.lpszClassName = L"PadSyncOwner";
    RegisterClassW(&wc);
    // A message-only window: it is never shown but still has a procedure that receives what is
    // sent to it.
    HWND owner =
        CreateWindowW(L"PadSyncOwner", L"", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, wc.hInstance, nullptr);
    ASSERT_NE(owner, nullptr);
    PadBench bench;
    ASSERT_TRUE(bench.Connect());
    // The owner is set after the connect, so the profile read during the connect is not in the
    // list and exactly one number is expected.
    bench.pad.SetOwnerWindow(owner);
    bench.rig.pad.SetCurrentProfile(4);
    bench.pad.SyncFromDevice();
    // No message loop runs in between, so the notice must have reached OwnerProc before
    // SyncFromDevice returns.
    EXPECT_EQ(g_told, (std::vector<int>{4}));
    DestroyWindow(owner);
}
