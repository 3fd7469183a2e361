#pragma once
// The shared effect every synchronised device shows. One 8-byte word, so the light-sync thread never reads
// half of a change the lighting handler is making.
#include <cstdint>

enum LightSyncEffect : uint8_t {
    SyncEffectBreathing = 0,
    SyncEffectStatic = 1,
    SyncEffectFlash = 2,
    SyncEffectColorCycle = 3,
    SyncEffectOff = 4,
};
constexpr int kLightSyncEffectCount = 5;

struct LightSyncSettings {
    uint8_t effect;      // LightSyncEffect; any other value shows nothing
    uint8_t brightness;  // index 0-4
    uint8_t speed;       // index 0-4
    uint8_t direction;   // 0 backward, else forward
    uint8_t multiColor;
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};
static_assert(sizeof(LightSyncSettings) == 8, "the light sync settings are one 8-byte word");

// UI thread: the lighting handler stores the effect before it flags the devices. All 0 at start.
void SetLightSyncSettings(const LightSyncSettings& settings);
// Any thread.
LightSyncSettings GetLightSyncSettings();
