#pragma once
// A mouse on the simulated mouse's cable with six zones, its light engine on a clock the test moves, and
// light settings given as the profile gives them.
#include <gtest/gtest.h>

#include "common/TestLight.h"
#include "../light_effects/FakeLightClock.h"
#include "devices/mouse/MouseLightTables.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "sim/SimMouse.h"

namespace mouselight {

inline LightSettings Light(int mode, int speed, int brightness = 4, int direction = 1, int multi = 0) {
    return testsupport::TestLight(mode, speed, brightness, direction, multi);
}

inline uint32_t Word(RgbColor c, uint8_t level) { return MakeZoneWord(c.red, c.green, c.blue, level); }

class MouseLightTest : public ::testing::Test {
protected:
    MouseLightTest() {
        mouse.SetZoneCount(6);
        mouse.LightEngine().SetClock(&clock);
    }
    ~MouseLightTest() override { mouse.StopLightThread(); }

    bool Plug() { return rig.mouse.OpenChannel(mouse.GetCommandChannel(), HID_INTERFACE_WIRED); }
    // As a profile load does: the profile's light settings become the device's.
    void Apply(const LightSettings& light) {
        mouse.SetLightSettings(light);
        mouse.ApplyLightSettings();
    }
    uint32_t Zone(int i) { return uint32_t(mouse.GetZoneColor(i)); }
    // Passes, 2 ms apart on the clock, until a step runs; -1 when none runs within limit passes.
    int PassesUntilStep(MouseLightCounter& counter, int limit = 100) {
        for (int pass = 1; pass <= limit; ++pass) {
            clock.Advance(2);
            if (mouse.RunLightPass(counter) == MouseLightPass::Stepped) return pass;
        }
        return -1;
    }

    FakeLightClock clock;
    sim::SimMouseRig rig;
    CTavrinMouseDevice mouse;  // after the rig: it lets go of its handles first
};

}  // namespace mouselight
