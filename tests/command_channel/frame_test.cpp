/*
 * Checks the byte layout that the channel and the simulated firmware share, without a device or a
 * channel. Frames are built step by step and compared byte by byte, with old content left in them
 * on purpose to show what is cleared, what stays and what the checksum covers. The chunk lengths,
 * the log line, the device info block and the little-endian helpers are tested on plain buffers.
 * Several inputs have bytes that follow from their index, so a misplaced byte shows at once.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "base/LittleEndian.h"
#include "hid/DeviceInfoBlock.h"
#include "hid/HidFrameLog.h"
#include "hid/HidReportFrame.h"

TEST(HidReportFrame, BeginFrameHasChecksumOne) {
    HidReportFrame frame;
    // Old content is put in first to prove that Start clears the frame; otherwise the zero check
    // at the end would mean little.
    std::memset(frame.bytes, 0x5A, sizeof(frame.bytes));
    frame.Start(CMD_BEGIN);
    frame.Seal();
    EXPECT_EQ(frame.bytes[0], 0x04);
    // The rest of the summed bytes are 0, so the checksum equals the command. It is stored low
    // byte first in bytes 1 and 2.
    EXPECT_EQ(frame.bytes[1], 0x01);
    EXPECT_EQ(frame.bytes[2], 0x00);
    EXPECT_EQ(frame.bytes[3], CMD_BEGIN);
    for (int i = 4; i < HID_FRAME_SIZE; ++i) EXPECT_EQ(frame.bytes[i], 0) << i;
}

TEST(HidReportFrame, ChecksumIsSixteenBitsOfBytesThreeToSixtyThree) {
    HidReportFrame frame;
    // All bits set gives the largest sum possible, 15555, so a 16-bit checksum cannot overflow.
    std::memset(frame.bytes, 0xFF, sizeof(frame.bytes));
    frame.Seal();
    EXPECT_EQ(frame.StoredChecksum(), 61 * 255);  // 0x3CC3: both bytes used, report ID not counted
    EXPECT_EQ(frame.bytes[1], 0xC3);
    EXPECT_EQ(frame.bytes[2], 0x3C);
}

TEST(HidReportFrame, ShortChunkKeepsEarlierTailAndChecksumCoversIt) {
    uint8_t data[60];
    for (int i = 0; i < 60; ++i) data[i] = static_cast<uint8_t>(i + 1);
    HidReportFrame frame;
    frame.Start(CMD_WRITE_SETTINGS);
    frame.SetChunk(56, 0x0080);
    frame.PutData(data, 56);
    frame.Seal();
    // The frame is reused without another Start, which would clear the tail. The offset moves on
    // by the 56 bytes sent: 0x80 + 56 = 0xB8.
    frame.SetChunk(4, 0x00B8);
    frame.PutData(data + 56, 4);
    frame.Seal();
    EXPECT_EQ(frame.Length(), 4);
    EXPECT_EQ(frame.Offset(), 0x00B8);
    EXPECT_EQ(frame.bytes[5], 0xB8);
    EXPECT_EQ(frame.bytes[6], 0x00);
    // Each data byte is its index plus 1, so the second chunk starts with 57, while byte 12 keeps
    // the 5 of the first chunk.
    EXPECT_EQ(frame.bytes[8], 57);
    EXPECT_EQ(frame.bytes[12], 5);  // first chunk's byte left behind
    EXPECT_EQ(frame.bytes[63], 56);
    // Command, length and the low offset byte are added by hand; the high offset byte is 0 here.
    uint32_t sum = CMD_WRITE_SETTINGS + 4 + 0xB8;
    for (int i = 8; i < 64; ++i) sum += frame.bytes[i];
    EXPECT_EQ(frame.StoredChecksum(), sum);
}

// The result is the smaller of chunk and what remains: 34 bytes at position 24 leave 10. A
// finished transfer, an empty one and a chunk of 0 all give 0.
TEST(HidReportFrame, ChunkLengths) {
    struct Case {
        uint32_t total, position;
        uint8_t chunk, expected;
    } cases[] = {{34, 0, 56, 34}, {34, 0, 24, 24}, {34, 24, 24, 10}, {100, 56, 56, 44},
                 {48, 48, 24, 0}, {0, 0, 56, 0},   {5, 0, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(HidChunkLength(c.total, c.position, c.chunk), c.expected) << c.total << "/" << c.position;
    }
}

// The gaps differ: three spaces between the groups of the first 16 bytes, two from there on.
TEST(HidFrameLog, LineGroupsBytesInFours) {
    uint8_t bytes[32];
    for (int i = 0; i < 32; ++i) bytes[i] = static_cast<uint8_t>(i * 8 + 1);
    EXPECT_EQ(FormatFrameLogLine(bytes),
              L"01 09 11 19   21 29 31 39   41 49 51 59   61 69 71 79  81 89 91 99  a1 a9 b1 b9  "
              L"c1 c9 d1 d9  e1 e9 f1 f9");
}

TEST(DeviceInfoBlock, ValueIsLowByteFirstAndRoundTrips) {
    uint8_t raw[DEVICE_INFO_SIZE];
    // Each byte shows its index, so 0xA5 must come from byte 5, and bytes 32 and 33 (0xC0, 0xC1)
    // give the value 0xC1C0.
    for (int i = 0; i < DEVICE_INFO_SIZE; ++i) raw[i] = static_cast<uint8_t>(0xA0 + i);
    DeviceInfoBlock block;
    DeviceInfoFromBytes(block, raw);
    EXPECT_EQ(block.KeyCount(), 0xA5);
    EXPECT_EQ(block.MacroAreaUnits(), 0xA6);
    EXPECT_EQ(block.value, 0xC1C0);
    uint8_t back[DEVICE_INFO_SIZE] = {};
    DeviceInfoToBytes(block, back);
    EXPECT_EQ(std::memcmp(raw, back, sizeof(raw)), 0);
}

TEST(LittleEndian, FixedRecordsPutAndGetLowByteFirst) {
    uint8_t record[8] = {};
    // The odd offsets show that no alignment is needed, and bytes 0 and 7 must stay 0.
    PutLe16<1>(record, 0x1234);
    PutLe32<3>(record, 0xA1B2C3D4u);
    const uint8_t expected[8] = {0x00, 0x34, 0x12, 0xD4, 0xC3, 0xB2, 0xA1, 0x00};
    EXPECT_EQ(std::memcmp(record, expected, sizeof(record)), 0);
    EXPECT_EQ(GetLe16<1>(record), 0x1234);
    EXPECT_EQ(GetLe32<3>(record), 0xA1B2C3D4u);
    // Reads the upper half of the 32-bit number, bytes 5 and 6.
    EXPECT_EQ(GetLe16<5>(record), 0xA1B2);
}

// A field fits if offset plus width is at most 6. The huge offsets guard against a sum that wraps:
// SIZE_MAX + 2 becomes 1 and would seem to fit.
TEST(LittleEndian, RunTimeOffsetsStayInsideTheBuffer) {
    struct Case {
        size_t offset;
        int width;
        bool fits;
    } cases[] = {{0, 2, true},         {4, 2, true}, {5, 2, false}, {6, 2, false},
                 {SIZE_MAX, 2, false}, {2, 4, true}, {3, 4, false}, {SIZE_MAX - 1, 4, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.offset << "/" << c.width);
        // A buffer of 6 bytes inside 8: the last two must never be touched.
        uint8_t bytes[8] = {1, 2, 3, 4, 5, 6, 7, 8};
        const std::vector<uint8_t> before(bytes, bytes + 8);
        bool put = false;
        bool read = false;
        // The start value is neither 0 nor a written number, so a failed read must be seen to set
        // the result to 0.
        uint32_t value = 99;
        if (c.width == 2) {
            put = PutLe16(bytes, 6, c.offset, 0xBEEF);
            uint16_t value16 = 99;
            read = GetLe16(bytes, 6, c.offset, value16);
            value = value16;
        } else {
            put = PutLe32(bytes, 6, c.offset, 0xDEADBEEFu);
            read = GetLe32(bytes, 6, c.offset, value);
        }
        EXPECT_EQ(put, c.fits);
        EXPECT_EQ(read, c.fits);
        const uint32_t written = c.width == 2 ? 0xBEEFu : 0xDEADBEEFu;
        EXPECT_EQ(value, c.fits ? written : 0u);
        EXPECT_EQ(bytes[6], 7);
        EXPECT_EQ(bytes[7], 8);
        if (!c.fits) {
            EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 8), before);
        }
    }
    uint16_t value = 1;
    EXPECT_FALSE(GetLe16(nullptr, 6, 0, value));
    EXPECT_FALSE(PutLe16(nullptr, 6, 0, 1));
}
