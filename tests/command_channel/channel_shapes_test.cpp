// How each operation splits into frames, wired and through the receiver.
#include <functional>

#include "ChannelFixture.h"

using sim::SimFrameRecord;
using Shape = std::vector<std::pair<int, int>>;

namespace {

// Cuts a run of total bytes into pieces of at most chunk bytes and lists each as {length, offset},
// the last one taking what is left. Chunks(378, 24, 512) gives fifteen pieces of 24 bytes, then
// {18, 872}. A total of 0 gives an empty list. The chunk must be above 0, or the loop would not
// advance.
Shape Chunks(int total, int chunk, int base) {
    Shape out;
    for (int position = 0; position < total; position += chunk) {
        // The mask holds the offset to 16 bits, the width a frame has for it. The cases below stay
        // well under that, 872 being the highest.
        out.emplace_back(std::min(chunk, total - position), (base + position) & 0xFFFF);
    }
    return out;
}

const int W = HID_INTERFACE_WIRED;
const int R = HID_INTERFACE_RECEIVER;

// One operation on one way. The expected pairs stand in the order the frames go out, and an empty
// list means that the call succeeds without sending a frame.
struct ShapeCase {
    const char* name;
    int interfaceType;
    uint8_t command;
    // Every case gets both buffers, so calls with different signatures fit one table: writes take
    // data, reads fill scratch, and the parameter a lambda does not need stays unnamed.
    std::function<HidResult(CHidCommandChannel&, const uint8_t* data, uint8_t* scratch)> run;
    Shape expected;
};

}  // namespace

// Each case opens the channel anew, runs a single operation and compares the frames that the
// firmware recorded with the expected split.
TEST_F(ChannelTest, FrameShapesPerOperation) {
    // Most long transfers split by 56 bytes on the cable and by 24 through the receiver, but shoot
    // data splits by 56 on both. Key colours start at group times 512: group 2 begins at 1024, and
    // 378 bytes make six chunks of 56 and one of 42 at 1024 + 336 = 1360. An empty macro write and
    // a light frame through the receiver both return HID_OK and send nothing.
    const std::vector<ShapeCase> cases = {
        {"begin",
         W,
         CMD_BEGIN,
         [](CHidCommandChannel& c, const uint8_t*, uint8_t*) { return c.BeginSession(); },
         {{0, 0}}},
        {"end",
         R,
         CMD_END,
         [](CHidCommandChannel& c, const uint8_t*, uint8_t*) { return c.EndSession(); },
         {{0, 0}}},
        {"host light",
         W,
         CMD_HOST_LIGHT_CONTROL,
         [](CHidCommandChannel& c, const uint8_t*, uint8_t*) { return c.EnableHostLightControl(); },
         {{0, 0}}},
        {"device info wired",
         W,
         CMD_GET_DEVICE_INFO,
         [](CHidCommandChannel& c, const uint8_t*, uint8_t*) {
             // The block is thrown away, as only the frames count here;
             // DeviceInfoArrivesWholeThroughTheReceiver checks the content.
             DeviceInfoBlock block;
             return c.ReadDeviceInfo(block);
         },
         {{34, 0}}},
        {"device info receiver",
         R,
         CMD_GET_DEVICE_INFO,
         [](CHidCommandChannel& c, const uint8_t*, uint8_t*) {
             // The 34 bytes do not fit a receiver chunk of 24, so a second frame brings the other
             // 10 from offset 24.
             DeviceInfoBlock block;
             return c.ReadDeviceInfo(block);
         },
         {{24, 0}, {10, 24}}},
        {"settings 48 at 0x80 wired",
         W,
         CMD_WRITE_SETTINGS,
         [](CHidCommandChannel& c, const uint8_t* d, uint8_t*) { return c.WriteSettings(d, 48, 0x80); },
         {{48, 0x80}}},
        {"settings 48 at 0x80 receiver",
         R,
         CMD_WRITE_SETTINGS,
         [](CHidCommandChannel& c, const uint8_t* d, uint8_t*) { return c.WriteSettings(d, 48, 0x80); },
         {{24, 0x80}, {24, 0x98}}},
        {"settings read 1 at 0",
         R,
         CMD_READ_SETTINGS,
         [](CHidCommandChannel& c, const uint8_t*, uint8_t* s) { return c.ReadSettings(s, 1, 0); },
         {{1, 0}}},
        {"shoot 100 receiver",
         R,
         CMD_WRITE_SHOOT_DATA,
         [](CHidCommandChannel& c, const uint8_t* d, uint8_t*) { return c.WriteShootData(d, 100); },
         {{56, 0}, {44, 56}}},
        {"shoot 100 wired",
         W,
         CMD_WRITE_SHOOT_DATA,
         [](CHidCommandChannel& c, const uint8_t* d, uint8_t*) { return c.WriteShootData(d, 100); },
         {{56, 0}, {44, 56}}},
        {"key colours group 2 wired",
         W,
         CMD_WRITE_KEY_COLORS,
         [](CHidCommandChannel& c, const uint8_t* d, uint8_t*) { return c.WriteKeyColors(d, 378, 2, 512); },
         {{56, 1024}, {56, 1080}, {56, 1136}, {56, 1192}, {56, 1248}, {56, 1304}, {42, 1360}}},
        {"key colours group 1 receiver", R, CMD_WRITE_KEY_COLORS,
         [](CHidCommandChannel& c, const uint8_t* d, uint8_t*) { return c.WriteKeyColors(d, 378, 1, 512); },
         Chunks(378, 24, 512)},
        {"key table read wired", W, CMD_READ_KEY_TABLE,
         [](CHidCommandChannel& c, const uint8_t*, uint8_t* s) { return c.ReadKeyTable(s); },
         Chunks(512, 56, 0)},
        {"key table write receiver", R, CMD_WRITE_KEY_TABLE,
         [](CHidCommandChannel& c, const uint8_t* d, uint8_t*) { return c.WriteKeyTable(d, 0); },
         Chunks(512, 24, 0)},
        {"key light map wired",
         W,
         CMD_READ_KEY_LIGHT_MAP,
         [](CHidCommandChannel& c, const uint8_t*, uint8_t* s) { return c.ReadKeyLightMap(s); },
         {{56, 0}, {56, 56}, {56, 112}, {2, 168}}},
        {"macros 130 wired",
         W,
         CMD_WRITE_MACROS,
         [](CHidCommandChannel& c, const uint8_t* d, uint8_t*) { return c.WriteMacroData(d, 130); },
         {{56, 0}, {56, 56}, {18, 112}}},
        {"macros 0",
         W,
         CMD_WRITE_MACROS,
         [](CHidCommandChannel& c, const uint8_t* d, uint8_t*) { return c.WriteMacroData(d, 0); },
         {}},
        {"power state",
         R,
         CMD_READ_POWER_STATE,
         [](CHidCommandChannel& c, const uint8_t*, uint8_t* s) { return c.ReadPowerState(s, 6, 0); },
         {{6, 0}}},
        {"light frame wired",
         W,
         CMD_LIGHT_FRAME,
         [](CHidCommandChannel& c, const uint8_t* d, uint8_t*) { return c.SendLightFrame(d, 126); },
         {{56, 0}, {56, 56}, {14, 112}}},
        {"light frame receiver",
         R,
         CMD_LIGHT_FRAME,
         [](CHidCommandChannel& c, const uint8_t* d, uint8_t*) { return c.SendLightFrame(d, 126); },
         {}},
        {"link check receiver",
         R,
         CMD_LINK_CHECK,
         [](CHidCommandChannel& c, const uint8_t*, uint8_t*) {
             // The link check answers yes or no, so it is turned into a HidResult to fit the
             // signature of run.
             return c.CheckReceiverLink() ? HID_OK : HID_FAILED;
         },
         {{0, 0}}},
    };
    // Both buffers are larger than the longest transfer in the table, the 512 bytes of the key
    // table, so no case needs a size of its own.
    const std::vector<uint8_t> data = Pattern(1024, 3);
    std::vector<uint8_t> scratch(1024);
    for (const ShapeCase& c : cases) {
        // Records are cleared before the channel opens, so a frame sent by opening would also be
        // counted and would break the totals below.
        firmware().ClearRecords();
        Open(c.interfaceType);
        EXPECT_EQ(c.run(channel, data.data(), scratch.data()), HID_OK) << c.name;
        // Shapes looks at one command only, so this comparison alone would not notice frames sent
        // under another command.
        EXPECT_EQ(Shapes(c.command), c.expected) << c.name;
        // The total over all commands closes that gap. For the cases with an empty list it proves
        // that nothing was sent at all.
        EXPECT_EQ(firmware().FrameCount(), static_cast<int>(c.expected.size())) << c.name;
        EXPECT_TRUE(firmware().ProtocolErrors().empty()) << c.name;  // every checksum and report ID held
        for (const SimFrameRecord& r : firmware().Frames()) {
            EXPECT_EQ(r.port, c.interfaceType == R ? sim::SimPort::Receiver : sim::SimPort::Wired) << c.name;
        }
        // The next case may use the other way, so the channel is closed here. The checks above do
        // not stop the test, which means a failing case still reaches this line.
        sim::SimVendorRig::CloseChannel(channel);
    }
}

// Writes are compared with the firmware's memory and not just read back, since a write and a read
// that share the same offset mistake would agree with each other.
TEST_F(ChannelTest, WritesLandInDeviceMemoryAndReadsComeBack) {
    Open(HID_INTERFACE_RECEIVER);
    const std::vector<uint8_t> settings = Pattern(100, 11);
    // Through the receiver, 100 bytes take four chunks of 24 and one of 4, so the test also covers
    // putting the pieces at the right offsets.
    ASSERT_EQ(channel.WriteSettings(settings.data(), 100, 0x0150), HID_OK);
    EXPECT_EQ(firmware().settings.Bytes(0x0150, 100), settings);
    std::vector<uint8_t> back(100);
    ASSERT_EQ(channel.ReadSettings(back.data(), 100, 0x0150), HID_OK);
    EXPECT_EQ(back, settings);

    // ReadKeyTable takes no length: the size set here, 312 bytes, decides how much it reads.
    ASSERT_TRUE(channel.SetKeyTableSize(3 * 104));
    const std::vector<uint8_t> table = Pattern(312, 5);
    firmware().keyTable.Set(0, table);
    // The filler makes any byte written beyond the 312 visible.
    std::vector<uint8_t> readTable(512, 0xEE);
    ASSERT_EQ(channel.ReadKeyTable(readTable.data()), HID_OK);
    EXPECT_TRUE(std::equal(table.begin(), table.end(), readTable.begin()));
    EXPECT_EQ(readTable[312], 0xEE);  // nothing past keyTableSize

    const std::vector<uint8_t> colours = Pattern(60, 9);
    // Group 3 begins at 3 * 512 = 1536, and the 60 bytes arrive as chunks of 24, 24 and 12.
    ASSERT_EQ(channel.WriteKeyColors(colours.data(), 60, 3, 512), HID_OK);
    EXPECT_EQ(firmware().keyColors.Bytes(3 * 512, 60), colours);

    const std::vector<uint8_t> power = {80, 1, 0, 1, 7, 2};
    firmware().powerReport.Set(0, power);
    uint8_t powerRead[6] = {};
    ASSERT_EQ(channel.ReadPowerState(powerRead, 6, 0), HID_OK);
    EXPECT_EQ(std::vector<uint8_t>(powerRead, powerRead + 6), power);
}

// The block comes in two chunks, 24 and 10 bytes, so its fields are right only if the second lands
// behind the first.
TEST_F(ChannelTest, DeviceInfoArrivesWholeThroughTheReceiver) {
    Open(HID_INTERFACE_RECEIVER);
    std::vector<uint8_t> raw = Pattern(34, 1);
    // Bytes 5 and 6 hold the key count and the macro area units; both travel in the first chunk.
    raw[5] = 104;
    raw[6] = 16;
    firmware().deviceInfo.Set(0, raw);
    DeviceInfoBlock block = {};
    ASSERT_EQ(channel.ReadDeviceInfo(block), HID_OK);
    EXPECT_EQ(block.KeyCount(), 104);
    EXPECT_EQ(block.MacroAreaUnits(), 16);
    // The value is made of bytes 32 and 33, low byte first, which come with the second chunk.
    EXPECT_EQ(block.value, raw[32] | (raw[33] << 8));
    EXPECT_EQ(std::vector<uint8_t>(block.bytes, block.bytes + 32),
              std::vector<uint8_t>(raw.begin(), raw.begin() + 32));
}

// 60 bytes on the cable make chunks of 56 and 4. The second frame still holds the first one's data
// behind its 4 new bytes, and its checksum has to include them.
TEST_F(ChannelTest, ShortLastChunkCarriesTheEarlierTailUnderItsChecksum) {
    Open(HID_INTERFACE_WIRED);
    const std::vector<uint8_t> data = Pattern(60, 21);
    ASSERT_EQ(channel.WriteSettings(data.data(), 60, 0), HID_OK);
    const std::vector<SimFrameRecord> frames = firmware().FramesOf(CMD_WRITE_SETTINGS);
    // The test must stop here on a wrong count, because frames[1] is read next.
    ASSERT_EQ(frames.size(), 2u);
    const HidReportFrame& last = frames[1].request;
    EXPECT_EQ(last.Length(), 4);
    // Data starts at byte 8, so the new bytes fill 8 to 11 and everything from 12 on must equal
    // the first frame.
    for (int i = 8 + 4; i < HID_FRAME_SIZE; ++i) EXPECT_EQ(last.bytes[i], frames[0].request.bytes[i]) << i;
    EXPECT_EQ(last.StoredChecksum(), HidFrameChecksum(last.bytes));
    EXPECT_TRUE(firmware().ProtocolErrors().empty());
    EXPECT_EQ(firmware().settings.Bytes(0, 60), data);
    // The firmware stores only the announced 4 bytes; the leftover tail does not reach memory
    // behind the 60.
    EXPECT_EQ(firmware().settings.Bytes(60, 4), std::vector<uint8_t>(4, 0));
}
