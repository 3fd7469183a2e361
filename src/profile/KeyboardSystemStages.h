#pragma once
// The keyboard's system settings, the profile's "SystemStages".
#include <cstdint>

#pragma pack(push, 1)
struct KeyboardSystemStages {
    uint16_t Repeat = 0;
    uint16_t RepeatDelay = 0;  // choice 0-3
    uint16_t Key6Flag = 0;
    uint16_t PollingRate = 0;  // choice 0-3
    uint16_t WFlag = 0;
    uint16_t WinFlag = 0;
};
#pragma pack(pop)

static_assert(sizeof(KeyboardSystemStages) == 12, "KeyboardSystemStages is six 16-bit fields");
