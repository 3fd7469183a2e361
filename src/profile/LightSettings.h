#pragma once
// One device's light settings as the profile's "LightInfo", the device object and the lighting panel share
// them: the light values, then bytes of the device's own.
#include <cstdint>

#include "profile/LightParams.h"

#pragma pack(push, 1)
struct LightSettings : LightParams {
    uint8_t Reserved[3] = {0, 0, 0};  // never stored in the profile; a device may keep its own value here
    uint8_t PresetColor = 0;          // keyboard only
    uint8_t CustomGroup = 0;          // keyboard only
    uint8_t OldMode = 0;
};
#pragma pack(pop)

static_assert(sizeof(LightSettings) == 14, "LightSettings travels as 14 bytes");
