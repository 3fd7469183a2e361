// The decoding of what the simulated device received: chunk length and offset as the frame carries them,
// data cut to the chunk, selections in arrival order, chunks joined again.
#include <gtest/gtest.h>

#include <vector>

#include "e2e/DeviceFrames.h"

namespace {

// Builds frame records by hand and checks what DecodeFrames, Only, JoinedData and WithoutPolls
// make of them. Record fills the whole data area with bytes counting up from first, whatever the
// length, so the decoder has to cut it to the chunk itself. The frame is sealed after its chunk
// and data are in, and the reply is a copy whose status alone is changed.
sim::SimFrameRecord Record(int number, HidCommand command, uint8_t length, uint16_t offset, uint8_t first) {
    sim::SimFrameRecord record;
    record.number = number;
    record.port = number % 2 ? sim::SimPort::Receiver : sim::SimPort::Wired;
    record.request.Start(command);
    record.request.SetChunk(length, offset);
    std::vector<uint8_t> data(HID_FRAME_MAX_DATA);
    for (size_t i = 0; i < data.size(); ++i) data[i] = static_cast<uint8_t>(first + i);
    record.request.PutData(data.data(), HID_FRAME_MAX_DATA);
    record.request.Seal();
    record.replied = true;
    record.reply = record.request;
    record.reply.bytes[FRAME_STATUS] = 0xFE;
    return record;
}

TEST(DeviceFrames, DecodedAsTheFrameCarriesThem) {
    // The writes carry 24, 24 and 21 bytes that start at 1, 25 and 49, so together they count from
    // 1 to 69. The last offset, 0x0130, needs both offset bytes and leaves a gap after 48.
    const std::vector<sim::SimFrameRecord> records = {
        Record(0, CMD_BEGIN, 0, 0, 0),
        Record(1, CMD_WRITE_SETTINGS, 24, 0, 1),
        Record(2, CMD_LINK_CHECK, 1, 0, 0),
        Record(3, CMD_WRITE_SETTINGS, 24, 24, 25),
        Record(4, CMD_WRITE_SETTINGS, 21, 0x0130, 49),
        Record(5, CMD_END, 0, 0, 0),
    };
    const std::vector<e2e::DeviceFrame> frames = e2e::DecodeFrames(records);
    ASSERT_EQ(frames.size(), records.size());
    EXPECT_EQ(frames[1].port, sim::SimPort::Receiver);
    EXPECT_EQ(frames[4].offset, 0x0130);
    EXPECT_EQ(frames[4].length, 21);
    EXPECT_EQ(frames[4].data.size(), 21u);
    EXPECT_EQ(frames[4].data.front(), 49);
    EXPECT_EQ(frames[0].data.size(), 0u);
    EXPECT_EQ(frames[3].status, 0xFE);
    EXPECT_EQ(frames[3].replyData.size(), 24u);

    const std::vector<e2e::DeviceFrame> writes = e2e::Only(frames, {CMD_WRITE_SETTINGS});
    EXPECT_EQ(e2e::Commands(writes), (std::vector<uint8_t>(3, CMD_WRITE_SETTINGS)));
    // Joined in arrival order without filling the gap between offsets: 24 + 24 + 21 = 69.
    const std::vector<uint8_t> joined = e2e::JoinedData(writes);
    ASSERT_EQ(joined.size(), 69u);
    for (size_t i = 0; i < joined.size(); ++i) EXPECT_EQ(joined[i], i + 1) << i;
    // The link check between the first two writes is dropped, and the other frames keep their
    // order.
    EXPECT_EQ(e2e::Commands(e2e::WithoutPolls(frames)),
              (std::vector<uint8_t>{CMD_BEGIN, CMD_WRITE_SETTINGS, CMD_WRITE_SETTINGS, CMD_WRITE_SETTINGS,
                                    CMD_END}));
}

}  // namespace
