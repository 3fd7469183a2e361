#pragma once
// The area effect of one light zone, from the profile's "LightList".
#include <cstdint>

#pragma pack(push, 1)
struct LightListEntry {
    uint8_t Mode = 0;
    uint8_t Brightness = 0;
    uint8_t Speed = 0;
    uint8_t Direction = 0;
    uint8_t MultiColor = 0;
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Reserved1[2] = {0, 0};
    uint8_t Present = 0;  // 1 when the list element was an object
    uint8_t Reserved2[3] = {0, 0, 0};
};
#pragma pack(pop)

static_assert(sizeof(LightListEntry) == 14, "LightListEntry is 14 bytes");
