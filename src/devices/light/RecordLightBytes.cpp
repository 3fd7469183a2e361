/*
 * Converts light settings to and from their bytes in a profile record. Both directions check the
 * record's length before touching it and turn the speed around, so a speed index from 0 to 4
 * survives a round trip.
 */
#include "devices/light/RecordLightBytes.h"

#include <algorithm>

void PutRecordLight(const LightParams& light, uint8_t maxMode, uint8_t* record, size_t size) {
    if (record == nullptr || size < kRecordLightEnd) return;
    // Byte 0 lies outside the light bytes and is left as the caller had it.
    record[RecordLightMode] = light.Mode > maxMode ? 0 : light.Mode;
    record[RecordBrightness] = light.Brightness;
    // Speed index 1 is stored as 3.
    record[RecordSpeed] = static_cast<uint8_t>(kRecordMaxLevel - light.Speed);
    record[RecordDirection] = light.Direction;
    record[RecordMultiColor] = light.MultiColor;
    record[RecordRed] = light.Red;
    record[RecordGreen] = light.Green;
    record[RecordBlue] = light.Blue;
}

LightParams ParseRecordLight(const uint8_t* record, size_t size) {
    LightParams light;
    if (record == nullptr || size < kRecordLightEnd) return light;
    light.Mode = record[RecordLightMode];
    light.Brightness = std::min(record[RecordBrightness], kRecordMaxLevel);
    const uint8_t speed = record[RecordSpeed];
    // The range test has to come before the subtraction, because a byte of 5 would otherwise wrap
    // to 255 instead of giving a small index.
    light.Speed = speed > kRecordMaxLevel ? 0 : static_cast<uint8_t>(kRecordMaxLevel - speed);
    light.Direction = record[RecordDirection];
    light.MultiColor = record[RecordMultiColor];
    light.Red = record[RecordRed];
    light.Green = record[RecordGreen];
    light.Blue = record[RecordBlue];
    return light;
}
