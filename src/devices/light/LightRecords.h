#pragma once
// The light engine's own view of the profile's light records: the 14-byte light settings image, one area
// entry and one custom step. Each starts with the same light values as the profile's records, so the
// conversions copy those whole and add only what differs.
#include <array>
#include <cstdint>
#include <cstring>

#include "profile/LightParams.h"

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
static_assert(kLightBlue + 1 == static_cast<int>(sizeof(LightParams)), "the light values lead the image");

// What the base effect steps read from the light settings: its first eight bytes.
using EffectSettings = LightParams;

inline EffectSettings ToEffectSettings(const LightSettingsImage& image) {
    EffectSettings settings;
    memcpy(&settings, image.data(), sizeof(settings));
    return settings;
}

// One zone's own effect from the profile's light list.
struct AreaEntry : LightParams {
    uint8_t present = 0;  // 1 for an object element of the list, 0 for a null one
};

// One step of a custom light mode; work[0] counts completed breaths while the step plays.
struct CustomStep : LightParams {
    uint8_t work[3] = {0, 0, 0};
    int32_t duration = 0;  // milliseconds the step plays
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
