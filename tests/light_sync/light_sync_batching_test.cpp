// The light-sync thread run one pass at a time and batched, each on a scripted clock whose 1 ms waits take
// 1 ms, 1-2 ms or 15-16 ms: for every effect the synced devices' zones are the same at every pass where
// one pass at a time changes them (on 1 ms waits at the same clock times), through settings changes, a
// second device joining and leaving and a late wake-up; the batched thread gets there with far fewer
// waits, and a change ends even a wait without a bound at once.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "app/window/LightSyncEngine.h"
#include "base/ScopedHandle.h"
#include "common/LightBatchingRuns.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/light/LightSyncWake.h"
#include "sim/SimVendorRig.h"

namespace {

constexpr int kZones = 3;
constexpr uint32_t kRunMs = 6000;
constexpr uint32_t kChangeAt = 2501;
constexpr uint32_t kJoinAt = 3303;
constexpr uint32_t kLeaveAt = 3999;

constexpr uint32_t kLateAt = 1200;
constexpr uint32_t kLatePasses = 60;

using lightbatch::Outcome;
using lightbatch::PassGrid;
using lightbatch::PassGrids;
using lightbatch::ScriptedClock;
using lightbatch::Shown;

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
    Outcome Run(const LightSyncSettings& first, const LightSyncSettings& changed, bool batching,
                const PassGrid& grid = PassGrids().front(), bool late = false) {
        SyncedDevice mouse(KindMouse);
        SyncedDevice keyboard(KindKeyboard);
        std::vector<CTavrinUSBDevice*> mice{&mouse.device}, keyboards{&keyboard.device}, none;
        ScriptedClock clock(grid.quanta);
        CLightSyncEngine engine(clock);
        engine.SetBatching(batching);
        SetLightSyncSettings(first);
        mouse.device.SetLightSync(1);
        // Whatever an earlier run left signalled is not this run's wake.
        ::WaitForSingleObject(LightSyncWakeEvent(), 0);
        const uint32_t start = clock.now;
        clock.end = start + kRunMs;
        if (late) {
            clock.lateAt = start + kLateAt;
            clock.lateMs = kLatePasses * clock.MeanQuantumMs();
        }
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
        return lightbatch::OutcomeOf(clock);
    }

    // Both runs of a script on every pass length.
    void Compare(const LightSyncSettings& first, const LightSyncSettings& changed, bool fewerWaits,
                 bool late = false) {
        lightbatch::Expectations e;
        e.fewerWaits = fewerWaits;
        lightbatch::CompareOnEveryGrid(
            [&](bool batching, const PassGrid& grid, bool lateRun) {
                return Run(first, changed, batching, grid, lateRun);
            },
            late, kChangeAt, e);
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
                Compare(first, changed, true);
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
            Compare(first, changed, false);
        }
    }
}

// A wait that returns many passes late runs, in order, every step the passes it stood for would have run.
// (A steady colour has no timed wait to return late.)
TEST_F(LightSyncBatching, ALateWakeUpRunsTheStepsItMissed) {
    for (uint8_t effect : {SyncEffectBreathing, SyncEffectFlash, SyncEffectColorCycle}) {
        SCOPED_TRACE(::testing::Message() << "effect " << int(effect));
        Compare(Settings(effect, 4, 4, true, true), Settings(effect, 2, 3, false, false), false, true);
    }
}

// A steady colour leaves the batched thread in a wait without a bound; the change is seen at once, and the
// new effect's first step comes a whole step after it, as one pass at a time has it, however long a pass.
TEST_F(LightSyncBatching, ASettingsChangeDuringALongWaitTakesEffectAtOnce) {
    const LightSyncSettings steady = Settings(SyncEffectStatic, 4, 4, true, false);
    const LightSyncSettings cycle = Settings(SyncEffectColorCycle, 4, 4, true, false);
    for (const PassGrid& grid : PassGrids()) {
        SCOPED_TRACE(grid.name);
        const Outcome oneByOne = Run(steady, cycle, false, grid);
        const Outcome batched = Run(steady, cycle, true, grid);
        lightbatch::ExpectSameAtEveryChange(batched, oneByOne);
        ASSERT_GE(batched.shown.size(), 2u);
        const uint32_t start = batched.shown.front().at;
        const uint32_t ticks = static_cast<uint32_t>(CLightSyncEngine::StepTicks(SyncEffectColorCycle, 4));
        auto firstAfterChange = std::find_if(batched.shown.begin(), batched.shown.end(),
                                             [&](const Shown& s) { return s.at >= start + kChangeAt; });
        ASSERT_NE(firstAfterChange, batched.shown.end());
        // A tick counts at most every second pass, and a pass is at most the longest wait.
        const uint32_t longest = *std::max_element(grid.quanta.begin(), grid.quanta.end());
        EXPECT_LE(firstAfterChange->at, start + kChangeAt + 2 * std::max(longest, 1u) * ticks);
        if (grid.quanta != std::vector<uint32_t>{1}) continue;
        EXPECT_EQ(batched.shown, oneByOne.shown);
        EXPECT_LE(firstAfterChange->at, start + kChangeAt + 2 * ticks);
        EXPECT_LT(batched.waits * 5, oneByOne.waits);
    }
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
    EXPECT_LE(clock.waitCount, size_t(kLightMeasuredPasses) + 4u)
        << "the passes timed at the start, then one wait before the flag, one to the step, one to the end";
}

}  // namespace
