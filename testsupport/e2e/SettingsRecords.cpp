/*
 * Captured frames become whole records here, and the expected and the written light bytes come out
 * in the same order, so a test can compare the two vectors directly.
 */
#include "e2e/SettingsRecords.h"

#include "devices/light/RecordLightBytes.h"
#include "hid/HidCommand.h"

namespace e2e {

std::vector<std::vector<uint8_t>> SettingsRecords(const std::vector<DeviceFrame>& frames) {
    std::vector<std::vector<uint8_t>> records;
    std::vector<DeviceFrame> current;
    for (const DeviceFrame& frame : Only(frames, {CMD_WRITE_SETTINGS})) {
        // A new start closes the record before it: offsets 0, 32, 0 give two records, the first
        // joined from two frames.
        if (frame.offset == 0 && !current.empty()) {
            records.push_back(JoinedData(current));
            current.clear();
        }
        current.push_back(frame);
    }
    if (!current.empty()) records.push_back(JoinedData(current));
    return records;
}

std::vector<uint8_t> LightBytesFor(const LightParams& light) {
    return {light.Mode,      light.Brightness, static_cast<uint8_t>(kRecordMaxLevel - light.Speed),
            light.Direction, light.MultiColor, light.Red,
            light.Green,     light.Blue};
}

std::vector<uint8_t> LightBytesOf(const std::vector<uint8_t>& record) {
    // The end is one past the last light byte, so a record of exactly that size is long enough.
    if (record.size() < kRecordLightEnd) return {};
    return std::vector<uint8_t>(record.begin() + RecordLightMode, record.begin() + kRecordLightEnd);
}

}  // namespace e2e
