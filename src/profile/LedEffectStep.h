#pragma once
// One step of a custom light mode, read from its ".light" effect file.
#include <cstdint>

#pragma pack(push, 1)
struct LedEffectStep {
    uint8_t Mode = 0;
    uint8_t Brightness = 0;
    uint8_t Speed = 0;
    uint8_t Direction = 0;
    uint8_t MultiColor = 0;
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Reserved[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int32_t Time = 0;        // duration in milliseconds
    int32_t CycleCount = 0;  // "Cyle"
};
#pragma pack(pop)

static_assert(sizeof(LedEffectStep) == 24, "LedEffectStep is 24 bytes");
