#pragma once
// The system settings travel between the page rows and a device as ints of two 16-bit fields, the first
// field of each pair in the low half: one packing for the keyboard and the mouse.
#include <cstdint>

inline int PackWord(uint16_t low, uint16_t high) {
    return static_cast<int>(static_cast<uint32_t>(low) | static_cast<uint32_t>(high) << 16);
}
inline uint16_t LowHalf(int word) { return static_cast<uint16_t>(static_cast<uint32_t>(word) & 0xFFFF); }
inline uint16_t HighHalf(int word) { return static_cast<uint16_t>(static_cast<uint32_t>(word) >> 16); }
