/*
 * Holds eight 32-bit integers, zero by default, as one packed 32-byte record that the profile
 * class fills from JSON, keeps and hands back by value.
 */
#pragma once
// The headset's audio settings, the profile's "SystemSetStages".
#include <cstdint>

#pragma pack(push, 1)
struct HeadsetSystemSetStages {
    int32_t MagicEnable = 0;
    int32_t MagicType = 0;
    int32_t EqType = 0;  // preset 1-12, 13 = custom
    int32_t CustomEqSeletIndex = 0;
    int32_t MicInSelect = 0;
    int32_t MicInValue = 0;
    int32_t MicMoniterSelect = 0;
    int32_t MicMoniterValue = 0;
};
#pragma pack(pop)

static_assert(sizeof(HeadsetSystemSetStages) == 32, "HeadsetSystemSetStages is eight 32-bit fields");
