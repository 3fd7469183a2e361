// The pad's light loop run one pass at a time and batched, each on a scripted clock whose 1 ms waits take
// 1 ms, 1-2 ms or 15-16 ms: for every record mode, with and without area layers, and the custom modes over
// steps of every kind, the zones are the same at every pass where one pass at a time changes them,
// through a settings change, a spell of synchronised lighting and a late wake-up.
#include <utility>

#include "PadTestSupport.h"
#include "base/ScopedHandle.h"
#include "common/LightBatchingRuns.h"
#include "common/TempDir.h"

using namespace padtest;
using lightbatch::Outcome;
using lightbatch::PassGrid;
using lightbatch::PassGrids;

namespace {

constexpr uint32_t kRunMs = 5000;
constexpr uint32_t kChangeAt = 1801;
constexpr uint32_t kSyncFrom = 2903;
constexpr uint32_t kSyncColorAt = 2950;
constexpr uint32_t kSyncUntil = 3300;
// After the loop timed its passes, and over before the settings change.
constexpr uint32_t kLateAt = 560;
constexpr uint32_t kLatePasses = 60;
constexpr size_t kWakes = 3;

struct Script {
    bool layered = false;
    bool late = false;
};

// One run on a fresh pad: light first, the changed light at kChangeAt, then synchronised lighting that
// writes a zone of its own; with the area layers of the layered profile when asked. The sync comes and
// goes in the wait of a pass (a pad's pass is a wait and a sleep), where both loops see it at one pass.
Outcome RunPad(const LightSettings& light, const LightSettings& changed, bool batching, const PassGrid& grid,
               Script script = {}) {
    lightbatch::FreshPlayer<CTavrinMousePadDevice>();
    PadBench bench;
    EXPECT_TRUE(bench.Connect());
    testsupport::TempDir folder;
    if (script.layered) {
        testsupport::WriteBytes(folder.File(L"layered.Json"), lightbatch::LayeredProfile());
        bench.pad.ProfileData().LoadProfile(DuiLib::CDuiString(folder.File(L"layered.Json").c_str()));
    }
    lightbatch::ScriptedClock clock(grid.quanta);
    bench.pad.LightEngine().SetClock(&clock);
    auto apply = [&](const LightSettings& l) {
        bench.Apply(l);
        bench.pad.LightEngine().SetEffectSteps(lightbatch::CustomSteps());
    };
    apply(light);
    bench.pad.SetLightBatching(batching);
    const uint32_t start = clock.now;
    clock.end = start + kRunMs;
    if (batching && script.late) {
        clock.lateAt = start + kLateAt;
        clock.lateMs = kLatePasses * clock.MeanQuantumMs();
    }
    clock.picture = [&bench] {
        std::vector<uint32_t> zones;
        for (int i = 0; i < bench.pad.GetZoneCount(); ++i) zones.push_back(bench.Zone(i));
        return zones;
    };
    clock.actions = {
        {start + kChangeAt, [&] { apply(changed); }},
        {clock.InWaitOfTwoStepPass(start + kSyncFrom), [&] { bench.pad.SetLightSync(1); }},
        {start + kSyncColorAt, [&] { bench.pad.SetZoneColor(2, 0x7F112233); }},
        {clock.InWaitOfTwoStepPass(start + kSyncUntil), [&] { bench.pad.SetLightSync(0); }},
    };
    CScopedHandle stop(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    bench.pad.RunLightLoop(stop.Get());
    return lightbatch::OutcomeOf(clock);
}

// Both runs of a script on every pass length; late, the batched run's wait at kLateAt returns many
// passes late, and from then on it shows what one pass at a time shows.
void Compare(const LightSettings& light, const LightSettings& changed, Script script = {}) {
    for (const PassGrid& grid : PassGrids()) {
        SCOPED_TRACE(grid.name);
        const Outcome oneByOne = RunPad(light, changed, false, grid, script);
        const Outcome batched = RunPad(light, changed, true, grid, script);
        EXPECT_GE(oneByOne.shown.size(), 2u);
        if (script.late) {
            ASSERT_NE(batched.lateWokeAt, 0u);
            ASSERT_LT(batched.lateWokeAt, batched.shown.front().at + kChangeAt);
            lightbatch::ExpectSameAtEveryChange(batched, oneByOne, batched.lateWokeAt);
            continue;
        }
        lightbatch::ExpectSameAtEveryChange(batched, oneByOne);
        // Each wake ends a wait the pass-by-pass thread does not have.
        EXPECT_LE(batched.waits, oneByOne.waits + kWakes);
    }
}

TEST(PadLightBatching, EveryModeShowsTheSameColoursAtEveryPassAsOnePassAtATime) {
    for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        for (int speed : {0, 4}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " speed " << speed);
            const LightSettings light = Light(mode, speed, 4, speed == 4 ? 1 : 0, 1);
            LightSettings changed = Light(mode, (speed + 2) % 5, 2, 1, 0);
            changed.Red = 200;
            Compare(light, changed);
        }
    }
}

// The area layers are composed at every pass over each mode's own steps.
TEST(PadLightBatching, AreaLayersOverEveryModeShowTheSameColoursAtEveryPass) {
    for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        const LightSettings light = Light(mode, 3, 4, 1, 1);
        const LightSettings changed = Light(mode, 0, 2, 0, 0);
        Compare(light, changed, Script{true, false});
        const Outcome layered = RunPad(light, changed, false, PassGrids().front(), Script{true, false});
        ASSERT_GE(layered.shown.size(), 3u);
        // The layers are there: zone 1 in its static red, zone 4 off.
        EXPECT_EQ(layered.shown.back().zones[1] & 0xFF, 200u);
        EXPECT_EQ(layered.shown.back().zones[4], 0u);
    }
}

// A mode change in the middle, into and out of the custom modes: the new steps begin where one pass at a
// time begins them.
TEST(PadLightBatching, AModeChangeMidWaitKeepsTheStepOrder) {
    const std::pair<int, int> changes[] = {{3, 0}, {0, 3}, {5, 2}, {2, 5}, {6, 7}, {8, 1}, {4, 9}};
    for (const auto& change : changes) {
        SCOPED_TRACE(::testing::Message() << "mode " << change.first << " to " << change.second);
        Compare(Light(change.first, 3, 4, 1, 1), Light(change.second, 1, 3, 1, 0));
    }
}

// A wait that returns many passes late runs, in order, every step and layer the passes it stood for would
// have run.
TEST(PadLightBatching, ALateWakeUpRunsTheStepsAndLayersItMissed) {
    for (int mode : {0, 1, 2, 4, 5, 6, 7}) {
        for (bool layered : {false, true}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << (layered ? " with area layers" : ""));
            Compare(Light(mode, 4, 4, 1, 1), Light(mode, 2, 3, 0, 0), Script{layered, true});
        }
    }
}

}  // namespace
