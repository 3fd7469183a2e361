#pragma once
// The area effect of one light zone, from the profile's "LightList".
#include <cstdint>

#include "profile/LightParams.h"

#pragma pack(push, 1)
struct LightListEntry : LightParams {
    uint8_t Reserved1[2] = {0, 0};
    uint8_t Present = 0;  // 1 when the list element was an object
    uint8_t Reserved2[3] = {0, 0, 0};
};
#pragma pack(pop)

static_assert(sizeof(LightListEntry) == 14, "LightListEntry is 14 bytes");
