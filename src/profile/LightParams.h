#pragma once
// The eight light values every light record starts with: the light settings, a light-list entry, an effect
// step, the light engine's own records and the mouse's on-board record all carry them in this order. The
// records embed this struct as their first part, so copying between them is one assignment.
#include <cstdint>

#pragma pack(push, 1)
struct LightParams {
    uint8_t Mode = 0;
    uint8_t Brightness = 0;  // index 0-4
    uint8_t Speed = 0;       // index 0-4
    uint8_t Direction = 0;   // 0 one way, non-zero the other
    uint8_t MultiColor = 0;
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
};
#pragma pack(pop)

static_assert(sizeof(LightParams) == 8, "the light values are the first 8 bytes of every light record");

// The light values of any record that embeds them.
inline const LightParams& LightParamsOf(const LightParams& record) { return record; }
inline LightParams& LightParamsOf(LightParams& record) { return record; }
