/*
 * Turns the simulated firmware's raw frame records into DeviceFrame values that tests can filter,
 * compare and print. DecodeFrame does the decoding for one record; DecodeFrames and FrameWatch
 * both go through it. The selections take a decoded list and return a new one in the same order,
 * so they can be nested, and Commands or JoinedData then reduce the result to plain bytes for an
 * equality check. The stream operators give the text a failed assertion shows.
 */
#include "e2e/DeviceFrames.h"

#include "hid/HidCommand.h"

#include <algorithm>
#include <cstdio>

namespace e2e {

namespace {

// The length byte comes from the frame itself and may claim more than a frame carries, so it is
// capped before the copy: a length of 200 yields HID_FRAME_MAX_DATA bytes, a length of 0 an empty
// vector.
std::vector<uint8_t> DataOf(const HidReportFrame& frame, uint8_t length) {
    const int n = std::min<int>(length, HID_FRAME_MAX_DATA);
    return std::vector<uint8_t>(frame.Data(), frame.Data() + n);
}

bool Listed(uint8_t command, std::initializer_list<uint8_t> commands) {
    return std::find(commands.begin(), commands.end(), command) != commands.end();
}

}  // namespace

DeviceFrame DecodeFrame(const sim::SimFrameRecord& record) {
    DeviceFrame frame;
    frame.number = record.number;
    frame.port = record.port;
    frame.command = record.request.Command();
    frame.length = record.request.Length();
    frame.offset = record.request.Offset();
    frame.data = DataOf(record.request, frame.length);
    frame.dropped = record.dropped;
    frame.replied = record.replied;
    // Without a reply, status stays 0 and replyData empty, so check replied before reading a
    // status of 0 as an answer. The reply's data is cut by the request's length, not by a length
    // of its own.
    if (record.replied) {
        frame.status = record.reply.Status();
        frame.replyData = DataOf(record.reply, frame.length);
    }
    return frame;
}

std::vector<DeviceFrame> DecodeFrames(const std::vector<sim::SimFrameRecord>& records) {
    std::vector<DeviceFrame> frames;
    frames.reserve(records.size());
    for (const sim::SimFrameRecord& record : records) frames.push_back(DecodeFrame(record));
    return frames;
}

std::vector<DeviceFrame> Only(const std::vector<DeviceFrame>& frames,
                              std::initializer_list<uint8_t> commands) {
    std::vector<DeviceFrame> out;
    for (const DeviceFrame& frame : frames) {
        if (Listed(frame.command, commands)) out.push_back(frame);
    }
    return out;
}

std::vector<DeviceFrame> ProfileNumberReads(const std::vector<DeviceFrame>& frames) {
    std::vector<DeviceFrame> reads;
    // Both conditions count: a longer settings read that starts at offset 0 is not a read of the
    // profile number.
    for (const DeviceFrame& frame : Only(frames, {CMD_READ_SETTINGS}))
        if (frame.offset == 0 && frame.length == 1) reads.push_back(frame);
    return reads;
}

// Only the starting offset is compared. A read at 0 that runs over address 4 does not count as a
// read at 4.
bool HasSettingsReadAt(const std::vector<DeviceFrame>& frames, int offset) {
    for (const DeviceFrame& frame : Only(frames, {CMD_READ_SETTINGS}))
        if (frame.offset == offset) return true;
    return false;
}

std::vector<DeviceFrame> Without(const std::vector<DeviceFrame>& frames,
                                 std::initializer_list<uint8_t> commands) {
    std::vector<DeviceFrame> out;
    for (const DeviceFrame& frame : frames) {
        if (!Listed(frame.command, commands)) out.push_back(frame);
    }
    return out;
}

std::vector<uint8_t> Commands(const std::vector<DeviceFrame>& frames) {
    std::vector<uint8_t> out;
    for (const DeviceFrame& frame : frames) out.push_back(frame.command);
    return out;
}

// Chunks are joined in list order and their offsets are ignored, so pass frames of one command,
// usually through Only.
std::vector<uint8_t> JoinedData(const std::vector<DeviceFrame>& frames) {
    std::vector<uint8_t> out;
    for (const DeviceFrame& frame : frames) out.insert(out.end(), frame.data.begin(), frame.data.end());
    return out;
}

std::vector<DeviceFrame> FrameWatch::Frames() const {
    std::vector<DeviceFrame> out;
    for (const sim::SimFrameRecord& record : m_firmware.Frames()) {
        // Numbers are compared with a count, which fits numbering from 0: after five frames the
        // mark is 5 and the next frame is number 5.
        if (record.number >= m_mark) out.push_back(DecodeFrame(record));
    }
    return out;
}

// Moves the mark only; the firmware's record keeps its older frames for other watches.
void FrameWatch::Reset() { m_mark = m_firmware.FrameCount(); }

std::ostream& operator<<(std::ostream& os, const DeviceFrame& frame) {
    char head[96];
    std::snprintf(head, sizeof head, "#%d %s cmd 0x%02X len %u at %u", frame.number,
                  frame.port == sim::SimPort::Wired ? "wired" : "receiver", frame.command, frame.length,
                  frame.offset);
    os << head;
    if (frame.dropped) os << " dropped";
    if (frame.replied) {
        // The head buffer is reused for each piece, so it must be written to the stream before the
        // next snprintf.
        std::snprintf(head, sizeof head, " status 0x%02X", frame.status);
        os << head;
    }
    if (!frame.data.empty()) {
        os << " data";
        for (uint8_t byte : frame.data) {
            std::snprintf(head, sizeof head, " %02X", byte);
            os << head;
        }
    }
    return os;
}

std::ostream& operator<<(std::ostream& os, const std::vector<DeviceFrame>& frames) {
    os << "{" << frames.size() << " frames";
    for (const DeviceFrame& frame : frames) os << "\n  " << frame;
    return os << "}";
}

}  // namespace e2e
