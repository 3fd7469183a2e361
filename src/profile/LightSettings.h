#pragma once
// One device's light settings as the profile's "LightInfo", the device object and the lighting panel share
// them.
#include <cstdint>

#pragma pack(push, 1)
struct LightSettings {
    uint8_t Mode = 0;
    uint8_t Brightness = 0;  // index 0-4
    uint8_t Speed = 0;       // index 0-4
    uint8_t Direction = 0;
    uint8_t MultiColor = 0;
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Reserved[3] = {0, 0, 0};  // never stored in the profile; a device may keep its own value here
    uint8_t PresetColor = 0;          // keyboard only
    uint8_t CustomGroup = 0;          // keyboard only
    uint8_t OldMode = 0;
};
#pragma pack(pop)

static_assert(sizeof(LightSettings) == 14, "LightSettings travels as 14 bytes");
