#pragma once
// The zone wave: every zone shows the same moving curve (one colour) or the colour wheel (multicolour), each
// zone a fixed distance further along it than the one before. The mouse, the mouse pad and the headset run
// the same step; only their spacings differ.
#include <cstdint>

#include "devices/light/ZoneLightEngine.h"

struct ZoneWaveSpacing {
    uint8_t wheelSpacing;  // multicolour: wheel entries between neighbouring zones
    uint8_t curveStep;     // one colour: how far the phase moves per step
    uint8_t curveStart;    // one colour: the first zone's curve entry past the phase
    uint8_t curveSpacing;  // one colour: curve entries between neighbouring zones
};

// The mouse's and the mouse pad's spacing.
constexpr ZoneWaveSpacing kNarrowZoneWave = {7, 1, 1, 7};
// The headset's: fewer zones, spread wider, moving faster.
constexpr ZoneWaveSpacing kWideZoneWave = {16, 3, 0, 10};

// One step of the wave on the engine's phase, in the light settings' direction, at their brightness.
void StepZoneWave(CZoneLightEngine& engine, const ZoneWaveSpacing& spacing);
