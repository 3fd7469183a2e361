#pragma once
// Which light mode of each device kind shows each effect of synchronised lighting. A kind numbers its modes
// its own way, so the effect is what the devices share and each takes it in its own mode.
#include <cstdint>

#include "app/window/LightSyncSettings.h"

// The effect a kind's mode stands for; -1 when the mode has none or the kind takes no part (a receiver
// kind counts as its wired kind).
int LightSyncEffectOfMode(int kind, int mode);
// The kind's mode of an effect; -1 for an effect outside the five or a kind that takes no part.
int LightSyncModeOf(int kind, int effect);
