#pragma once
// The keyboard's on-board profile record: the current profile number at settings address 0 and the
// record of profile p as 26 bytes at 25 x p, so that byte 25 of record p is byte 0 of record p + 1. Built
// and parsed byte by byte; bytes 1-8 are the light bytes every record shares.
#include <cstddef>
#include <cstdint>

#include "devices/light/RecordLightBytes.h"
#include "profile/KeyboardSystemStages.h"
#include "profile/LightSettings.h"

constexpr size_t kKeyboardRecordSize = 26;
constexpr size_t kKeyboardRecordStride = 25;
constexpr uint8_t kKeyboardMaxLightMode = 28;  // the firmware knows modes 0-28

enum KeyboardRecordOffset : int {
    KeyboardRecordProfile = 0,
    KeyboardRecordPresetColor = 18,
    KeyboardRecordWFlag = 19,
    KeyboardRecordKey6Flag = 20,
    KeyboardRecordWinFlag = 21,
    KeyboardRecordPollingRate = 22,
    KeyboardRecordCustomGroup = 25,
};

struct KeyboardProfileRecord {
    uint8_t bytes[kKeyboardRecordSize];
};
static_assert(sizeof(KeyboardProfileRecord) == kKeyboardRecordSize, "a keyboard record is 26 bytes");
static_assert(KeyboardRecordCustomGroup == static_cast<int>(kKeyboardRecordStride),
              "the last byte of a record is the first of the next");
static_assert(kRecordLightEnd <= KeyboardRecordPresetColor, "the light bytes come first");

// The settings address of profile p's record.
constexpr uint16_t KeyboardRecordAddress(int profile) {
    return static_cast<uint16_t>(profile * static_cast<int>(kKeyboardRecordStride));
}

// Zeroes the record and fills it.
void BuildKeyboardProfileRecord(uint8_t profileByte, const LightSettings& light,
                                const KeyboardSystemStages& system, KeyboardProfileRecord& record);

// What the host takes from a record it read: the light values (bounded as RecordLightBytes.h says) with
// the preset colour, and the three flags. The polling rate and the custom group are not read back.
struct KeyboardRecordValues {
    LightParams light;
    uint8_t presetColor = 0;
    uint8_t wFlag = 0;
    uint8_t key6Flag = 0;
    uint8_t winFlag = 0;
};
KeyboardRecordValues ParseKeyboardProfileRecord(const KeyboardProfileRecord& record);
