#pragma once
// The vendor frames a simulated device received, decoded for assertions: command, way, chunk length and
// offset, the data written and the data replied. A FrameWatch marks a point in the firmware's record so a
// test reads only what one action sent.
//
//   e2e::FrameWatch watch(app.Firmware());
//   app.DragSlider(L"DPI_slider_2", 40);
//   auto writes = e2e::Only(watch.Frames(), {CMD_BEGIN, CMD_WRITE_SETTINGS, CMD_END});
//   EXPECT_EQ(e2e::Commands(writes), (std::vector<uint8_t>{CMD_BEGIN, CMD_WRITE_SETTINGS, CMD_END}));
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "sim/SimFirmware.h"

namespace e2e {

struct DeviceFrame {
    int number = 0;  // in the firmware's record
    sim::SimPort port = sim::SimPort::Wired;
    uint8_t command = 0;
    uint8_t length = 0;         // byte 4
    uint16_t offset = 0;        // bytes 5-6
    std::vector<uint8_t> data;  // the request's data bytes, `length` of them (at most 56)
    bool dropped = false;       // the firmware found it malformed and ignored it
    bool replied = false;
    uint8_t status = 0;              // the reply's status byte
    std::vector<uint8_t> replyData;  // the reply's data bytes, `length` of them
};

DeviceFrame DecodeFrame(const sim::SimFrameRecord& record);
std::vector<DeviceFrame> DecodeFrames(const std::vector<sim::SimFrameRecord>& records);

// Selections, each in arrival order.
std::vector<DeviceFrame> Only(const std::vector<DeviceFrame>& frames,
                              std::initializer_list<uint8_t> commands);
// The reads of the current profile's number (one byte at address 0) among frames.
std::vector<DeviceFrame> ProfileNumberReads(const std::vector<DeviceFrame>& frames);
// Whether a settings read at this address is among frames.
bool HasSettingsReadAt(const std::vector<DeviceFrame>& frames, int offset);
std::vector<DeviceFrame> Without(const std::vector<DeviceFrame>& frames,
                                 std::initializer_list<uint8_t> commands);
std::vector<uint8_t> Commands(const std::vector<DeviceFrame>& frames);
// The data of the frames one after another: a write cut into chunks, whole again.
std::vector<uint8_t> JoinedData(const std::vector<DeviceFrame>& frames);

// The device's own polls (link checks and power reads), which timers send at any moment.
inline std::vector<DeviceFrame> WithoutPolls(const std::vector<DeviceFrame>& frames) {
    return Without(frames, {CMD_LINK_CHECK, CMD_READ_POWER_STATE});
}

class FrameWatch {
public:
    explicit FrameWatch(const sim::SimFirmware& firmware) : m_firmware(firmware) { Reset(); }
    // Frames received since the watch was made or last reset.
    std::vector<DeviceFrame> Frames() const;
    void Reset();

private:
    const sim::SimFirmware& m_firmware;
    int m_mark = 0;
};

std::ostream& operator<<(std::ostream& os, const DeviceFrame& frame);
std::ostream& operator<<(std::ostream& os, const std::vector<DeviceFrame>& frames);

}  // namespace e2e
