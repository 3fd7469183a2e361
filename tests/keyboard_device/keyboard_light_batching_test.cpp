// The keyboard's light loop run one pass at a time and batched, each on a scripted clock: for every mode,
// with and without area layers, the keys change at the same clock times to the same values through a
// settings change and a spell of synchronised lighting.
#include <new>

#include "../light_effects/ScriptedLightClock.h"
#include "KeyboardTestSupport.h"
#include "base/ScopedHandle.h"
#include "devices/light/AreaEffects.h"

using namespace keyboardtest;

namespace {

constexpr uint32_t kRunMs = 4000;
constexpr uint32_t kChangeAt = 1501;
constexpr uint32_t kSyncFrom = 2403;
constexpr uint32_t kSyncColorAt = 2450;
constexpr uint32_t kSyncUntil = 2800;

struct Outcome {
    std::vector<Shown> shown;
    size_t waits;
};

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

// Keys 0-4 with an area effect each (breathing, static, flash, colour cycle, off), the rest without.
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

// The area player keeps its place for the whole keyboard class; each run starts it as a fresh program
// would, or two runs could not be compared.
void FreshPlayer() {
    CAreaEffects& player = AreaEffectsOf<CTavrinKeyboardDevice>();
    player.~CAreaEffects();
    new (&player) CAreaEffects();
}

Outcome RunKeyboard(const LightSettings& light, const LightSettings& changed, bool batching, bool layered) {
    FreshPlayer();
    RandomCalls() = 0;
    KeyboardBench bench(HID_INTERFACE_WIRED);
    EXPECT_TRUE(bench.Connect());
    CTavrinKeyboardDevice& keyboard = bench.keyboard;
    keyboard.SetZoneCount(kKeyboardKeyCount);
    ScriptedClock clock;
    keyboard.LightEngine().SetClock(&clock);
    keyboard.KeyboardLight().SetRandomSource(&RepeatingRandom);
    testsupport::TempDir folder;
    if (layered) {
        testsupport::WriteBytes(folder.File(L"layered.Json"), LayeredProfile());
        keyboard.ProfileData().LoadProfile(DuiLib::CDuiString(folder.File(L"layered.Json").c_str()));
    }
    auto apply = [&](const LightSettings& l) {
        keyboard.SetLightSettings(l);
        keyboard.ApplyLightSettings();
    };
    apply(light);
    keyboard.SetLightBatching(batching);
    const uint32_t start = clock.now;
    clock.end = start + kRunMs;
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
    return Outcome{clock.shown, clock.waitCount};
}

TEST(KeyboardLightBatching, EveryModeShowsTheSameColoursAtTheSameTimesAsOnePassAtATime) {
    for (bool layered : {false, true}) {
        for (int mode = 0; mode <= KbModeOff; ++mode) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << (layered ? " with area layers" : ""));
            const LightSettings light = Light(mode, 3, 4, 1, 1);
            LightSettings changed = Light(mode, 0, 2, 0, 0);
            changed.Red = 200;
            const Outcome oneByOne = RunKeyboard(light, changed, false, layered);
            const Outcome batched = RunKeyboard(light, changed, true, layered);
            EXPECT_GE(oneByOne.shown.size(), 2u);
            EXPECT_EQ(batched.shown, oneByOne.shown);
            EXPECT_LE(batched.waits, oneByOne.waits);
        }
    }
}

}  // namespace
