// The mouse's own effect steps on six zones.
#include <cstring>

#include "MouseLightSupport.h"

namespace {

using mouselight::Light;
using mouselight::MouseLightTest;
using mouselight::Word;

constexpr RgbColor kRed{255, 0, 0};
constexpr RgbColor kGreen{0, 255, 0};
constexpr RgbColor kYellow{255, 255, 0};
constexpr RgbColor kFixed{10, 20, 30};

TEST_F(MouseLightTest, FixedPatternOnSixZonesAndBeyond) {
    Apply(Light(6, 0, 2));
    mouse.ShowFixedPattern();
    const uint8_t level = BrightnessLevel(2);
    const RgbColor six[] = {kRed, kRed, kYellow, kGreen, kGreen, kYellow};
    for (int zone = 0; zone < 6; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(Zone(zone), Word(six[zone], level));
    }
    mouse.SetZoneCount(9);
    mouse.ShowFixedPattern();
    for (int zone : {6, 7, 8}) EXPECT_EQ(Zone(zone), Word(kRed, level));
}

TEST_F(MouseLightTest, ZoneWaveWithMulticolourAtPhase191StartsAtTheWheelsFirstEntry) {
    Apply(Light(9, 0, 4, 1, 1));
    mouse.LightEngine().State().phase = 190;
    mouse.StepZoneWave();
    EXPECT_EQ(mouse.LightEngine().State().phase, 191);
    for (int zone = 0; zone < 6; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(Zone(zone), Word(ColorWheel(7 * zone), 255));
    }
    // Backward from 0 the phase wraps to 191 as well.
    Apply(Light(9, 0, 4, 0, 1));
    mouse.LightEngine().State().phase = 0;
    mouse.StepZoneWave();
    EXPECT_EQ(Zone(5), Word(ColorWheel(35), 255));
}

TEST_F(MouseLightTest, ZoneWaveInTheFixedColourRunsOverTheWaveCurve) {
    Apply(Light(9, 0, 3, 1, 0));
    mouse.LightEngine().State().phase = 94;
    mouse.StepZoneWave();  // phase 95: the first zone reads curve entry 0, each next one 7 further
    for (int zone = 0; zone < 6; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(Zone(zone), Word(kFixed, ScaleByLevel(BrightnessLevel(3), WaveCurve(7 * zone))));
    }
}

TEST_F(MouseLightTest, RingChaseLightsZoneIFromGroupIOnSixZones) {
    Apply(Light(10, 0, 4, 1, 0));
    LightEffectState& state = mouse.LightEngine().State();
    memset(state.ring, 0, sizeof state.ring);
    const uint8_t before[9] = {200, 100, 50, 20, 10, 0, 255, 255, 255};
    memcpy(state.keyBrightness, before, sizeof before);
    mouse.StepRingChase();
    // Each group's brightness decays by one step (mode 10 is the flag), then lights its zones.
    const uint8_t after[6] = {160, 70, 40, 12, 9, 0};
    for (int zone = 0; zone < 6; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(state.keyBrightness[zone], after[zone]);
        EXPECT_EQ(Zone(zone), Word(kFixed, ScaleByLevel(255, after[zone])));
    }
    // Groups 6-8 light nothing on six zones: with only them bright, every zone is dark.
    memset(state.keyBrightness, 0, sizeof state.keyBrightness);
    state.keyBrightness[6] = state.keyBrightness[7] = state.keyBrightness[8] = 255;
    mouse.StepRingChase();
    for (int zone = 0; zone < 6; ++zone) EXPECT_EQ(mouse.GetZoneColor(zone).level, 0) << zone;
}

TEST_F(MouseLightTest, RingChaseRunsTheMarkRoundTheRingAndColoursGroupsTwelveApart) {
    Apply(Light(10, 0, 4, 1, 1));  // a new mode: ring position 0 lit
    LightEffectState& state = mouse.LightEngine().State();
    state.phase = 185;
    mouse.StepRingChase();  // phase 186; group i takes wheel 186 + 12 (i + 1), wrapped in 8 bits and at 192
    EXPECT_EQ(state.keyBrightness[0], 215);
    EXPECT_EQ(state.ring[1], 1);
    EXPECT_EQ(state.ring[0], 0);
    EXPECT_EQ(Zone(0), Word(ColorWheel(6), ScaleByLevel(255, 215)));
    EXPECT_EQ(Zone(1), Word(ColorWheel(18), 0));
    mouse.StepRingChase();  // the mark has moved to group 1
    EXPECT_EQ(state.keyBrightness[1], 215);
}

TEST_F(MouseLightTest, BreathingMovesThroughTheNinePaletteColoursOncePerBreath) {
    Apply(Light(1, 0, 4, 1, 0));
    LightEffectState& state = mouse.LightEngine().State();
    state.phase = 0;
    state.colorIndex = 0;
    for (int i = 0; i < 127; ++i) mouse.StepBreathing();
    EXPECT_EQ(Zone(0), Word(kRed, ScaleByLevel(BreathingCurve(127), 255)));
    mouse.StepBreathing();  // back at phase 0: the next colour
    EXPECT_EQ(state.colorIndex, 1);
    EXPECT_EQ(Zone(0), Word(kGreen, 0));
    state.colorIndex = 8;
    for (int i = 0; i < 128; ++i) mouse.StepBreathing();
    EXPECT_EQ(state.colorIndex, 0);  // after the ninth, the first again
    // A colour position another mode left past the palette starts it again.
    state.colorIndex = 176;
    mouse.StepBreathing();
    EXPECT_EQ(mouse.GetZoneColor(0).red, 255);
}

TEST_F(MouseLightTest, FixedColourBreathingKeepsTheColourAndStepsThePaletteAlike) {
    Apply(Light(3, 0, 1, 1, 1));
    LightEffectState& state = mouse.LightEngine().State();
    state.phase = 63;
    mouse.StepFixedColorBreathing();
    EXPECT_EQ(Zone(3), Word(kFixed, ScaleByLevel(BreathingCurve(64), BrightnessLevel(1))));
    state.phase = 127;
    mouse.StepFixedColorBreathing();
    EXPECT_EQ(state.colorIndex, 1);
    EXPECT_EQ(Zone(3), Word(kFixed, 0));
}

TEST_F(MouseLightTest, EachModeRunsItsStep) {
    struct Case {
        int mode;
        uint32_t zone0;
    };
    const Case cases[] = {
        {2, Word(kFixed, 255)}, {4, 0}, {6, Word(kRed, 255)}, {0, Word(ColorWheel(1), 255)}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Apply(Light(c.mode, 0, 4, 1, 0));
        mouse.LightEngine().State().phase = 0;
        mouse.RunLightStep(static_cast<uint8_t>(c.mode));
        EXPECT_EQ(Zone(0), c.zone0);
    }
}

}  // namespace
