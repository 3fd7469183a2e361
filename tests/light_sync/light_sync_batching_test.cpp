// The light-sync thread run one pass at a time and batched, each on a scripted clock: for every effect the
// synced devices' zones change at the same clock times to the same values, through settings changes and a
// second device joining and leaving; the batched thread gets there with far fewer waits, and a change
// ends even a wait without a bound at once.
#include <gtest/gtest.h>

#include <vector>

#include "../light_effects/ScriptedLightClock.h"
#include "app/window/LightSyncEngine.h"
#include "base/ScopedHandle.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/light/LightSyncWake.h"
#include "sim/SimVendorRig.h"

namespace {

constexpr int kZones = 3;
constexpr uint32_t kRunMs = 6000;
constexpr uint32_t kChangeAt = 2501;
constexpr uint32_t kJoinAt = 3303;
constexpr uint32_t kLeaveAt = 3999;

struct Outcome {
    std::vector<Shown> shown;
    size_t waits;
};

LightSyncSettings Settings(uint8_t effect, uint8_t speed, uint8_t brightness, bool forward, bool multi) {
    return LightSyncSettings{
        effect, brightness, speed, static_cast<uint8_t>(forward), static_cast<uint8_t>(multi), 10, 20, 30};
}

// An open device of a kind with its zones.
struct SyncedDevice {
    explicit SyncedDevice(int kind) {
        device.SetKindAndRole(kind, 0);
        device.SetZoneCount(kZones);
        // Lit before the sync, so even the lights going off is a change to see.
        for (int i = 0; i < kZones; ++i) device.SetZoneColor(i, 0x7F445566);
        EXPECT_TRUE(rig.OpenChannel(device.GetCommandChannel(), HID_INTERFACE_WIRED));
    }
    ~SyncedDevice() { sim::SimVendorRig::CloseChannel(device.GetCommandChannel()); }
    sim::SimVendorRig rig;
    CTavrinUSBDevice device;
};

class LightSyncBatching : public ::testing::Test {
protected:
    ~LightSyncBatching() override { SetLightSyncSettings(LightSyncSettings{}); }

    // One run of the thread: first with one synced mouse, the changed settings at kChangeAt, a keyboard
    // synced from kJoinAt to kLeaveAt.
    Outcome Run(const LightSyncSettings& first, const LightSyncSettings& changed, bool batching) {
        SyncedDevice mouse(KindMouse);
        SyncedDevice keyboard(KindKeyboard);
        std::vector<CTavrinUSBDevice*> mice{&mouse.device}, keyboards{&keyboard.device}, none;
        ScriptedClock clock;
        CLightSyncEngine engine(clock);
        engine.SetBatching(batching);
        SetLightSyncSettings(first);
        mouse.device.SetLightSync(1);
        // Whatever an earlier run left signalled is not this run's wake.
        ::WaitForSingleObject(LightSyncWakeEvent(), 0);
        const uint32_t start = clock.now;
        clock.end = start + kRunMs;
        clock.picture = [&] {
            std::vector<uint32_t> zones;
            for (CTavrinUSBDevice* d : {&mouse.device, &keyboard.device})
                for (int i = 0; i < kZones; ++i) zones.push_back(uint32_t(d->GetZoneColor(i)));
            return zones;
        };
        clock.actions = {
            {start + kChangeAt, [&] { SetLightSyncSettings(changed); }},
            {start + kJoinAt, [&] { keyboard.device.SetLightSync(1); }},
            {start + kLeaveAt, [&] { keyboard.device.SetLightSync(0); }},
        };
        CScopedHandle stop(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
        engine.Run(stop.Get(), LightSyncLists{mice, keyboards, none, none});
        return Outcome{clock.shown, clock.waitCount};
    }
};

TEST_F(LightSyncBatching, EveryEffectShowsTheSameColoursAtTheSameTimesAsOnePassAtATime) {
    for (uint8_t effect = 0; effect < kLightSyncEffectCount; ++effect) {
        for (uint8_t speed : {0, 2, 4}) {
            for (bool multi : {false, true}) {
                SCOPED_TRACE(::testing::Message() << "effect " << int(effect) << " speed " << int(speed)
                                                  << " multicolour " << multi);
                const LightSyncSettings first = Settings(effect, speed, 4, true, multi);
                // Another speed, brightness, direction and colour in the same effect.
                LightSyncSettings changed =
                    Settings(effect, static_cast<uint8_t>((speed + 3) % 5), 2, false, multi);
                changed.red = 200;
                const Outcome oneByOne = Run(first, changed, false);
                const Outcome batched = Run(first, changed, true);
                EXPECT_GE(oneByOne.shown.size(), 2u);
                EXPECT_EQ(batched.shown, oneByOne.shown);
                EXPECT_LT(batched.waits * 5, oneByOne.waits);
            }
        }
    }
}

// Each effect into each other one: the new effect's steps begin where one pass at a time begins them.
TEST_F(LightSyncBatching, AnEffectChangeMidWaitKeepsTheStepOrder) {
    for (uint8_t from = 0; from < kLightSyncEffectCount; ++from) {
        for (uint8_t to = 0; to < kLightSyncEffectCount; ++to) {
            if (from == to) continue;
            SCOPED_TRACE(::testing::Message() << "effect " << int(from) << " to " << int(to));
            const LightSyncSettings first = Settings(from, 3, 4, true, true);
            const LightSyncSettings changed = Settings(to, 1, 3, true, false);
            const Outcome oneByOne = Run(first, changed, false);
            const Outcome batched = Run(first, changed, true);
            EXPECT_EQ(batched.shown, oneByOne.shown);
        }
    }
}

// A steady colour leaves the batched thread in a wait without a bound; the change is seen at once, and the
// new effect's first step comes a whole step after it, as one pass at a time has it.
TEST_F(LightSyncBatching, ASettingsChangeDuringALongWaitTakesEffectAtOnce) {
    const LightSyncSettings steady = Settings(SyncEffectStatic, 4, 4, true, false);
    const LightSyncSettings cycle = Settings(SyncEffectColorCycle, 4, 4, true, false);
    const Outcome oneByOne = Run(steady, cycle, false);
    const Outcome batched = Run(steady, cycle, true);
    EXPECT_EQ(batched.shown, oneByOne.shown);
    ASSERT_GE(batched.shown.size(), 2u);
    const uint32_t start = batched.shown.front().at;
    const int ticks = CLightSyncEngine::StepTicks(SyncEffectColorCycle, 4);
    auto firstAfterChange = std::find_if(batched.shown.begin(), batched.shown.end(),
                                         [&](const Shown& s) { return s.at >= start + kChangeAt; });
    ASSERT_NE(firstAfterChange, batched.shown.end());
    EXPECT_LE(firstAfterChange->at, start + kChangeAt + 2 * static_cast<uint32_t>(ticks));
    EXPECT_LT(batched.waits * 5, oneByOne.waits);
}

// Nobody synced, the batched thread waits for a wake instead of looking every second: a device flagged
// then gets the colour a step after its flag, not up to a second later.
TEST_F(LightSyncBatching, ADeviceFlaggedWhileNothingIsSyncedIsLitAStepAfterItsFlag) {
    SyncedDevice mouse(KindMouse);
    std::vector<CTavrinUSBDevice*> mice{&mouse.device}, none;
    ScriptedClock clock;
    CLightSyncEngine engine(clock);
    SetLightSyncSettings(Settings(SyncEffectStatic, 4, 4, true, false));
    ::WaitForSingleObject(LightSyncWakeEvent(), 0);
    const uint32_t start = clock.now;
    constexpr uint32_t kFlagAt = 1234;
    clock.end = start + 3000;
    clock.picture = [&] { return std::vector<uint32_t>{uint32_t(mouse.device.GetZoneColor(0))}; };
    clock.actions = {{start + kFlagAt, [&] { mouse.device.SetLightSync(1); }}};
    CScopedHandle stop(::CreateEventW(nullptr, TRUE, FALSE, nullptr));
    engine.Run(stop.Get(), LightSyncLists{mice, none, none, none});
    const uint32_t ticks = static_cast<uint32_t>(CLightSyncEngine::StepTicks(SyncEffectStatic, 4));
    ASSERT_EQ(clock.shown.size(), 2u);
    EXPECT_EQ(clock.shown[0].zones, (std::vector<uint32_t>{0x7F445566u}));
    EXPECT_EQ(clock.shown[1].at, start + kFlagAt + 2 * (ticks - 1));
    EXPECT_EQ(clock.shown[1].zones, (std::vector<uint32_t>{uint32_t(ZoneColor{10, 20, 30, 255})}));
    EXPECT_LE(clock.waitCount, 4u) << "one wait before the flag, one to the step, one to the end";
}

}  // namespace
