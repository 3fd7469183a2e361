// The pad's light loop run one pass at a time and batched, each on a scripted clock whose 1 ms waits take
// 1 ms, 1-2 ms or 15-16 ms: for every record mode, with and without area layers, and the custom modes over
// steps of every kind, the zones are the same at every pass where one pass at a time changes them,
// through a settings change, a spell of synchronised lighting and a late wake-up.
#include <utility>

#include "PadTestSupport.h"
#include "common/LightBatchingRuns.h"
#include "common/TempDir.h"

using namespace padtest;
using lightbatch::Outcome;
using lightbatch::PassGrid;

namespace {

// The late wait comes after the loop timed its passes and is over before the settings change.
constexpr lightbatch::Script kScript{5000, 1801, 2903, 2950, 3300, 560, 60, true};

// Both runs of the script on every pass length, each on a fresh pad with the area layers of the layered
// profile when asked.
void Compare(const LightSettings& light, const LightSettings& changed, bool layered = false,
             bool late = false) {
    auto run = [&](bool batching, const PassGrid& grid, bool lateRun) {
        lightbatch::FreshPlayer<CTavrinMousePadDevice>();
        PadBench bench;
        EXPECT_TRUE(bench.Connect());
        testsupport::TempDir folder;
        if (layered) {
            testsupport::WriteBytes(folder.File(L"layered.Json"), lightbatch::LayeredProfile());
            bench.pad.ProfileData().LoadProfile(DuiLib::CDuiString(folder.File(L"layered.Json").c_str()));
        }
        auto apply = [&bench](const LightSettings& l) { bench.Apply(l); };
        return lightbatch::RunScript(bench.pad, kScript, grid, batching, lateRun, apply, light, changed);
    };
    lightbatch::Expectations e;
    // A wake runs its pass at once, a pass-by-pass pad after the sleep of its pass.
    e.sameTimesOnOneMs = false;
    e.wakes = 3;
    lightbatch::CompareOnEveryGrid(run, late, kScript.changeAt, e);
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
        Compare(light, changed, true);
        // The layers are there: zone 1 in its static red, zone 4 off.
        PadBench bench;
        ASSERT_TRUE(bench.Connect());
        testsupport::TempDir folder;
        testsupport::WriteBytes(folder.File(L"layered.Json"), lightbatch::LayeredProfile());
        bench.pad.ProfileData().LoadProfile(DuiLib::CDuiString(folder.File(L"layered.Json").c_str()));
        const Outcome layered = lightbatch::RunScript(
            bench.pad, kScript, lightbatch::PassGrids().front(), false, false,
            [&bench](const LightSettings& l) { bench.Apply(l); }, light, changed);
        ASSERT_GE(layered.shown.size(), 3u);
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
            Compare(Light(mode, 4, 4, 1, 1), Light(mode, 2, 3, 0, 0), layered, true);
        }
    }
}

}  // namespace
