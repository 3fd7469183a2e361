#pragma once
// What a light change shows on the two kinds whose lights the program streams on a timer: the pad's light
// frames and the headset's bursts, each zone compared with the colour the user picked by its hue (an
// effect may dim it, never change which of red, green and blue are lit).
#include <windows.h>

#include <cstdint>

namespace e2e {

class AppHarness;

// Whether a shown colour is the picked one's hue: dark exactly where the pick is.
bool SameHue(uint8_t r, uint8_t g, uint8_t b, DWORD pick);
// After 200 ms of the window's timers, the pad's last whole frame (its 15 zones in two chunks), or the
// headset's last whole burst, shows every zone in the pick's hue. They fail fatally: call them through
// ASSERT_NO_FATAL_FAILURE.
void ExpectPadFramesOfHue(AppHarness& app, DWORD pick);
void ExpectHeadsetBurstsOfHue(AppHarness& app, DWORD pick);

}  // namespace e2e
