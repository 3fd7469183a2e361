/*
 * Drives the zone light engine step by step on a fake clock and checks the zone colours, the
 * effect state and the frame it builds. Settings go in as a byte image, each Step call moves the
 * shared phase, colour index or on flag, and the result is read back through GetZoneColor or
 * State. The effects share one phase, so several tests plant a value another effect could have
 * left behind. Only the flash steps are tested against time; the others advance once per call.
 */
#include <gtest/gtest.h>

#include "FakeLightClock.h"
#include "devices/light/LightTables.h"
#include "devices/light/ZoneLightEngine.h"

namespace {

// Brightness and speed are table indices, not levels: 4 is the brightest and fastest row, and
// larger values clamp to it. Direction 1 steps forward and 0 backward. The bytes not set here, the
// mode among them, stay zero.
LightSettingsImage Settings(int brightness, int speed, int direction, int multi, int r = 10, int g = 20,
                            int b = 30) {
    LightSettingsImage s{};
    s[kLightBrightness] = static_cast<uint8_t>(brightness);
    s[kLightSpeed] = static_cast<uint8_t>(speed);
    s[kLightDirection] = static_cast<uint8_t>(direction);
    s[kLightMultiColor] = static_cast<uint8_t>(multi);
    s[kLightRed] = static_cast<uint8_t>(r);
    s[kLightGreen] = static_cast<uint8_t>(g);
    s[kLightBlue] = static_cast<uint8_t>(b);
    return s;
}

class EngineTest : public ::testing::Test {
protected:
    EngineTest() : engine(&clock) { engine.SetZoneCount(15); }
    ZoneColor Zone(int i) const { return engine.GetZoneColor(i); }

    // Declared before the engine because the engine is built with its address; members are
    // constructed in this order and destroyed in reverse, so the clock outlives its user.
    FakeLightClock clock;
    CZoneLightEngine engine;
};

TEST_F(EngineTest, ZoneAccessIsBoundedAndSettingTheCountClears) {
    engine.SetZoneColor(0, 0x11223344);
    engine.SetZoneColor(14, 0x55667788);
    engine.SetZoneColor(-1, 1);
    engine.SetZoneColor(15, 1);
    // The word's lowest byte is red and its highest is the level, so 0x11223344 reads back as red
    // 0x44 and level 0x11. The writes at -1 and 15 must leave both end zones alone.
    EXPECT_EQ(Zone(0), (ZoneColor{0x44, 0x33, 0x22, 0x11}));
    EXPECT_EQ(Zone(14), (ZoneColor{0x88, 0x77, 0x66, 0x55}));
    EXPECT_EQ(Zone(-1), ZoneColor{});
    EXPECT_EQ(Zone(15), ZoneColor{});

    // The last member is the present flag; it is set to 1 here so the check below can see that
    // setting the count resets the areas along with the zones.
    engine.SetAreaList(std::vector<AreaEntry>(15, AreaEntry{1, 4, 0, 0, 0, 1, 2, 3, 1}));
    engine.SetZoneCount(15);  // the same count still clears
    EXPECT_EQ(Zone(0), ZoneColor{});
    ASSERT_EQ(engine.AreaList().size(), 15u);
    EXPECT_EQ(engine.AreaList()[0].present, 0);

    // Counts are held to the range 0 to kMaxZones. With a count of 0 even zone 0 is out of range
    // and reads as an empty colour.
    engine.SetZoneCount(100000);
    EXPECT_EQ(engine.GetZoneCount(), kMaxZones);
    engine.SetZoneCount(-3);
    EXPECT_EQ(engine.GetZoneCount(), 0);
    EXPECT_EQ(Zone(0), ZoneColor{});
}

TEST_F(EngineTest, ZoneWordPacksRedFirst) {
    EXPECT_EQ(MakeZoneWord(0x11, 0x22, 0x33, 0x44), 0x44332211u);
    EXPECT_EQ(uint32_t(ZoneColor{0x11, 0x22, 0x33, 0x44}), 0x44332211u);
    EXPECT_EQ(UnpackZoneColor(0x44332211u), (ZoneColor{0x11, 0x22, 0x33, 0x44}));
}

TEST_F(EngineTest, BreathingColourAdvancesOncePerBreathAndWrapsAfterThirteen) {
    engine.SetLightSettings(Settings(4, 0, 1, 1));
    for (int i = 0; i < 128; ++i) engine.StepBreathing();
    EXPECT_EQ(engine.State().phase, 0);
    EXPECT_EQ(engine.State().colorIndex, 16);
    // One breath is 128 steps. The first left the index at 16, and twelve more bring it back to 0,
    // so the colour cycle is thirteen breaths long.
    for (int i = 0; i < 12 * 128; ++i) engine.StepBreathing();
    EXPECT_EQ(engine.State().colorIndex, 0);

    engine.StepBreathing();  // phase 1, colour wheel entry 0
    const RgbColor wheel = ColorWheel(0);
    for (int z = 0; z < 15; ++z) {
        EXPECT_EQ(Zone(z).red, wheel.red);
        EXPECT_EQ(Zone(z).green, wheel.green);
        // The level is the curve value scaled by the brightness level, here 255 for index 4, with
        // the product shifted down by 8.
        EXPECT_EQ(Zone(z).level, (BreathingCurve(1) * 255) >> 8);
    }
}

TEST_F(EngineTest, BreathingBackwardAndFixedColour) {
    engine.SetLightSettings(Settings(2, 0, 0, 0, 200, 100, 50));
    // Going backward from phase 0 wraps to 127 at once; 64 further steps then reach 63, the peak
    // of the curve.
    engine.StepBreathing();
    EXPECT_EQ(engine.State().phase, 127);
    for (int i = 0; i < 64; ++i) engine.StepBreathing();
    EXPECT_EQ(engine.State().phase, 63);
    EXPECT_EQ(Zone(7).red, 200);
    EXPECT_EQ(Zone(7).blue, 50);
    // The curve gives 255 at phase 63 and brightness index 2 gives 135: 255 * 135 = 34425, shifted
    // down by 8 is 134.
    EXPECT_EQ(Zone(7).level, (255 * 135) >> 8);
}

TEST_F(EngineTest, PaletteBreathingWalksTheFourColours) {
    engine.SetLightSettings(Settings(4, 0, 1, 0));
    for (int breath = 1; breath <= 5; ++breath) {
        // The palette index moves only when a breath completes, so the fifth breath ends on 5 % 4
        // = 1 and the next step shows palette colour 1.
        for (int i = 0; i < 128; ++i) engine.StepPaletteBreathing();
        EXPECT_EQ(engine.State().colorIndex, breath % 4);
    }
    engine.StepPaletteBreathing();
    EXPECT_EQ(Zone(0).red, PaletteColor(1).red);
    EXPECT_EQ(Zone(0).blue, PaletteColor(1).blue);
}

TEST_F(EngineTest, ColourCycleWrapsBothWays) {
    engine.SetLightSettings(Settings(4, 0, 1, 0));
    engine.State().phase = 191;
    engine.StepColorCycle();
    EXPECT_EQ(engine.State().phase, 0);
    engine.SetLightSettings(Settings(4, 0, 0, 0));
    // Continues from phase 0 left by the forward step, so the backward one wraps to 191, the
    // wheel's last entry, which is pure red.
    engine.StepColorCycle();
    EXPECT_EQ(engine.State().phase, 191);
    EXPECT_EQ(Zone(3).red, 255);
    EXPECT_EQ(Zone(3).green, 0);
    EXPECT_EQ(Zone(3).level, 255);
    // A phase left out of range by another effect wraps too.
    engine.SetLightSettings(Settings(4, 0, 1, 0));
    engine.State().phase = 250;
    engine.StepColorCycle();
    EXPECT_EQ(engine.State().phase, 0);
}

TEST_F(EngineTest, StaticColourAndLightsOff) {
    engine.SetLightSettings(Settings(9, 0, 0, 0, 1, 2, 3));  // a brightness index out of range
    engine.ShowStaticColor();
    EXPECT_EQ(Zone(14), (ZoneColor{1, 2, 3, 255}));
    engine.TurnLightsOff();
    EXPECT_EQ(Zone(14), ZoneColor{});
}

// Milliseconds between toggles of a flash step at a speed index.
std::vector<uint32_t> FlashToggles(CZoneLightEngine& engine, FakeLightClock& clock,
                                   void (CZoneLightEngine::*step)(), uint32_t duration) {
    std::vector<uint32_t> toggles;
    uint8_t on = engine.State().onFlag;
    // The clock moves in steps of 100 ms, and each period tested is a multiple of 100, so a toggle
    // is seen exactly when it falls due.
    for (uint32_t t = 0; t <= duration; t += 100) {
        (engine.*step)();
        if (engine.State().onFlag != on) {
            on = engine.State().onFlag;
            toggles.push_back(t);
        }
        clock.Advance(100);
    }
    return toggles;
}

TEST_F(EngineTest, FlashTogglesByTheSpeedRow) {
    struct Case {
        int speed;
        uint32_t period;
    } cases[] = {{4, 1400}, {0, 5600}, {2, 3600}, {7, 1400}};
    for (const Case& c : cases) {
        // A new engine per case starts with its own toggle time and on flag, while the clock runs
        // on from the case before. Speed 7 is past the row and takes the last entry, 1400 ms.
        CZoneLightEngine e(&clock);
        e.SetZoneCount(4);
        e.SetLightSettings(Settings(4, c.speed, 0, 0, 9, 8, 7));
        // The first call toggles at once: the toggle time starts at 0.
        const std::vector<uint32_t> toggles =
            FlashToggles(e, clock, &CZoneLightEngine::StepFlash, 4 * c.period);
        ASSERT_GE(toggles.size(), 4u) << c.speed;
        // Gaps between toggles are compared rather than absolute times, so the clock's value at
        // the start of a case does not matter.
        for (size_t i = 1; i < toggles.size(); ++i)
            EXPECT_EQ(toggles[i] - toggles[i - 1], c.period) << c.speed;
    }
}

TEST_F(EngineTest, FlashLitAndDarkHalves) {
    engine.SetLightSettings(Settings(4, 4, 0, 1));
    engine.StepFlash();
    EXPECT_EQ(engine.State().onFlag, 1);
    EXPECT_EQ(engine.State().phase, 16);
    const RgbColor wheel = ColorWheel(16);
    EXPECT_EQ(Zone(0), (ZoneColor{wheel.red, wheel.green, wheel.blue, 255}));
    // One millisecond short of the 1400 ms period changes nothing; the toggle comes as soon as the
    // full period has passed.
    clock.Advance(1399);
    engine.StepFlash();
    EXPECT_EQ(engine.State().onFlag, 1);
    clock.Advance(1);
    engine.StepFlash();
    EXPECT_EQ(engine.State().onFlag, 0);
    EXPECT_EQ(Zone(0), ZoneColor{});
}

// Another effect may leave any phase behind: a toggle that lands on the limit or past it starts at 0.
TEST_F(EngineTest, FlashPhaseWrapsAtAndAboveItsLimit) {
    // StepFlash adds 16 with a limit of 192: 175 goes to 191, but 176 would reach 192 and restarts
    // at 0. StepPaletteFlash adds 1 with a limit of 4.
    struct Case {
        void (CZoneLightEngine::*step)();
        uint8_t from;
        uint8_t to;
    } cases[] = {
        {&CZoneLightEngine::StepFlash, 160, 176},    {&CZoneLightEngine::StepFlash, 175, 191},
        {&CZoneLightEngine::StepFlash, 176, 0},      {&CZoneLightEngine::StepFlash, 177, 0},
        {&CZoneLightEngine::StepFlash, 191, 0},      {&CZoneLightEngine::StepPaletteFlash, 2, 3},
        {&CZoneLightEngine::StepPaletteFlash, 3, 0}, {&CZoneLightEngine::StepPaletteFlash, 100, 0},
    };
    engine.SetLightSettings(Settings(4, 4, 0, 1));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << int(c.from));
        engine.State().phase = c.from;
        clock.Advance(1400);
        (engine.*c.step)();
        EXPECT_EQ(engine.State().phase, c.to);
    }
}

TEST_F(EngineTest, PaletteFlashStepsThroughFourColours) {
    engine.SetLightSettings(Settings(4, 4, 0, 0));
    std::vector<int> phases;
    for (int i = 0; i < 6; ++i) {
        // The phase moves on at each toggle, dark ones included, so six calls one period apart
        // give six phase changes.
        engine.StepPaletteFlash();
        phases.push_back(engine.State().phase);
        clock.Advance(1400);
    }
    EXPECT_EQ(phases, (std::vector<int>{1, 2, 3, 0, 1, 2}));
}

// The arguments are direction, limit, phase and step. Forward restarts at 0 once the sum reaches
// the limit, even from a phase of 200 with limit 96; backward from 0 gives the limit less one.
TEST(ZoneLightEngine, StepPhaseWrapsAtOrAboveTheLimit) {
    EXPECT_EQ(CZoneLightEngine::StepPhase(true, 128, 127, 1), 0);
    EXPECT_EQ(CZoneLightEngine::StepPhase(true, 128, 126, 1), 127);
    EXPECT_EQ(CZoneLightEngine::StepPhase(true, 96, 200, 1), 0);
    EXPECT_EQ(CZoneLightEngine::StepPhase(false, 128, 0, 1), 127);
    EXPECT_EQ(CZoneLightEngine::StepPhase(false, 192, 0, 1), 191);
    EXPECT_EQ(CZoneLightEngine::StepPhase(false, 192, 5, 1), 4);
}

// The drop depends on the current value: 40 from 128 up, 30 from 64, 10 from 32, 8 from 17, and 4
// at 16 or less, stopping at 0. A nonzero flag slows only that last band to 1 a call: 16 goes to
// 15 instead of 12, while 128 still loses 40.
TEST_F(EngineTest, DecayTable) {
    struct Case {
        int value, flag, result;
    } cases[] = {{200, 0, 160}, {128, 1, 88}, {127, 0, 97}, {64, 0, 34}, {63, 0, 53},
                 {32, 0, 22},   {31, 0, 23},  {17, 0, 9},   {16, 1, 15}, {16, 0, 12},
                 {3, 0, 0},     {3, 5, 2},    {1, 1, 0},    {0, 0, 0}};
    for (const Case& c : cases) {
        engine.State().keyBrightness[5] = static_cast<uint8_t>(c.value);
        engine.DecayKeyBrightness(5, c.flag);
        EXPECT_EQ(engine.State().keyBrightness[5], c.result) << c.value << "/" << c.flag;
    }
    engine.DecayKeyBrightness(-1, 0);
    engine.DecayKeyBrightness(kKeyBufferSize, 0);
}

TEST_F(EngineTest, RingRotatesWholeOrSpanAndLightsKeys) {
    // Points into the engine's own state, so each rotation below shows through it without reading
    // it again.
    uint8_t* ring = engine.State().ring;
    ring[0] = 1;
    ring[22] = 2;
    // True moves each byte one position up, and the last one, at 22, comes round to 0.
    engine.RotateRing(true);
    EXPECT_EQ(ring[0], 2);
    EXPECT_EQ(ring[1], 1);
    engine.RotateRing(false);
    EXPECT_EQ(ring[0], 1);
    EXPECT_EQ(ring[22], 2);

    // Only positions 0 to 7 take part, so the 2 at position 22 stays where it is.
    engine.RotateRingSpan(8, false);  // the first byte goes to position 7
    EXPECT_EQ(ring[7], 1);
    EXPECT_EQ(ring[0], 0);
    EXPECT_EQ(ring[22], 2);
    // With the whole ring turning, the 2 comes round from 22 to 0 and the 1 moves from 7 to 8, the
    // last position LightRingKeys covers.
    engine.RotateRingSpan(40, true);  // cut to the whole ring
    EXPECT_EQ(ring[0], 2);
    EXPECT_EQ(ring[8], 1);

    engine.LightRingKeys();  // only the first 9 positions
    EXPECT_EQ(engine.State().keyBrightness[0], 255);
    EXPECT_EQ(engine.State().keyBrightness[8], 255);
    ring[12] = 1;
    engine.LightRingKeys();
    EXPECT_EQ(engine.State().keyBrightness[12], 0);
    engine.LightRingZones();  // every zone position
    EXPECT_EQ(engine.State().keyBrightness[12], 255);

    // Clears the ring as well as the key brightness.
    engine.ClearKeyBuffer();
    for (int i = 0; i < kRingSize; ++i) EXPECT_EQ(ring[i], 0);
    for (int i = 0; i < kKeyBufferSize; ++i) EXPECT_EQ(engine.State().keyBrightness[i], 0);
}

TEST_F(EngineTest, LightFrameScalesByLevelAndStaysInItsBuffer) {
    engine.SetZoneColor(0, ZoneColor{255, 0, 0, 255});
    engine.SetZoneColor(1, ZoneColor{255, 128, 10, 128});
    engine.SetZoneColor(14, ZoneColor{255, 255, 255, 0});
    // Left uninitialised, so the zeros expected further down have to be written by BuildLightFrame
    // itself.
    uint8_t frame[kLightFrameSize];
    // Three bytes a zone: 15 * 3 = 45. Each colour is multiplied by the level and shifted down by
    // 8, so full on full gives 254, and 128 at level 128 gives 64.
    ASSERT_EQ(engine.BuildLightFrame(frame), 45);
    EXPECT_EQ(frame[0], 254);
    EXPECT_EQ(frame[1], 0);
    EXPECT_EQ(frame[3], 127);
    EXPECT_EQ(frame[4], 64);
    EXPECT_EQ(frame[5], 5);
    EXPECT_EQ(frame[42], 0);

    engine.SetZoneCount(200);
    engine.SetAllZones(MakeZoneWord(255, 255, 255, 255));
    // The frame stops at 510 bytes, which is 170 zones, although 200 are set. Zone 126 keeps its
    // three bytes as zeros, so zone 127 still starts at 3 * 127.
    ASSERT_EQ(engine.BuildLightFrame(frame), 510);
    EXPECT_EQ(frame[3 * 125], 254);
    EXPECT_EQ(frame[3 * 126], 0);  // zone 126 is no LED
    EXPECT_EQ(frame[3 * 126 + 2], 0);
    EXPECT_EQ(frame[3 * 127], 254);
    EXPECT_EQ(frame[509], 254);
    EXPECT_EQ(frame[510], 0);
}

TEST_F(EngineTest, LightSettingsAreCopiedWhole) {
    LightSettingsImage s{};
    // Each byte holds its index plus one, so a shifted copy would show; blue, at index 7, reads 8.
    for (int i = 0; i < kLightSettingsSize; ++i) s[i] = static_cast<uint8_t>(i + 1);
    engine.SetLightSettings(s);
    EXPECT_EQ(engine.GetLightSettingsImage(), s);
    EXPECT_EQ(engine.GetEffectSettings().Blue, 8);
    EXPECT_EQ(engine.IsHostLightControl(), 1);
}

}  // namespace
