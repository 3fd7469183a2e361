#pragma once
// The mouse's own light modes and the tables of its preview effects.
#include <cstdint>

#include "devices/light/LightTables.h"

enum MouseLightMode : uint8_t {
    MsModeColorCycle = 0,
    MsModeBreathing = 1,
    MsModeStatic = 2,
    MsModeFixedColorBreathing = 3,
    MsModeOff = 4,
    MsModeCustom = 5,
    MsModeFixedPattern = 6,
    MsModePaletteFlash = 7,
    MsModePaletteBreathing = 8,
    MsModeZoneWave = 9,
    MsModeRingChase = 10,
    MsModeFlash = 11,
};

constexpr int kMousePaletteSize = 9;
constexpr int kMouseRingGroupCount = 9;
constexpr int kMouseRingGroupZones = 3;
constexpr int kMousePatternSize = 7;

// The custom mode player runs at every pass, for mode 5 and every mode without a step of its own.
inline bool IsMouseCustomMode(uint8_t mode) { return mode == MsModeCustom || mode > MsModeFlash; }

// Counted passes per step for a speed index; an index above 4 (possible only from a device record) takes
// the fastest.
uint8_t MouseLightThreshold(uint8_t speedIndex);
// The breathing palette, the index taken modulo its size.
RgbColor MousePaletteColor(int index);
// Zone pattern of the fixed pattern mode; zones past the pattern repeat its last colour.
RgbColor MousePatternColor(int zone);
// The zones a ring group lights; entries at or above the zone count are skipped.
extern const uint8_t kMouseRingGroups[kMouseRingGroupCount][kMouseRingGroupZones];
