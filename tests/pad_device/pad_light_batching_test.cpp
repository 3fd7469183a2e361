// The pad's light loop run one pass at a time and batched, each on a scripted clock: for every record mode,
// and the custom modes over a table of steps, the zones change at the same clock times to the same values
// through a settings change and a spell of synchronised lighting.
#include <new>
#include <utility>

#include "../light_effects/ScriptedLightClock.h"
#include "PadTestSupport.h"
#include "base/ScopedHandle.h"
#include "common/TempDir.h"
#include "devices/light/AreaEffects.h"

using namespace padtest;

namespace {

constexpr uint32_t kRunMs = 5000;
constexpr uint32_t kChangeAt = 1801;
constexpr uint32_t kSyncFrom = 2903;
constexpr uint32_t kSyncColorAt = 2950;
constexpr uint32_t kSyncUntil = 3300;

struct Outcome {
    std::vector<Shown> shown;
    size_t waits;
};

CustomStep Step(uint8_t red, uint8_t blue, uint32_t duration) {
    CustomStep step{};
    step.Mode = CustomStepStatic;
    step.Brightness = 4;
    step.Red = red;
    step.Blue = blue;
    step.duration = duration;
    return step;
}

// The custom mode player keeps its place for the whole pad class; each run starts it as a fresh program
// would, or two runs could not be compared.
void FreshPlayer() {
    CAreaEffects& player = AreaEffectsOf<CTavrinMousePadDevice>();
    player.~CAreaEffects();
    new (&player) CAreaEffects();
}

// A profile whose zones 0-4 have an area effect each (breathing, static, flash, colour cycle, off) and
// the rest none.
std::string LayeredProfile() {
    const char* layers[] = {
        R"({"LEDREGMode": 0, "LEDBrightness": 4, "LEDSpeed": 2, "LEDDirection": 1, "LEDMultiColor": 1})",
        R"({"LEDREGMode": 1, "LEDBrightness": 3, "LEDSpeed": 0, "red": 200, "green": 10, "blue": 5})",
        R"({"LEDREGMode": 2, "LEDBrightness": 4, "LEDSpeed": 4, "LEDMultiColor": 1})",
        R"({"LEDREGMode": 3, "LEDBrightness": 2, "LEDSpeed": 1})",
        R"({"LEDREGMode": 4})",
    };
    std::string list;
    for (const char* layer : layers) list += std::string(list.empty() ? "" : ",") + layer;
    return R"({"Device": [{"LightList": [)" + list + ", null, null]}]}";
}

// One run on a fresh pad: light first, the changed light at kChangeAt, then synchronised lighting that
// writes a zone of its own; with the area layers of LayeredProfile when layered.
Outcome RunPad(const LightSettings& light, const LightSettings& changed, bool batching,
               bool layered = false) {
    FreshPlayer();
    PadBench bench;
    EXPECT_TRUE(bench.Connect());
    testsupport::TempDir folder;
    if (layered) {
        testsupport::WriteBytes(folder.File(L"layered.Json"), LayeredProfile());
        bench.pad.ProfileData().LoadProfile(DuiLib::CDuiString(folder.File(L"layered.Json").c_str()));
    }
    ScriptedClock clock;
    bench.pad.LightEngine().SetClock(&clock);
    const std::vector<CustomStep> steps = {Step(255, 0, 300), Step(0, 200, 170), Step(90, 90, 420)};
    auto apply = [&](const LightSettings& l) {
        bench.Apply(l);
        bench.pad.LightEngine().SetEffectSteps(steps);
    };
    apply(light);
    bench.pad.SetLightBatching(batching);
    const uint32_t start = clock.now;
    clock.end = start + kRunMs;
    clock.picture = [&bench] {
        std::vector<uint32_t> zones;
        for (int i = 0; i < bench.pad.GetZoneCount(); ++i) zones.push_back(bench.Zone(i));
        return zones;
    };
    clock.actions = {
        {start + kChangeAt, [&] { apply(changed); }},
        {start + kSyncFrom, [&] { bench.pad.SetLightSync(1); }},
        {start + kSyncColorAt, [&] { bench.pad.SetZoneColor(2, 0x7F112233); }},
        {start + kSyncUntil, [&] { bench.pad.SetLightSync(0); }},
    };
    CScopedHandle stop(CreateEventW(nullptr, TRUE, FALSE, nullptr));
    bench.pad.RunLightLoop(stop.Get());
    return Outcome{clock.shown, clock.waitCount};
}

TEST(PadLightBatching, EveryModeShowsTheSameColoursAtTheSameTimesAsOnePassAtATime) {
    for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}) {
        for (int speed : {0, 4}) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << " speed " << speed);
            const LightSettings light = Light(mode, speed, 4, speed == 4 ? 1 : 0, 1);
            LightSettings changed = Light(mode, (speed + 2) % 5, 2, 1, 0);
            changed.Red = 200;
            const Outcome oneByOne = RunPad(light, changed, false);
            const Outcome batched = RunPad(light, changed, true);
            EXPECT_GE(oneByOne.shown.size(), 2u);
            EXPECT_EQ(batched.shown, oneByOne.shown);
            EXPECT_LE(batched.waits, oneByOne.waits);
        }
    }
}

// The area layers are composed at every pass over each mode's own steps.
TEST(PadLightBatching, AreaLayersOverEveryModeShowTheSameColoursAtTheSameTimes) {
    for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8}) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        const LightSettings light = Light(mode, 3, 4, 1, 1);
        const LightSettings changed = Light(mode, 0, 2, 0, 0);
        const Outcome oneByOne = RunPad(light, changed, false, true);
        const Outcome batched = RunPad(light, changed, true, true);
        ASSERT_GE(oneByOne.shown.size(), 3u);
        // The layers are there: zone 1 in its static red, zone 4 off.
        EXPECT_EQ(oneByOne.shown.back().zones[1] & 0xFF, 200u);
        EXPECT_EQ(oneByOne.shown.back().zones[4], 0u);
        EXPECT_EQ(batched.shown, oneByOne.shown);
    }
}

// A mode change in the middle, into and out of the custom modes: the new steps begin where one pass at a
// time begins them.
TEST(PadLightBatching, AModeChangeMidWaitKeepsTheStepOrder) {
    const std::pair<int, int> changes[] = {{3, 0}, {0, 3}, {5, 2}, {2, 5}, {6, 7}, {8, 1}, {4, 9}};
    for (const auto& change : changes) {
        SCOPED_TRACE(::testing::Message() << "mode " << change.first << " to " << change.second);
        const Outcome oneByOne =
            RunPad(Light(change.first, 3, 4, 1, 1), Light(change.second, 1, 3, 1, 0), false);
        const Outcome batched =
            RunPad(Light(change.first, 3, 4, 1, 1), Light(change.second, 1, 3, 1, 0), true);
        EXPECT_EQ(batched.shown, oneByOne.shown);
    }
}

}  // namespace
