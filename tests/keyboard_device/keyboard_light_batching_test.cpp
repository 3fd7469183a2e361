// The keyboard's light loop run one pass at a time and batched, each on a scripted clock whose 1 ms waits
// take 1 ms, 1-2 ms or 15-16 ms: for every mode, with and without area layers, the custom modes over steps
// of every kind, the keys are the same at every pass where one pass at a time changes them (on 1 ms waits
// at the same clock times), through a settings change, a spell of synchronised lighting and a late
// wake-up.
#include "KeyboardTestSupport.h"
#include "common/LightBatchingRuns.h"
#include "common/TestLight.h"

using namespace keyboardtest;

namespace {

using lightbatch::Outcome;
using lightbatch::PassGrid;

// The late wait comes after the loop timed its passes and is over before the settings change.
constexpr lightbatch::Script kScript{4000, 1501, 2403, 2450, 2800, 600, 40, false};

int& RandomCalls() {
    static int calls = 0;
    return calls;
}

// The same keys light in both runs.
int RepeatingRandom() { return (RandomCalls()++ * 37 + 11) & 0x7FFF; }

LightSettings Light(int mode, int speed, int brightness, int direction, int multi) {
    return testsupport::TestLight(mode, speed, brightness, direction, multi);
}

// Both runs of the script on every pass length, each on a fresh keyboard, random source and custom-step
// player, with the area layers of the layered profile when asked.
void Compare(const LightSettings& light, const LightSettings& changed, bool layered, bool late) {
    auto run = [&](bool batching, const PassGrid& grid, bool lateRun) {
        lightbatch::FreshPlayer<CTavrinKeyboardDevice>();
        RandomCalls() = 0;
        KeyboardBench bench(HID_INTERFACE_WIRED);
        EXPECT_TRUE(bench.Connect());
        CTavrinKeyboardDevice& keyboard = bench.keyboard;
        keyboard.SetZoneCount(kKeyboardKeyCount);
        keyboard.KeyboardLight().SetRandomSource(&RepeatingRandom);
        testsupport::TempDir folder;
        if (layered) {
            testsupport::WriteBytes(folder.File(L"layered.Json"), lightbatch::LayeredProfile());
            keyboard.ProfileData().LoadProfile(DuiLib::CDuiString(folder.File(L"layered.Json").c_str()));
        }
        auto apply = [&keyboard](const LightSettings& l) {
            keyboard.SetLightSettings(l);
            keyboard.ApplyLightSettings();
        };
        return lightbatch::RunScript(keyboard, kScript, grid, batching, lateRun, apply, light, changed);
    };
    lightbatch::CompareOnEveryGrid(run, late, kScript.changeAt);
}

TEST(KeyboardLightBatching, EveryModeShowsTheSameColoursAtEveryPassAsOnePassAtATime) {
    for (bool layered : {false, true}) {
        for (int mode = 0; mode <= KbModeOff; ++mode) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << (layered ? " with area layers" : ""));
            LightSettings changed = Light(mode, 0, 2, 0, 0);
            changed.Red = 200;
            Compare(Light(mode, 3, 4, 1, 1), changed, layered, false);
        }
    }
}

// A wait that returns many passes late runs, in order, every step and layer the passes it stood for would
// have run.
TEST(KeyboardLightBatching, ALateWakeUpRunsTheStepsAndLayersItMissed) {
    for (bool layered : {false, true}) {
        for (int mode : {0, 3, 5, 7, 11, 13, 15, 16, 19, 22, 24}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << (layered ? " with area layers" : ""));
            Compare(Light(mode, 4, 4, 1, 1), Light(mode, 2, 3, 0, 0), layered, true);
        }
    }
}

}  // namespace
