#pragma once
// Bytes 1-8 of an on-board profile record, the same for the keyboard and the mouse: light mode, brightness
// index, speed stored as 4 - speed index, direction, multicolour flag, red, green, blue. Each kind says up
// to which mode its firmware knows; a mode above goes to the device as 0.
#include <cstddef>
#include <cstdint>

#include "profile/LightParams.h"

enum RecordLightOffset : int {
    RecordLightMode = 1,
    RecordBrightness = 2,
    RecordSpeed = 3,  // stored as 4 - speed index
    RecordDirection = 4,
    RecordMultiColor = 5,
    RecordRed = 6,
    RecordGreen = 7,
    RecordBlue = 8,
};
constexpr uint8_t kRecordMaxLevel = 4;  // brightness and speed indexes
constexpr size_t kRecordLightEnd = RecordBlue + 1;

// Nothing is written into a record shorter than the light bytes.
void PutRecordLight(const LightParams& light, uint8_t maxMode, uint8_t* record, size_t size);
// Bounded on the way in: brightness above 4 reads 4, a speed byte above 4 gives speed index 0. A record
// shorter than the light bytes reads all zero.
LightParams ParseRecordLight(const uint8_t* record, size_t size);
