// The headset's light loop run one pass at a time and batched, each on a scripted clock whose 1 ms waits
// take 1 ms, 1-2 ms or 15-16 ms: for every record mode, with and without area layers, and the custom modes
// over steps of every kind, the zones are the same at every pass where one pass at a time changes them,
// through a settings change, a spell of synchronised lighting and a late wake-up.
#include "HeadsetTestSupport.h"
#include "common/LightBatchingRuns.h"
#include "common/TestLight.h"

namespace headsettest {
namespace {

using lightbatch::PassGrid;

// The late wait comes after the loop timed its passes and is over before the settings change.
constexpr lightbatch::Script kScript{5000, 1801, 2903, 2950, 3300, 560, 60, true};

// Both runs of the script on every pass length, each on a fresh headset with the area layers of the
// layered profile when asked.
void Compare(const LightSettings& light, const LightSettings& changed, bool layered, bool late) {
    auto run = [&](bool batching, const PassGrid& grid, bool lateRun) {
        lightbatch::FreshPlayer<CTavrinHS9170Device>();
        HeadsetBench bench;
        EXPECT_TRUE(bench.Open());
        testsupport::TempDir folder;
        if (layered) {
            testsupport::WriteBytes(folder.File(L"layered.Json"), lightbatch::LayeredProfile());
            bench.headset.ProfileData().LoadProfile(DuiLib::CDuiString(folder.File(L"layered.Json").c_str()));
        }
        auto apply = [&bench](const LightSettings& l) {
            bench.headset.SetLightSettings(l);
            bench.headset.ApplyLightSettings();
        };
        return lightbatch::RunScript(bench.headset, kScript, grid, batching, lateRun, apply, light, changed);
    };
    lightbatch::Expectations e;
    // A wake runs its pass at once, a pass-by-pass headset after the sleep of its pass.
    e.sameTimesOnOneMs = false;
    e.wakes = 3;
    lightbatch::CompareOnEveryGrid(run, late, kScript.changeAt, e);
}

TEST(HeadsetLightBatching, EveryModeWithAndWithoutLayersShowsTheSameColoursAtEveryPass) {
    for (bool layered : {false, true}) {
        for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << (layered ? " with area layers" : ""));
            LightSettings changed = testsupport::TestLight(mode, 1, 2, 0, 0);
            changed.Red = 200;
            Compare(testsupport::TestLight(mode, 4, 4, 1, 1), changed, layered, false);
        }
    }
}

// A wait that returns many passes late runs, in order, every step and layer the passes it stood for would
// have run.
TEST(HeadsetLightBatching, ALateWakeUpRunsTheStepsAndLayersItMissed) {
    for (bool layered : {false, true}) {
        for (int mode : {0, 1, 2, 4, 5, 6, 7}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << (layered ? " with area layers" : ""));
            Compare(testsupport::TestLight(mode, 4, 4, 1, 1), testsupport::TestLight(mode, 2, 3, 0, 0),
                    layered, true);
        }
    }
}

}  // namespace
}  // namespace headsettest
