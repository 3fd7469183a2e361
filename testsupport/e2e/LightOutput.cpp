/*
 * Lets the window's timers run, then compares the colours that reached the simulated pad or
 * headset with the user's pick. Both checks judge each zone through SameHue, so dimming by an
 * effect does not fail them.
 */
#include "e2e/LightOutput.h"

#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "base/DeviceKind.h"
#include "e2e/AppHarness.h"
#include "e2e/DeviceFrames.h"
#include "hid/HidCommand.h"

namespace e2e {

bool SameHue(uint8_t r, uint8_t g, uint8_t b, DWORD pick) {
    // The pick holds red in bits 16 to 23, then green, then blue. For 0xFF8000, (40, 20, 0)
    // matches and (40, 0, 0) does not.
    const uint8_t want[3] = {uint8_t(pick >> 16), uint8_t(pick >> 8), uint8_t(pick)};
    const uint8_t have[3] = {r, g, b};
    for (int i = 0; i < 3; ++i)
        if ((want[i] == 0) != (have[i] == 0)) return false;
    return true;
}

void ExpectPadFramesOfHue(AppHarness& app, DWORD pick) {
    FrameWatch watch(app.Device(KindMousePad).Firmware());
    app.AdvanceTimers(200);
    app.Settle();
    const std::vector<DeviceFrame> frames = Only(watch.Frames(), {CMD_LIGHT_FRAME});
    ASSERT_GE(frames.size(), 2u) << watch.Frames();
    // The last two chunks together must give 45 bytes, three for each of 15 zones.
    const std::vector<uint8_t> zones = JoinedData({frames[frames.size() - 2], frames.back()});
    ASSERT_EQ(zones.size(), 45u) << frames;
    for (size_t z = 0; z + 2 < zones.size(); z += 3)
        EXPECT_TRUE(SameHue(zones[z], zones[z + 1], zones[z + 2], pick)) << z / 3 << " " << frames;
}

void ExpectHeadsetBurstsOfHue(AppHarness& app, DWORD pick) {
    sim::SimHeadset& headset = app.rig.headset;
    headset.ClearLightReports();
    app.AdvanceTimers(200);
    ASSERT_TRUE(headset.WaitForLightReports(2 * sim::kSimHeadsetBurstReports, 2000));
    const std::vector<sim::SimHeadsetBurst> bursts = headset.Bursts();
    ASSERT_GE(bursts.size(), 2u);
    // The last burst may still be arriving, so the one before it is taken.
    const sim::SimHeadsetBurst& burst = bursts[bursts.size() - 2];
    ASSERT_TRUE(burst.Whole());
    for (int zone = 0; zone < sim::kSimHeadsetZoneCount; ++zone) {
        const std::array<uint8_t, 3> c = burst.Zone(zone);
        EXPECT_TRUE(SameHue(c[0], c[1], c[2], pick)) << zone;
    }
}

}  // namespace e2e
