#pragma once
// A device's settings writes read back as the records they carry, and the light bytes every kind's record
// holds, so a test compares what a light change wrote with the settings the device object keeps.
#include <cstdint>
#include <vector>

#include "e2e/DeviceFrames.h"
#include "profile/LightParams.h"

namespace e2e {

// The settings writes among frames, joined again: one record a write. A write starts at offset 0; only
// record 0 is the one the main window writes after a change.
std::vector<std::vector<uint8_t>> SettingsRecords(const std::vector<DeviceFrame>& frames);
// The eight light bytes a record carries for these settings: mode, brightness, speed (stored as the
// highest level less the speed index), direction, multicolour, red, green and blue.
std::vector<uint8_t> LightBytesFor(const LightParams& light);
// The light bytes of a written record; empty when the record is too short to hold them.
std::vector<uint8_t> LightBytesOf(const std::vector<uint8_t>& record);

}  // namespace e2e
