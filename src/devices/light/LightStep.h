#pragma once
// Index stepping shared by the light effects.
#include <cstdint>

// Steps an index that wraps inside [0, count), all in 8 bits.
uint8_t StepWrapped(bool forward, uint8_t count, uint8_t current, uint8_t step);
