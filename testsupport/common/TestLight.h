#pragma once
// Light values for device tests: the effect values a test names, in a colour no default uses, so a test
// can tell the values it set from the ones a device had.
#include <cstdint>

#include "profile/LightSettings.h"

namespace testsupport {

inline LightSettings WithTestLight(LightSettings s, int mode, int speed, int brightness, int direction,
                                   int multi) {
    s.Mode = static_cast<uint8_t>(mode);
    s.Brightness = static_cast<uint8_t>(brightness);
    s.Speed = static_cast<uint8_t>(speed);
    s.Direction = static_cast<uint8_t>(direction);
    s.MultiColor = static_cast<uint8_t>(multi);
    s.Red = 10;
    s.Green = 20;
    s.Blue = 30;
    return s;
}

inline LightSettings TestLight(int mode, int speed, int brightness = 4, int direction = 1, int multi = 0) {
    return WithTestLight(LightSettings{}, mode, speed, brightness, direction, multi);
}

}  // namespace testsupport
