#pragma once
// One light zone's colour at full strength plus the level that scales it on output.
#include <cstdint>

#include "base/LittleEndian.h"

struct ZoneColor {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t level;

    // A zone colour travels as one word, its four bytes read low byte first: red | green << 8 |
    // blue << 16 | level << 24. It converts to that word, so code that stores or sends words takes it as is.
    constexpr operator uint32_t() const {
        const uint8_t bytes[4] = {red, green, blue, level};
        return GetLe32<0>(bytes);
    }
};
static_assert(sizeof(ZoneColor) == 4, "ZoneColor is one 32-bit word");

constexpr bool operator==(const ZoneColor& a, const ZoneColor& b) { return uint32_t(a) == uint32_t(b); }
constexpr bool operator!=(const ZoneColor& a, const ZoneColor& b) { return !(a == b); }

inline ZoneColor UnpackZoneColor(uint32_t word) {
    uint8_t bytes[4] = {};
    PutLe32<0>(bytes, word);
    return ZoneColor{bytes[0], bytes[1], bytes[2], bytes[3]};
}

inline uint32_t MakeZoneWord(uint8_t red, uint8_t green, uint8_t blue, uint8_t level) {
    return ZoneColor{red, green, blue, level};
}
