// The light loop run one pass at a time and batched, each on a scripted clock whose passes take 1 ms,
// 1-2 ms or 15-16 ms: for every mouse mode, the custom modes included, the zone colours are the same at
// every pass where one pass at a time changes them, through settings changes, a spell of synchronised
// lighting and a late wake-up; on 1 ms passes at the same clock times, with far fewer waits.
#include <utility>

#include "MouseLightSupport.h"
#include "base/ScopedHandle.h"
#include "common/LightBatchingRuns.h"

namespace {

using lightbatch::Outcome;
using lightbatch::PassGrid;
using lightbatch::PassGrids;
using mouselight::Light;

constexpr uint32_t kRunMs = 6000;
constexpr uint32_t kChangeAt = 2501;
constexpr uint32_t kSyncFrom = 3303;
constexpr uint32_t kSyncColorAt = 3350;
constexpr uint32_t kSyncUntil = 3600;
constexpr uint32_t kLateAt = 1200;
constexpr uint32_t kLatePasses = 60;

bool IsOneMs(const PassGrid& grid) { return grid.quanta.size() == 1 && grid.quanta[0] == 1; }

class MouseLightBatching : public ::testing::Test {
protected:
    // One run of the loop on a fresh mouse: light first, then at kChangeAt the changed light, then a
    // spell of synchronised lighting that writes a zone of its own; late, one wait returns kLatePasses
    // passes after it should.
    Outcome Run(const LightSettings& light, const LightSettings& changed, bool batching, const PassGrid& grid,
                bool late = false) {
        lightbatch::FreshPlayer<CTavrinMouseDevice>();
        CTavrinMouseDevice mouse;
        mouse.SetZoneCount(6);
        lightbatch::ScriptedClock clock(grid.quanta);
        mouse.LightEngine().SetClock(&clock);
        EXPECT_TRUE(rig.mouse.OpenChannel(mouse.GetCommandChannel(), HID_INTERFACE_WIRED));
        auto apply = [&](const LightSettings& l) {
            mouse.SetLightSettings(l);
            mouse.ApplyLightSettings();
            mouse.LightEngine().SetEffectSteps(lightbatch::CustomSteps());
        };
        apply(light);
        mouse.SetLightBatching(batching);
        const uint32_t start = clock.now;
        clock.end = start + kRunMs;
        if (late) {
            clock.lateAt = start + kLateAt;
            clock.lateMs = kLatePasses * clock.MeanQuantumMs();
        }
        clock.picture = [&mouse] {
            std::vector<uint32_t> zones;
            for (int i = 0; i < mouse.GetZoneCount(); ++i) zones.push_back(uint32_t(mouse.GetZoneColor(i)));
            return zones;
        };
        clock.actions = {
            {start + kChangeAt, [&] { apply(changed); }},
            {start + kSyncFrom, [&] { mouse.SetLightSync(1); }},
            {start + kSyncColorAt, [&] { mouse.SetZoneColor(2, 0x7F112233); }},
            {start + kSyncUntil, [&] { mouse.SetLightSync(0); }},
        };
        CScopedHandle stop(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        mouse.RunLightLoop(stop.Get());
        sim::SimMouse::CloseChannel(mouse.GetCommandChannel());
        return lightbatch::OutcomeOf(clock);
    }

    // Both runs of a script on every pass length: on 1 ms passes the same pictures at the same times.
    void Compare(const LightSettings& light, const LightSettings& changed, bool fewerWaits) {
        for (const PassGrid& grid : PassGrids()) {
            SCOPED_TRACE(grid.name);
            const Outcome oneByOne = Run(light, changed, false, grid);
            const Outcome batched = Run(light, changed, true, grid);
            EXPECT_GE(oneByOne.shown.size(), 3u);  // the first light, the synchronised zone, the light again
            lightbatch::ExpectSameAtEveryChange(batched, oneByOne);
            EXPECT_LE(batched.waits, oneByOne.waits);
            if (!IsOneMs(grid)) continue;
            EXPECT_EQ(batched.shown, oneByOne.shown);
            if (fewerWaits) {
                EXPECT_LT(batched.waits * 5, oneByOne.waits);
            }
        }
    }

    sim::SimMouseRig rig;
};

TEST_F(MouseLightBatching, EveryModeShowsTheSameColoursAtEveryPassAsOnePassAtATime) {
    struct Case {
        int mode;
        int speed;
        int direction;
        int multi;
    };
    std::vector<Case> cases;
    for (int mode : {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}) {
        cases.push_back(Case{mode, 4, 1, 1});
        cases.push_back(Case{mode, 0, 0, 0});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << "mode " << c.mode << " speed " << c.speed << " direction "
                                          << c.direction << " multicolour " << c.multi);
        const LightSettings light = Light(c.mode, c.speed, 4, c.direction, c.multi);
        // Another speed, brightness and colour in the same mode.
        LightSettings changed = Light(c.mode, (c.speed + 2) % 5, 2, c.direction, c.multi);
        changed.Red = 200;
        // The custom mode player changes the zones at every pass, batched or not.
        Compare(light, changed, !IsMouseCustomMode(static_cast<uint8_t>(c.mode)));
    }
}

// A mode change in the middle: the new mode's steps begin where one pass at a time begins them.
TEST_F(MouseLightBatching, AModeChangeMidWaitKeepsTheStepOrder) {
    const std::pair<int, int> changes[] = {{2, 0}, {0, 2}, {9, 4}, {4, 10}, {11, 6},
                                           {6, 7}, {1, 3}, {5, 2}, {2, 5},  {12, 11}};
    for (const auto& change : changes) {
        SCOPED_TRACE(::testing::Message() << "mode " << change.first << " to " << change.second);
        Compare(Light(change.first, 3, 4, 1, 1), Light(change.second, 1, 3, 1, 0), false);
    }
}

// A wait that returns many passes late runs, in order, every step the passes it stood for would have run:
// from the late wake-up on, the colours are those of one pass at a time that never waited late.
TEST_F(MouseLightBatching, ALateWakeUpRunsTheStepsItMissed) {
    for (int mode : {0, 1, 3, 5, 7, 8, 9, 10, 11}) {
        for (const PassGrid& grid : PassGrids()) {
            SCOPED_TRACE(::testing::Message() << "mode " << mode << ", " << grid.name);
            const LightSettings light = Light(mode, 4, 4, 1, 1);
            const LightSettings changed = Light(mode, 3, 2, 0, 0);
            const Outcome oneByOne = Run(light, changed, false, grid);
            const Outcome batched = Run(light, changed, true, grid, true);
            ASSERT_NE(batched.lateWokeAt, 0u);
            ASSERT_LT(batched.lateWokeAt, batched.shown.front().at + kChangeAt);
            lightbatch::ExpectSameAtEveryChange(batched, oneByOne, batched.lateWokeAt);
        }
    }
}

}  // namespace
