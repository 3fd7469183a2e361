/*
 * Moves an index one step within a count and restarts at the far end instead of carrying the
 * remainder over.
 */
#include "devices/light/LightStep.h"

uint8_t StepWrapped(bool forward, uint8_t count, uint8_t current, uint8_t step) {
    uint8_t v;
    if (forward) {
        v = static_cast<uint8_t>(current + step);
        if (v >= count) v = 0;
    } else {
        // Going below zero wraps to a high 8-bit value, which the same range test catches: with
        // count 128, 0 - 1 becomes 255 and the result is 127.
        v = static_cast<uint8_t>(current - step);
        if (v >= count) v = static_cast<uint8_t>(count - step);
    }
    return v;
}
