#pragma once
// One step of a custom light mode, read from its ".light" effect file.
#include <cstdint>

#include "profile/LightParams.h"

#pragma pack(push, 1)
struct LedEffectStep : LightParams {
    uint8_t Reserved[8] = {0, 0, 0, 0, 0, 0, 0, 0};
    int32_t Time = 0;        // duration in milliseconds
    int32_t CycleCount = 0;  // "Cyle"
};
#pragma pack(pop)

static_assert(sizeof(LedEffectStep) == 24, "LedEffectStep is 24 bytes");
