#pragma once
// The 64-byte vendor report: a request written to the device and the reply it sends back.
#include <cstdint>

#include "hid/HidCommand.h"

constexpr int HID_FRAME_SIZE = 64;
constexpr uint8_t HID_VENDOR_REPORT_ID = 0x04;
constexpr int HID_FRAME_DATA_OFFSET = 8;
constexpr int HID_FRAME_MAX_DATA = HID_FRAME_SIZE - HID_FRAME_DATA_OFFSET;  // 56
constexpr uint8_t HID_STATUS_FF = 0xFF;
constexpr uint8_t HID_STATUS_FE = 0xFE;

// Byte positions, the same in request and reply.
enum HidFrameByte : int {
    FRAME_REPORT_ID = 0,
    FRAME_CHECKSUM_LOW = 1,
    FRAME_CHECKSUM_HIGH = 2,
    FRAME_COMMAND = 3,
    FRAME_LENGTH = 4,
    FRAME_OFFSET_LOW = 5,
    FRAME_OFFSET_HIGH = 6,
    FRAME_STATUS = 7,
};

struct HidReportFrame {
    uint8_t bytes[HID_FRAME_SIZE];

    // Zeroes the frame and writes the report ID and the command; status byte 0.
    void Start(HidCommand command);
    // Byte 4 and bytes 5-6 (low byte first). The data bytes are left as they are.
    void SetChunk(uint8_t length, uint16_t offset);
    // Copies length bytes (at most 56) to byte 8 onwards; the bytes after them keep their old values.
    void PutData(const uint8_t* data, int length);
    // Writes the checksum of bytes 3-63 to bytes 1-2; called after every other byte is filled.
    void Seal();

    uint8_t Command() const { return bytes[FRAME_COMMAND]; }
    uint8_t Length() const { return bytes[FRAME_LENGTH]; }
    uint16_t Offset() const;
    uint8_t Status() const { return bytes[FRAME_STATUS]; }
    uint16_t StoredChecksum() const;
    const uint8_t* Data() const { return bytes + HID_FRAME_DATA_OFFSET; }
};
static_assert(sizeof(HidReportFrame) == HID_FRAME_SIZE, "a vendor frame is exactly 64 bytes");

// The 16-bit sum of bytes 3 to 63 of a 64-byte frame.
uint16_t HidFrameChecksum(const uint8_t* frame);

// Data bytes of the chunk at position: min(chunk, total - position); 0 past the end or for chunk 0.
uint8_t HidChunkLength(uint32_t total, uint32_t position, uint8_t chunk);
