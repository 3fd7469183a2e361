// The keyboard's light loop run one pass at a time and batched, each on a scripted clock whose 1 ms waits
// take 1 ms, 1-2 ms or 15-16 ms: for every mode, with and without area layers, the custom modes over steps
// of every kind, the keys are the same at every pass where one pass at a time changes them (on 1 ms waits
// at the same clock times), through a settings change, a spell of synchronised lighting and a late
// wake-up.
#include "KeyboardTestSupport.h"
#include "base/ScopedHandle.h"
#include "common/LightBatchingRuns.h"

using namespace keyboardtest;

namespace {

constexpr uint32_t kRunMs = 4000;
constexpr uint32_t kChangeAt = 1501;
constexpr uint32_t kSyncFrom = 2403;
constexpr uint32_t kSyncColorAt = 2450;
constexpr uint32_t kSyncUntil = 2800;

constexpr uint32_t kLateAt = 600;
constexpr uint32_t kLatePasses = 40;

using lightbatch::Outcome;
using lightbatch::PassGrid;
using lightbatch::PassGrids;

int& RandomCalls() {
    static int calls = 0;
    return calls;
}

// The same keys light in both runs.
int RepeatingRandom() { return (RandomCalls()++ * 37 + 11) & 0x7FFF; }

LightSettings Light(int mode, int speed, int brightness, int direction, int multi) {
    LightSettings s{};
    s.Mode = static_cast<uint8_t>(mode);
    s.Brightness = static_cast<uint8_t>(brightness);
    s.Speed = static_cast<uint8_t>(speed);
    s.Direction = static_cast<uint8_t>(direction);
    s.MultiColor = static_cast<uint8_t>(multi);
    s.Red = 10;
    s.Green = 20;
    s.Blue = 30;
    return s;
}

Outcome RunKeyboard(const LightSettings& light, const LightSettings& changed, bool batching, bool layered,
                    const PassGrid& grid, bool late = false) {
    lightbatch::FreshPlayer<CTavrinKeyboardDevice>();
    RandomCalls() = 0;
    KeyboardBench bench(HID_INTERFACE_WIRED);
    EXPECT_TRUE(bench.Connect());
    CTavrinKeyboardDevice& keyboard = bench.keyboard;
    keyboard.SetZoneCount(kKeyboardKeyCount);
    lightbatch::ScriptedClock clock(grid.quanta);
    keyboard.LightEngine().SetClock(&clock);
    keyboard.KeyboardLight().SetRandomSource(&RepeatingRandom);
    testsupport::TempDir folder;
    if (layered) {
        testsupport::WriteBytes(folder.File(L"layered.Json"), lightbatch::LayeredProfile());
        keyboard.ProfileData().LoadProfile(DuiLib::CDuiString(folder.File(L"layered.Json").c_str()));
    }
    auto apply = [&](const LightSettings& l) {
        keyboard.SetLightSettings(l);
        keyboard.ApplyLightSettings();
        keyboard.LightEngine().SetEffectSteps(lightbatch::CustomSteps());
    };
    apply(light);
    keyboard.SetLightBatching(batching);
    const uint32_t start = clock.now;
    clock.end = start + kRunMs;
    if (late) {
        clock.lateAt = start + kLateAt;
        clock.lateMs = kLatePasses * clock.MeanQuantumMs();
    }
    clock.picture = [&keyboard] {
        std::vector<uint32_t> zones;
        for (int i = 0; i < keyboard.GetZoneCount(); ++i) zones.push_back(uint32_t(keyboard.GetZoneColor(i)));
        return zones;
    };
    clock.actions = {
        {start + kChangeAt, [&] { apply(changed); }},
        {start + kSyncFrom, [&] { keyboard.SetLightSync(1); }},
        {start + kSyncColorAt, [&] { keyboard.SetZoneColor(2, 0x7F112233); }},
        {start + kSyncUntil, [&] { keyboard.SetLightSync(0); }},
    };
    CScopedHandle stop(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    keyboard.RunLightLoop(stop.Get());
    return lightbatch::OutcomeOf(clock);
}

TEST(KeyboardLightBatching, EveryModeShowsTheSameColoursAtEveryPassAsOnePassAtATime) {
    for (bool layered : {false, true}) {
        for (int mode = 0; mode <= KbModeOff; ++mode) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << (layered ? " with area layers" : ""));
            const LightSettings light = Light(mode, 3, 4, 1, 1);
            LightSettings changed = Light(mode, 0, 2, 0, 0);
            changed.Red = 200;
            for (const PassGrid& grid : PassGrids()) {
                SCOPED_TRACE(grid.name);
                const Outcome oneByOne = RunKeyboard(light, changed, false, layered, grid);
                const Outcome batched = RunKeyboard(light, changed, true, layered, grid);
                EXPECT_GE(oneByOne.shown.size(), 2u);
                lightbatch::ExpectSameAtEveryChange(batched, oneByOne);
                EXPECT_LE(batched.waits, oneByOne.waits);
                if (grid.quanta == std::vector<uint32_t>{1}) {
                    EXPECT_EQ(batched.shown, oneByOne.shown);
                }
            }
        }
    }
}

// A wait that returns many passes late runs, in order, every step and layer the passes it stood for would
// have run.
TEST(KeyboardLightBatching, ALateWakeUpRunsTheStepsAndLayersItMissed) {
    for (bool layered : {false, true}) {
        for (int mode : {0, 3, 5, 7, 11, 13, 15, 16, 19, 22, 24}) {
            for (const PassGrid& grid : PassGrids()) {
                SCOPED_TRACE(::testing::Message()
                             << "mode " << mode << (layered ? " with area layers" : "") << ", " << grid.name);
                const LightSettings light = Light(mode, 4, 4, 1, 1);
                const LightSettings changed = Light(mode, 2, 3, 0, 0);
                const Outcome oneByOne = RunKeyboard(light, changed, false, layered, grid);
                const Outcome batched = RunKeyboard(light, changed, true, layered, grid, true);
                ASSERT_NE(batched.lateWokeAt, 0u);
                ASSERT_LT(batched.lateWokeAt, batched.shown.front().at + kChangeAt);
                lightbatch::ExpectSameAtEveryChange(batched, oneByOne, batched.lateWokeAt);
            }
        }
    }
}

}  // namespace
