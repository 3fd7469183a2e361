/*
 * Checks how per-zone layers and custom step lists change the colours a light engine holds, with
 * time moved by hand. In the layer tests, Load installs a list and resets the layers, then Pass
 * repaints the main effect, composes the layers over it, and the zone colours are read back. The
 * step tests call StepAreaEffects, which paints the current step and moves on once its time is up.
 * Some effects advance by clock time and others by the number of passes, so a test moves the
 * clock, repeats passes, or does both.
 */
#include <gtest/gtest.h>

#include "FakeLightClock.h"
#include "devices/light/AreaEffects.h"
#include "devices/light/LightTables.h"

namespace {

// The values fill AreaEntry by position, so reordering its byte fields would still compile and
// quietly shift them. The fourth field, between speed and multi, is 0 in every entry built here.
AreaEntry Entry(int mode, int brightness, int speed, int multi, int r, int g, int b, int present = 1) {
    return AreaEntry{static_cast<uint8_t>(mode),   static_cast<uint8_t>(brightness),
                     static_cast<uint8_t>(speed),  0,
                     static_cast<uint8_t>(multi),  static_cast<uint8_t>(r),
                     static_cast<uint8_t>(g),      static_cast<uint8_t>(b),
                     static_cast<uint8_t>(present)};
}

// The value-initialisation zeroes whatever the arguments do not set. duration stays a signed
// 32-bit value, so a test can pass a negative one, while the other arguments are cut to a byte.
CustomStep Step(int mode, int brightness, int speed, int32_t duration, int r = 50, int g = 60, int b = 70,
                int direction = 0, int multi = 0) {
    CustomStep s{};
    s.Mode = static_cast<uint8_t>(mode);
    s.Brightness = static_cast<uint8_t>(brightness);
    s.Speed = static_cast<uint8_t>(speed);
    s.Direction = static_cast<uint8_t>(direction);
    s.MultiColor = static_cast<uint8_t>(multi);
    s.Red = static_cast<uint8_t>(r);
    s.Green = static_cast<uint8_t>(g);
    s.Blue = static_cast<uint8_t>(b);
    s.duration = duration;
    return s;
}

// Four different non-zero parts, so a zone the layers left alone cannot be mistaken for a dark one
// (0) or for one with swapped channels.
const uint32_t kMain = MakeZoneWord(1, 2, 3, 4);

// GoogleTest builds a new fixture for each test, so the clock, the layer state and the step index
// never carry over from one test to the next.
class AreaTest : public ::testing::Test {
protected:
    AreaTest() : engine(&clock) { engine.SetZoneCount(15); }

    // One light-thread pass: the main effect paints every zone, then the layers.
    void Pass() {
        // Without this repaint a zone would keep what the previous pass left in it, and finding
        // kMain there would not show that the layers skipped the zone.
        engine.SetAllZones(kMain);
        effects.ComposeAreaLayers(engine);
    }
    void Load(std::vector<AreaEntry> list) {
        engine.SetAreaList(list);
        // The reset must follow SetAreaList, because it already runs a first pass over the new
        // list; the pass counts expected below include that one.
        effects.ResetAreaLayers(engine);
    }

    // Must stay declared before the engine, which takes its address on construction: members are
    // built in this order and destroyed in reverse.
    FakeLightClock clock;
    CZoneLightEngine engine;
    CAreaEffects effects;
};

TEST_F(AreaTest, FlashingZoneAlternatesWhileTheOthersFollowTheMainEffect) {
    std::vector<AreaEntry> list(15, Entry(0, 0, 0, 0, 0, 0, 0, 0));
    list[3] = Entry(AreaModeFlash, 4, 4, 0, 200, 100, 0);
    Load(list);
    const uint32_t lit = MakeZoneWord(200, 100, 0, 255);
    std::vector<uint32_t> seen;
    for (int t = 0; t <= 5600; t += 100) {
        Pass();
        seen.push_back(engine.GetZoneColor(3));
        for (int z = 0; z < 15; ++z) {
            if (z == 3) continue;
            EXPECT_EQ(engine.GetZoneColor(z), kMain) << z;
        }
        clock.Advance(100);
    }
    // Lit from the first pass, dark after 1400 ms, lit again after 2800 ms...
    for (size_t i = 0; i < seen.size(); ++i) {
        // There is a sample every 100 ms, so 14 samples make one 1400 ms phase: samples 0 to 13
        // are lit, 14 to 27 dark, and the last one, 56, is lit again (56 / 14 = 4).
        const bool on = (i / 14) % 2 == 0;
        EXPECT_EQ(seen[i], on ? lit : 0u) << i * 100 << " ms";
    }
}

TEST_F(AreaTest, EntriesWithoutAnEffectLeaveTheMainEffect) {
    // A null list element (all zero, not present) and a present entry of an unknown mode.
    Load({Entry(0, 4, 0, 0, 9, 9, 9, 0), Entry(7, 4, 0, 0, 9, 9, 9), Entry(3, 4, 0, 0, 9, 9, 9, 0)});
    for (int i = 0; i < 50; ++i) {
        Pass();
        for (int z = 0; z < 15; ++z) ASSERT_EQ(engine.GetZoneColor(z), kMain) << z;
        clock.Advance(10);
    }
}

// The first two entries are marked not present and still take effect, so for these modes the mode
// alone decides. Brightness 1 gives level 80, and 9, beyond the usual 4, gives the full 255. Zone
// 3 has no entry and keeps the main effect.
TEST_F(AreaTest, StaticAndOffLayers) {
    Load({Entry(AreaModeStatic, 1, 0, 0, 7, 8, 9, 0), Entry(AreaModeOff, 4, 0, 0, 7, 8, 9, 0),
          Entry(AreaModeStatic, 9, 0, 0, 7, 8, 9)});
    Pass();
    EXPECT_EQ(engine.GetZoneColor(0), MakeZoneWord(7, 8, 9, 80));
    EXPECT_EQ(engine.GetZoneColor(1), 0u);
    EXPECT_EQ(engine.GetZoneColor(2), MakeZoneWord(7, 8, 9, 255));
    EXPECT_EQ(engine.GetZoneColor(3), kMain);
}

TEST_F(AreaTest, BreathingLayerAdvancesBySpeedPlusFour) {
    Load({Entry(AreaModeBreathing, 4, 0, 0, 100, 0, 0), Entry(AreaModeBreathing, 4, 4, 1, 0, 0, 0)});
    std::vector<int> levels;
    for (int pass = 1; pass <= 32; ++pass) {
        Pass();
        levels.push_back(engine.GetZoneColor(0).level);
    }
    // Speed 0: +4 per pass, a breath in 32 passes; the reset run on loading was the first of them.
    EXPECT_EQ(levels[0], (BreathingCurve(8) * 255) >> 8);
    // levels[i] is read after pass i + 2, counting the one run on loading, so the phase is 4 x (i
    // + 2): 64 here, then 128 at index 30, which wraps to 0, and 4 at index 31.
    EXPECT_EQ(levels[14], (BreathingCurve(64) * 255) >> 8);
    EXPECT_EQ(levels[30], 0);
    EXPECT_EQ(levels[31], (BreathingCurve(4) * 255) >> 8);
    // Breathing moves only the level; the colour channels keep the entry's own values.
    EXPECT_EQ(engine.GetZoneColor(0).red, 100);
}

// Leaves the level out, since breathing and flashing change it independently of the wheel colour
// being checked.
bool Shows(const ZoneColor& zone, const RgbColor& colour) {
    return zone.red == colour.red && zone.green == colour.green && zone.blue == colour.blue;
}

TEST_F(AreaTest, BreathingColourClimbsTheWheelThenRocksBetween191And192) {
    // Entry 192 repeats entry 0; 191 differs from it, so a wrap to 0 cannot pass for the fall back to 191.
    const RgbColor top = ColorWheel(191);
    ASSERT_FALSE(Shows(ZoneColor{top.red, top.green, top.blue, 0}, ColorWheel(0)));
    // Speed 4 multicolour: +8 per pass, so breath k (passes 16k + 1 to 16k + 16) shows wheel entry k up to
    // 192; then each breath falls back to 191 and climbs to 192 again. Loading ran the first pass.
    Load({Entry(AreaModeBreathing, 4, 4, 1, 0, 0, 0)});
    const std::vector<std::pair<int, int>> breathEntries = {{1, 1},     {100, 100}, {190, 190},
                                                            {191, 191}, {192, 192}, {193, 191},
                                                            {194, 192}, {195, 191}, {196, 192}};
    int pass = 1;
    for (const auto& breath : breathEntries) {
        SCOPED_TRACE(testing::Message() << "breath " << breath.first);
        // Runs up to the first pass of the wanted breath. Breath 1 needs 17 passes in all, of
        // which loading supplied one, so 16 are run here.
        while (pass < 16 * breath.first + 1) {
            Pass();
            ++pass;
        }
        EXPECT_TRUE(Shows(engine.GetZoneColor(0), ColorWheel(breath.second)))
            << "shows " << int(engine.GetZoneColor(0).red) << "," << int(engine.GetZoneColor(0).green) << ","
            << int(engine.GetZoneColor(0).blue);
    }
}

TEST_F(AreaTest, FlashColourWrapsOnceItReachesOrPasses192) {
    // Speed 4 toggles every 1400 ms and adds 14 to the colour index: toggle n (odd n lit) shows entry
    // 14n until 14 x 14 = 196 wraps to 0; the 15th toggle then shows entry 14.
    Load({Entry(AreaModeFlash, 4, 4, 1, 0, 0, 0)});  // the first toggle
    for (int toggle = 1; toggle <= 15; ++toggle) {
        // Toggle 1 already happened while loading, so the clock stays put for it; the pass that
        // follows at the same time must not toggle again.
        if (toggle > 1) clock.Advance(1400);
        Pass();
        // An even toggle leaves the zone dark, so there is no colour to compare, yet it still adds
        // 14 to the index.
        if (toggle % 2 == 0) continue;
        SCOPED_TRACE(testing::Message() << "toggle " << toggle);
        const int entry = toggle <= 13 ? 14 * toggle : 14 * (toggle - 14);
        EXPECT_TRUE(Shows(engine.GetZoneColor(0), ColorWheel(entry)));
    }
}

TEST_F(AreaTest, ColourCycleLayerStepsEveryPeriodPasses) {
    Load({Entry(AreaModeColorCycle, 4, 4, 0, 0, 0, 0)});
    // Loading counts as the first of the 7 passes per colour at speed 4.
    for (int i = 0; i < 5; ++i) Pass();
    EXPECT_EQ(engine.GetZoneColor(0), MakeZoneWord(255, 1, 0, 255));  // wheel entry 0
    Pass();                                                           // entry 1
    const RgbColor c = ColorWheel(1);
    EXPECT_EQ(engine.GetZoneColor(0), MakeZoneWord(c.red, c.green, c.blue, 255));
    // The index stands at 1 here, and 191 more steps of 7 passes bring it to 192, which is entry 0
    // again.
    for (int i = 0; i < 7 * 191; ++i) Pass();
    EXPECT_EQ(engine.GetZoneColor(0), MakeZoneWord(255, 1, 0, 255));  // wrapped at 192
}

TEST_F(AreaTest, OddInputsStayInBounds) {
    // A list longer than the zones and the layer state, out-of-range indexes, every mode.
    std::vector<AreaEntry> list;
    for (int i = 0; i < 300; ++i) list.push_back(Entry(i % 6, 9, 250, i % 2, 255, 255, 255));
    Load(list);
    // Moving the clock as well as repeating passes drives both kinds of effect, those that go by
    // time and those that count passes.
    for (int i = 0; i < 200; ++i) {
        Pass();
        clock.Advance(37);
    }
    EXPECT_EQ(engine.GetZoneColor(15), 0u);
    engine.SetZoneCount(200);
    Load(list);
    for (int i = 0; i < 200; ++i) Pass();
    EXPECT_EQ(engine.GetZoneColor(150), kMain);  // beyond the 128 zones a layer covers
}

TEST_F(AreaTest, CustomModeWithoutStepsTurnsTheLightsOff) {
    for (int i = 0; i < 3; ++i) {
        // Repainted every time round, so each pass has to darken the zones itself rather than find
        // them dark already.
        engine.SetAllZones(kMain);
        effects.StepAreaEffects(engine);
        EXPECT_EQ(engine.GetZoneColor(0), 0u);
    }
}

TEST_F(AreaTest, CustomStepsPlayForTheirTimeThenWrapAround) {
    engine.SetEffectSteps(
        {Step(CustomStepStatic, 4, 0, 3000, 1, 2, 3), Step(CustomStepStatic, 4, 0, 1000, 4, 5, 6)});
    effects.StepAreaEffects(engine);
    EXPECT_EQ(engine.GetZoneColor(0), MakeZoneWord(1, 2, 3, 255));
    clock.Advance(3000);
    effects.StepAreaEffects(engine);  // exactly 3000 ms: still step 0
    EXPECT_EQ(engine.GetCurrentStepIndex(), 0);
    clock.Advance(1);
    // This pass still belongs to step 0 and only moves the index; step 1 is first painted by the
    // following call. The comparison is strict: 3000 ms is not over, 3001 ms is.
    effects.StepAreaEffects(engine);  // just over: the next pass plays step 1
    EXPECT_EQ(engine.GetCurrentStepIndex(), 1);
    effects.StepAreaEffects(engine);
    EXPECT_EQ(engine.GetZoneColor(0), MakeZoneWord(4, 5, 6, 255));
    clock.Advance(1001);
    effects.StepAreaEffects(engine);
    EXPECT_EQ(engine.GetCurrentStepIndex(), 0);
}

TEST_F(AreaTest, NewStepsRestartTheStepClock) {
    engine.SetEffectSteps({Step(CustomStepStatic, 4, 0, 3000), Step(CustomStepStatic, 4, 0, 3000)});
    effects.StepAreaEffects(engine);
    clock.Advance(2500);
    effects.StepAreaEffects(engine);
    engine.SetEffectSteps({Step(CustomStepStatic, 4, 0, 3000), Step(CustomStepStatic, 4, 0, 3000)});
    clock.Advance(1000);
    effects.StepAreaEffects(engine);
    EXPECT_EQ(engine.GetCurrentStepIndex(), 0);  // the new list starts now, not 3500 ms ago
    // Exactly 3000 ms after the pass that first saw the new list, but 4000 ms after
    // SetEffectSteps. Staying on step 0 shows that the step's time runs from that pass, not from
    // the call.
    clock.Advance(3000);
    effects.StepAreaEffects(engine);
    EXPECT_EQ(engine.GetCurrentStepIndex(), 0);
    clock.Advance(1);
    effects.StepAreaEffects(engine);
    EXPECT_EQ(engine.GetCurrentStepIndex(), 1);
}

TEST_F(AreaTest, CustomBreathingAdvancesOnTheSpeedRow) {
    engine.SetEffectSteps({Step(CustomStepBreathing, 4, 4, 100000, 200, 0, 0)});
    // At speed 4 the phase moves once every 7 passes, so 70 passes give 10, and 826 more make 896
    // = 7 x 128, where it wraps to 0. The clock stands still, so the step never ends.
    for (int i = 0; i < 7 * 10; ++i) effects.StepAreaEffects(engine);
    EXPECT_EQ(effects.StepPhaseValue(), 10);
    EXPECT_EQ(engine.GetZoneColor(0).level, (BreathingCurve(10) * 255) >> 8);
    for (int i = 0; i < 7 * 118; ++i) effects.StepAreaEffects(engine);
    EXPECT_EQ(effects.StepPhaseValue(), 0);
}

TEST_F(AreaTest, CustomWaveWithoutMulticolourUsesTheWaveCurve) {
    CustomStep step = Step(CustomStepWave, 4, 0, 0, 100, 100, 100);
    CAreaEffects::RenderCustomWave(engine, step, 185);
    EXPECT_EQ(engine.GetZoneColor(0).level, (WaveCurve(6) * 255) >> 8);
    EXPECT_EQ(engine.GetZoneColor(1).level, (WaveCurve(18) * 255) >> 8);
    step.Direction = 1;
    CAreaEffects::RenderCustomWave(engine, step, 0);  // k starts at 191
    // 191 + 12 = 203, which is 11 on the 96-entry wave curve. With multicolour below, zone 0 shows
    // wheel entry 191 itself and zone 1, 12 further on, wraps at 192 to entry 11.
    EXPECT_EQ(engine.GetZoneColor(0).level, (WaveCurve((191 + 12) % 96) * 255) >> 8);
    step.MultiColor = 1;
    CAreaEffects::RenderCustomWave(engine, step, 0);
    const RgbColor first = ColorWheel(191), second = ColorWheel(11);
    EXPECT_EQ(engine.GetZoneColor(0), MakeZoneWord(first.red, first.green, first.blue, 255));
    EXPECT_EQ(engine.GetZoneColor(1), MakeZoneWord(second.red, second.green, second.blue, 255));
}

TEST_F(AreaTest, WaveStepFollowedByBreathingAndOddIndexes) {
    engine.SetEffectSteps({Step(CustomStepWave, 9, 9, 50, 1, 1, 1, 1, 1),
                           Step(CustomStepBreathing, 9, 200, 50),
                           Step(CustomStepFlash, 4, 4, 50, 5, 5, 5, 0, 1),
                           Step(CustomStepColorWheel, 7, 7, 50), Step(3, 0, 0, 50), Step(99, 0, 0, -5)});
    // One pass per millisecond against steps of 50 ms goes round the list many times, so the
    // counters are checked across changes between steps with different ranges, unknown modes and a
    // negative duration.
    for (int i = 0; i < 5000; ++i) {
        effects.StepAreaEffects(engine);
        clock.Advance(1);
        ASSERT_LT(effects.StepPhaseValue(), 192);
        ASSERT_LT(effects.PassCounter(), 255);
    }
}

TEST_F(AreaTest, CustomFlashFollowsTheDeviceSpeed) {
    LightSettingsImage settings{};
    // The step itself has speed 0, so a 1400 ms rhythm can only come from this setting.
    settings[kLightSpeed] = 4;
    engine.SetLightSettings(settings);
    engine.SetEffectSteps({Step(CustomStepFlash, 4, 0, 100000, 9, 9, 9)});
    int toggles = 0;
    uint32_t last = engine.GetZoneColor(0);
    for (int t = 0; t < 14000; t += 100) {
        effects.StepAreaEffects(engine);
        if (engine.GetZoneColor(0) != last) ++toggles;
        last = engine.GetZoneColor(0);
        clock.Advance(100);
    }
    // The first change comes at time 0, when the zone lights up, and the last at 12600 ms: 0 to 9
    // times 1400 makes ten.
    EXPECT_EQ(toggles, 10);  // every 1400 ms, as the device's speed index 4 says
}

struct PadTag {};
struct HeadsetTag {};

// The tag type picks the instance: asking twice with one tag returns the same object, while
// another tag gets a separate one, so two device classes cannot disturb each other's phases.
TEST(AreaEffectsOf, EachDeviceClassHasItsOwnState) {
    EXPECT_EQ(&AreaEffectsOf<PadTag>(), &AreaEffectsOf<PadTag>());
    EXPECT_NE(&AreaEffectsOf<PadTag>(), &AreaEffectsOf<HeadsetTag>());
}

}  // namespace
