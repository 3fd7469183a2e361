#pragma once
// One light zone's colour at full strength plus the level that scales it on output.
#include <cstdint>

struct ZoneColor {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t level;
};
static_assert(sizeof(ZoneColor) == 4, "ZoneColor is one 32-bit word");

// The word form: red | green << 8 | blue << 16 | level << 24.
inline uint32_t PackZoneColor(const ZoneColor& c) {
    return static_cast<uint32_t>(c.red) | static_cast<uint32_t>(c.green) << 8 |
           static_cast<uint32_t>(c.blue) << 16 | static_cast<uint32_t>(c.level) << 24;
}

inline ZoneColor UnpackZoneColor(uint32_t word) {
    return ZoneColor{static_cast<uint8_t>(word), static_cast<uint8_t>(word >> 8),
                     static_cast<uint8_t>(word >> 16), static_cast<uint8_t>(word >> 24)};
}

inline uint32_t MakeZoneWord(uint8_t red, uint8_t green, uint8_t blue, uint8_t level) {
    return PackZoneColor(ZoneColor{red, green, blue, level});
}
