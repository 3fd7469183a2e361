/*
 * Fills and reads the vendor frame by byte position, with two-byte fields stored low byte first. A
 * request is started, given its chunk fields and data, and sealed last.
 */
#include "hid/HidReportFrame.h"

#include <cstring>

#include "base/LittleEndian.h"

void HidReportFrame::Start(HidCommand command) {
    std::memset(bytes, 0, sizeof(bytes));
    bytes[FRAME_REPORT_ID] = HID_VENDOR_REPORT_ID;
    bytes[FRAME_COMMAND] = command;
    bytes[FRAME_STATUS] = 0;
}

void HidReportFrame::SetChunk(uint8_t length, uint16_t offset) {
    bytes[FRAME_LENGTH] = length;
    PutLe16<FRAME_OFFSET_LOW>(bytes, offset);
}

// The length byte is not touched here; SetChunk writes it.
void HidReportFrame::PutData(const uint8_t* data, int length) {
    if (!data || length <= 0) return;
    if (length > HID_FRAME_MAX_DATA) length = HID_FRAME_MAX_DATA;
    std::memcpy(bytes + HID_FRAME_DATA_OFFSET, data, static_cast<size_t>(length));
}

void HidReportFrame::Seal() { PutLe16<FRAME_CHECKSUM_LOW>(bytes, HidFrameChecksum(bytes)); }

uint16_t HidReportFrame::Offset() const { return GetLe16<FRAME_OFFSET_LOW>(bytes); }

uint16_t HidReportFrame::StoredChecksum() const { return GetLe16<FRAME_CHECKSUM_LOW>(bytes); }

uint16_t HidFrameChecksum(const uint8_t* frame) {
    uint32_t sum = 0;
    // Bytes 0-2 stay out of the sum, so a sealed frame can be summed again and compared; 61 bytes
    // of 255 give 15555, so 16 bits suffice.
    for (int i = FRAME_COMMAND; i < HID_FRAME_SIZE; ++i) sum += frame[i];
    return static_cast<uint16_t>(sum & 0xFFFF);
}

uint8_t HidChunkLength(uint32_t total, uint32_t position, uint8_t chunk) {
    if (position >= total) return 0;
    const uint32_t left = total - position;
    // Total 130 in chunks of 56 gives 56, 56 and 18.
    return static_cast<uint8_t>(left < chunk ? left : chunk);
}
