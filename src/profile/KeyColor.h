#pragma once
// One key's custom colour; alpha is the key's level.
#include <cstdint>

#pragma pack(push, 1)
struct KeyColor {
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
    uint8_t Alpha = 0;
};
#pragma pack(pop)

static_assert(sizeof(KeyColor) == 4, "KeyColor is four bytes");
