#pragma once
// The keyboard light engine over 126 zones on a clock the test moves, with light settings given byte by
// byte and a random source that repeats, so every run lights the same keys.
#include <gtest/gtest.h>

#include "../light_effects/FakeLightClock.h"
#include "devices/keyboard/KeyboardLightEngine.h"
#include "devices/light/LightPassLoop.h"

namespace kblight {

// Keys that have no place in the key geometry.
constexpr int kDarkKeys[] = {16, 17, 18, 19, 20, 79, 80, 81, 82, 83, 100, 101, 103, 104};

inline int& RandomCounter() {
    static int counter = 0;
    return counter;
}

inline int CountingRandom() { return (RandomCounter()++ * 37 + 11) & 0x7FFF; }

class KeyboardLightTest : public ::testing::Test {
protected:
    KeyboardLightTest() {
        zones.SetZoneCount(kKeyboardLightKeys);
        RandomCounter() = 0;
        light.SetRandomSource(&CountingRandom);
    }

    void Settings(int mode, int speed, int multi = 0, int direction = 1, int brightness = 4, int preset = 0) {
        LightSettingsImage s{};
        s[kLightMode] = static_cast<uint8_t>(mode);
        s[kLightBrightness] = static_cast<uint8_t>(brightness);
        s[kLightSpeed] = static_cast<uint8_t>(speed);
        s[kLightDirection] = static_cast<uint8_t>(direction);
        s[kLightMultiColor] = static_cast<uint8_t>(multi);
        s[kLightRed] = 10;
        s[kLightGreen] = 20;
        s[kLightBlue] = 30;
        s[11] = static_cast<uint8_t>(preset);
        zones.SetLightSettings(s);
    }
    // As the device does on a new light setting: the settings, then the mode change.
    void Apply(int mode, int speed, int multi = 0, int direction = 1) {
        Settings(mode, speed, multi, direction);
        light.ChangeMode(static_cast<uint8_t>(mode), static_cast<uint8_t>(speed));
    }
    void Steps(int mode, int n) {
        for (int i = 0; i < n; ++i) light.RunStep(static_cast<uint8_t>(mode));
    }
    // Steps over n counted ticks the way the light thread's pass does; returns the steps run.
    int StepsOverTicks(int ticks) {
        LightPassCounter counter{clock.NowMs(), 0, 0, false};
        int steps = 0;
        for (int t = 0; t < ticks; ++t) {
            clock.Advance(kLightCountMs);
            CountLightPass(counter, clock.NowMs());
            const KeyboardStepPlan plan = light.PlanStep();
            if (plan.threshold > 0 && counter.count < plan.threshold) continue;
            if (plan.threshold > 0) counter.count = 0;
            light.RunStep(plan.mode);
            ++steps;
        }
        return steps;
    }
    uint8_t& Phase() { return zones.State().phase; }
    uint8_t& Brightness(int key) { return zones.State().keyBrightness[key]; }
    uint8_t& ColorIndex(int key) { return zones.State().keyColorIndex[key]; }
    uint8_t Level(int key) const { return zones.GetZoneColor(key).level; }

    FakeLightClock clock;
    CZoneLightEngine zones{&clock};
    CKeyboardLightEngine light{zones};
};

}  // namespace kblight
