/*
 * Converts between the host's light and system settings and the byte record kept on the keyboard,
 * in both directions by fixed offsets.
 */
#include "devices/keyboard/KeyboardProfileRecord.h"

#include <cstring>

namespace {

// A stage is a 16-bit word but has one byte in the record, so 0x0102 would be stored as 0x02.
uint8_t LowByte(uint16_t value) { return static_cast<uint8_t>(value & 0xFF); }

}  // namespace

void BuildKeyboardProfileRecord(uint8_t profileByte, const LightSettings& light,
                                const KeyboardSystemStages& system, KeyboardProfileRecord& record) {
    // Bytes that no field fills, such as 23 and 24, are therefore written as 0.
    std::memset(record.bytes, 0, sizeof(record.bytes));
    uint8_t* b = record.bytes;
    b[KeyboardRecordProfile] = profileByte;
    PutRecordLight(light, kKeyboardMaxLightMode, b, sizeof(record.bytes));
    b[KeyboardRecordPresetColor] = light.PresetColor;
    b[KeyboardRecordWFlag] = LowByte(system.WFlag);
    b[KeyboardRecordKey6Flag] = LowByte(system.Key6Flag);
    b[KeyboardRecordWinFlag] = LowByte(system.WinFlag);
    b[KeyboardRecordPollingRate] = LowByte(system.PollingRate);
    b[KeyboardRecordCustomGroup] = light.CustomGroup;
}

// Byte 0 is not looked at: ReadCurrentProfile already knows the profile number and passes it on
// separately.
KeyboardRecordValues ParseKeyboardProfileRecord(const KeyboardProfileRecord& record) {
    const uint8_t* b = record.bytes;
    KeyboardRecordValues values;
    values.light = ParseRecordLight(b, sizeof(record.bytes));
    values.presetColor = b[KeyboardRecordPresetColor];
    values.wFlag = b[KeyboardRecordWFlag];
    values.key6Flag = b[KeyboardRecordKey6Flag];
    values.winFlag = b[KeyboardRecordWinFlag];
    return values;
}
