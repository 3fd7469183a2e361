/*
 * Translates between a device kind's own mode numbers and the shared effects, both ways through
 * one table per kind. Mouse mode 11 is found at row 2, flash, and row 2 of the keyboard table
 * gives mode 23.
 */
#include "app/window/LightSyncModes.h"

#include "base/DeviceKind.h"

namespace {

// One column per kind, one row per effect in LightSyncEffect order.
constexpr uint8_t kKeyboardModes[kLightSyncEffectCount] = {5, 6, 23, 4, 28};
// Mode 0 is a real mode here, the colour cycle, so callers must test for -1 and not for zero.
constexpr uint8_t kMouseModes[kLightSyncEffectCount] = {1, 2, 11, 0, 4};
constexpr uint8_t kPadAndHeadsetModes[kLightSyncEffectCount] = {2, 3, 4, 1, 8};

const uint8_t* ModesOf(int kind) {
    switch (WiredKindOf(kind)) {
        case KindKeyboard:
            return kKeyboardModes;
        case KindMouse:
            return kMouseModes;
        case KindMousePad:
        case KindUsbHeadset:
            return kPadAndHeadsetModes;
        default:
            return nullptr;
    }
}

}  // namespace

int LightSyncEffectOfMode(int kind, int mode) {
    const uint8_t* modes = ModesOf(kind);
    if (!modes) return -1;
    for (int effect = 0; effect < kLightSyncEffectCount; ++effect)
        if (modes[effect] == mode) return effect;
    return -1;
}

int LightSyncModeOf(int kind, int effect) {
    const uint8_t* modes = ModesOf(kind);
    if (!modes || effect < 0 || effect >= kLightSyncEffectCount) return -1;
    return modes[effect];
}
