// The headset's own light steps: its zone wave has the headset's spacing on the shared body.
#include "HeadsetTestSupport.h"
#include "common/TestLight.h"
#include "devices/light/LightTables.h"

namespace headsettest {
namespace {

LightSettings Wave(uint8_t multiColor) {
    return testsupport::TestLight(RecordModeZoneWave, 0, 4, 1, multiColor);
}

class HeadsetLight : public ::testing::Test {
protected:
    void Apply(const LightSettings& s) {
        bench.headset.SetLightSettings(s);
        bench.headset.ApplyLightSettings();
    }
    LightEffectState& State() { return bench.headset.LightEngine().State(); }
    uint32_t Zone(int z) { return bench.headset.GetZoneColor(z); }

    HeadsetBench bench;
};

// One colour: the phase moves by 3, the first zone takes the curve at the phase itself, each next one 10
// further; many colours: the wheel 16 apart.
TEST_F(HeadsetLight, TheZoneWaveSpreadsTheCurveTenApartAndTheWheelSixteenApart) {
    Apply(Wave(0));
    State().phase = 92;
    bench.headset.StepZoneWave();
    EXPECT_EQ(State().phase, 95);
    for (int z = 0; z < HeadsetPageNames::ZoneCount; ++z)
        EXPECT_EQ(Zone(z), MakeZoneWord(10, 20, 30, ScaleByLevel(255, WaveCurve((95 + 10 * z) % 96)))) << z;

    Apply(Wave(1));
    State().phase = 190;
    bench.headset.StepZoneWave();
    for (int z = 0; z < HeadsetPageNames::ZoneCount; ++z) {
        const RgbColor c = ColorWheel((16 * z) % 192);
        EXPECT_EQ(Zone(z), MakeZoneWord(c.red, c.green, c.blue, 255)) << z;
    }
}

}  // namespace
}  // namespace headsettest
