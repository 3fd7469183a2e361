// The pad's light pass on a clock the test moves: the record's mode and speed decide when a step runs; the
// zone wave, the chases and the custom modes are the shared record-light steps.
#include <cstring>

#include "PadTestSupport.h"
#include "devices/light/ZoneWave.h"

using namespace padtest;

namespace {

constexpr uint32_t kUntouched = 0x01020304;
const RgbColor kFixed = {10, 20, 30};

uint32_t Word(RgbColor c, uint8_t level) { return MakeZoneWord(c.red, c.green, c.blue, level); }

class PadLightTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(bench.Open()); }
    CTavrinMousePadDevice& pad() { return bench.pad; }
    LightEffectState& State() { return bench.pad.LightEngine().State(); }

    PadBench bench;
};

TEST_F(PadLightTest, EveryNamedModeStepsAtItsSpeedsRow) {
    struct Speed {
        int index;
        int passes;
    };
    const Speed speeds[] = {{0, 28}, {1, 23}, {2, 18}, {3, 13}, {4, 7}};
    for (int mode : {0, 1, 2, 3, 4, 6, 7, 8}) {
        for (const Speed& speed : speeds) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " speed " << speed.index);
            bench.Apply(Light(mode, speed.index, 4, 1, 1));
            LightPassCounter counter{bench.clock.now, 0};
            EXPECT_EQ(bench.PassesUntilStep(counter), speed.passes);
            EXPECT_EQ(bench.PassesUntilStep(counter), speed.passes) << "and again from 0";
        }
    }
}

// The custom modes keep their own time: they play at every pass even while the clock stands still.
TEST_F(PadLightTest, ModeFiveAndModesAboveEightPlayTheCustomModesAtEveryPass) {
    CustomStep red{};
    red.Mode = CustomStepStatic;
    red.Brightness = 4;
    red.Red = 255;
    red.duration = 100000;
    for (int mode : {5, 9, 200}) {
        SCOPED_TRACE(mode);
        bench.Apply(Light(mode, 0));
        pad().LightEngine().SetEffectSteps({red});
        pad().SetZoneColor(0, kUntouched);
        LightPassCounter counter{bench.clock.now, 0};
        for (int pass = 0; pass < 5; ++pass) EXPECT_EQ(pad().RunLightPass(counter), LightPass::Stepped);
        EXPECT_EQ(pad().GetZoneColor(0).red, 255);
    }
}

// A record read from the pad changes the light thread's mode and speed at once.
TEST_F(PadLightTest, ASyncedRecordDrivesTheNextPasses) {
    bench.Apply(Light(2, 0));
    std::vector<uint8_t> record = sim::SimPadFactoryRecord(0);
    record[1] = 4;
    record[3] = 0;  // speed index 4
    bench.rig.pad.SetRecord(0, record);
    int profile = 0;
    ASSERT_EQ(pad().ReadCurrentProfile(profile), HID_OK);
    LightPassCounter counter{bench.clock.now, 0};
    EXPECT_EQ(bench.PassesUntilStep(counter), 7);
}

TEST_F(PadLightTest, AClosedChannelIdlesAndSynchronisedLightingHolds) {
    bench.Apply(Light(2, 4));
    pad().GetCommandChannel().lightSync = 1;
    pad().SetZoneColor(0, kUntouched);
    LightPassCounter counter{bench.clock.now, 0};
    for (int pass = 0; pass < 40; ++pass) {
        bench.clock.Advance(2);
        EXPECT_EQ(pad().RunLightPass(counter), LightPass::Held);
    }
    EXPECT_EQ(bench.Zone(0), kUntouched);
    sim::SimDevice::CloseChannel(pad().GetCommandChannel());
    EXPECT_EQ(pad().RunLightPass(counter), LightPass::Idle);
}

TEST_F(PadLightTest, ZoneWaveInOneColourAtPhase95StartsAtTheCurvesFirstEntry) {
    bench.Apply(Light(0, 0, 3, 1, 0));
    State().phase = 94;
    pad().StepZoneWave();
    EXPECT_EQ(State().phase, 95);
    for (int zone = 0; zone < sim::kSimPadZoneCount; ++zone) {
        SCOPED_TRACE(zone);
        EXPECT_EQ(bench.Zone(zone),
                  Word(kFixed, ScaleByLevel(BrightnessLevel(3), WaveCurve((7 * zone) % 96))));
    }
}

TEST_F(PadLightTest, ZoneWaveInManyColoursSpreadsTheWheelSevenApart) {
    bench.Apply(Light(0, 0, 4, 0, 1));
    State().phase = 0;
    pad().StepZoneWave();  // backward from 0: 191
    EXPECT_EQ(State().phase, 191);
    for (int zone = 0; zone < sim::kSimPadZoneCount; ++zone)
        EXPECT_EQ(bench.Zone(zone), Word(ColorWheel((7 * zone) % 192), 255)) << zone;
}

// The headset's wave on the same body: one colour steps by 3 and starts at the phase itself, 10 apart;
// many colours 16 apart.
TEST_F(PadLightTest, TheWideSpacingIsTheHeadsetsWave) {
    CZoneLightEngine& engine = pad().LightEngine();
    engine.SetZoneCount(13);
    bench.Apply(Light(0, 0, 4, 1, 0));
    State().phase = 92;
    StepZoneWave(engine, kWideZoneWave);
    EXPECT_EQ(State().phase, 95);
    for (int zone = 0; zone < 13; ++zone)
        EXPECT_EQ(bench.Zone(zone), Word(kFixed, ScaleByLevel(255, WaveCurve((95 + 10 * zone) % 96))))
            << zone;
    bench.Apply(Light(0, 0, 4, 1, 1));
    State().phase = 190;
    StepZoneWave(engine, kWideZoneWave);
    for (int zone = 0; zone < 13; ++zone)
        EXPECT_EQ(bench.Zone(zone), Word(ColorWheel((16 * zone) % 192), 255)) << zone;
}

TEST_F(PadLightTest, MirroredChaseLightsBothZonesOfEachPairAndNeverZoneZero) {
    bench.Apply(Light(7, 0, 4, 1, 0));
    std::memset(State().ring, 0, sizeof State().ring);
    const uint8_t before[7] = {200, 100, 50, 20, 10, 0, 255};
    std::memcpy(State().keyBrightness, before, sizeof before);
    pad().SetZoneColor(0, kUntouched);
    pad().StepMirroredChase();
    const uint8_t pairs[7][2] = {{1, 14}, {2, 13}, {3, 12}, {4, 11}, {5, 10}, {6, 9}, {7, 8}};
    for (int p = 0; p < 7; ++p) {
        SCOPED_TRACE(p);
        const uint8_t level = ScaleByLevel(255, State().keyBrightness[p]);
        EXPECT_LT(State().keyBrightness[p], before[p] == 0 ? 1 : before[p]);
        EXPECT_EQ(bench.Zone(pairs[p][0]), Word(kFixed, level));
        EXPECT_EQ(bench.Zone(pairs[p][1]), Word(kFixed, level));
    }
    EXPECT_EQ(bench.Zone(0), kUntouched);
    for (int step = 0; step < 50; ++step) pad().StepMirroredChase();
    EXPECT_EQ(bench.Zone(0), kUntouched);
}

// Nothing ever marks the pad's ring, so every zone the ring chase touches decays to dark.
TEST_F(PadLightTest, RingChaseDecaysEveryZoneToDark) {
    bench.Apply(Light(6, 0, 4, 1, 1));
    std::memset(State().ring, 0, sizeof State().ring);
    std::memset(State().keyBrightness, 255, sizeof State().keyBrightness);
    for (int step = 0; step < 200; ++step) pad().StepRingChase();
    for (int zone = 0; zone < sim::kSimPadZoneCount; ++zone)
        EXPECT_EQ(pad().GetZoneColor(zone).level, 0) << zone;
}

// A lit ring position lights its zone at the next move; the chase moves every second step.
TEST_F(PadLightTest, RingChaseMovesItsMarkEverySecondStep) {
    bench.Apply(Light(6, 0, 4, 1, 0));
    std::memset(State().ring, 0, sizeof State().ring);
    std::memset(State().keyBrightness, 0, sizeof State().keyBrightness);
    State().ring[0] = 1;
    std::vector<int> litAt;
    for (int step = 0; step < 8; ++step) {
        pad().StepRingChase();
        int first = -1;
        for (int i = 0; i < kRingSize && first < 0; ++i)
            if (State().ring[i]) first = i;
        litAt.push_back(first);
    }
    EXPECT_EQ(litAt, (std::vector<int>{0, 0, 1, 1, 2, 2, 3, 3}));
    EXPECT_GT(pad().GetZoneColor(0).level, 0);
}

}  // namespace
