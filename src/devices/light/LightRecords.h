#pragma once
// The light engine's own view of the profile's light records: the 14-byte light settings image, one area
// entry and one custom step. The profile records convert into these byte for byte, so the engine never
// depends on how the profile names its fields.
#include <array>
#include <cstdint>

// Byte positions of the 14-byte light settings record.
enum LightSettingsByte : int {
    kLightMode = 0,
    kLightBrightness = 1,
    kLightSpeed = 2,
    kLightDirection = 3,
    kLightMultiColor = 4,
    kLightRed = 5,
    kLightGreen = 6,
    kLightBlue = 7,
};
constexpr int kLightSettingsSize = 14;
using LightSettingsImage = std::array<uint8_t, kLightSettingsSize>;

// What the base effect steps read from the light settings.
struct EffectSettings {
    uint8_t mode;
    uint8_t brightness;
    uint8_t speed;
    uint8_t direction;
    uint8_t multiColor;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

inline EffectSettings ToEffectSettings(const LightSettingsImage& image) {
    return EffectSettings{image[kLightMode],      image[kLightBrightness], image[kLightSpeed],
                          image[kLightDirection], image[kLightMultiColor], image[kLightRed],
                          image[kLightGreen],     image[kLightBlue]};
}

// One zone's own effect from the profile's light list.
struct AreaEntry {
    uint8_t mode;
    uint8_t brightness;
    uint8_t speed;
    uint8_t direction;
    uint8_t multiColor;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t present;  // 1 for an object element of the list, 0 for a null one
};

// One step of a custom light mode; work[0] counts completed breaths while the step plays.
struct CustomStep {
    uint8_t mode;
    uint8_t brightness;
    uint8_t speed;
    uint8_t direction;
    uint8_t multiColor;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
    uint8_t work[3];
    int32_t duration;  // milliseconds the step plays
};

enum AreaMode : uint8_t {
    AreaModeBreathing = 0,
    AreaModeStatic = 1,
    AreaModeFlash = 2,
    AreaModeColorCycle = 3,
    AreaModeOff = 4,
};

enum CustomStepMode : uint8_t {
    CustomStepBreathing = 0,
    CustomStepStatic = 1,
    CustomStepFlash = 2,
    CustomStepWave = 4,
    CustomStepColorWheel = 5,
};
