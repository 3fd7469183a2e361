#pragma once
// Light values for device tests: the effect values a test names, in a colour no default uses, so a test
// can tell the values it set from the ones a device had.
#include <cstdint>
#include <ios>
#include <ostream>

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

// The effect and colour a test saves as the user's, to find them again in a profile or on the page.
struct UserLight {
    uint8_t mode, brightness, speed, red, green, blue;
    bool operator==(const UserLight& o) const {
        return mode == o.mode && brightness == o.brightness && speed == o.speed && red == o.red &&
               green == o.green && blue == o.blue;
    }
};

inline UserLight UserLightOf(const LightSettings& s) {
    return {s.Mode, s.Brightness, s.Speed, s.Red, s.Green, s.Blue};
}

inline LightSettings WithUserLight(LightSettings s, const UserLight& v) {
    s.Mode = v.mode;
    s.Brightness = v.brightness;
    s.Speed = v.speed;
    s.Red = v.red;
    s.Green = v.green;
    s.Blue = v.blue;
    return s;
}

inline std::ostream& operator<<(std::ostream& os, const UserLight& v) {
    return os << "mode " << int(v.mode) << ", brightness " << int(v.brightness) << ", speed " << int(v.speed)
              << ", colour " << std::hex << int(v.red) << " " << int(v.green) << " " << int(v.blue)
              << std::dec;
}

}  // namespace testsupport
