// The light loop run one pass at a time and batched, each on a scripted clock whose passes take 1 ms,
// 1-2 ms or 15-16 ms: for every mouse mode, the custom modes included, the zone colours are the same at
// every pass where one pass at a time changes them, through settings changes, a spell of synchronised
// lighting and a late wake-up; on 1 ms passes at the same clock times, with far fewer waits.
#include <utility>

#include "MouseLightSupport.h"
#include "common/LightBatchingRuns.h"

namespace {

using lightbatch::Outcome;
using lightbatch::PassGrid;
using mouselight::Light;

constexpr lightbatch::Script kScript{6000, 2501, 3303, 3350, 3600, 1200, 60, false};

class MouseLightBatching : public ::testing::Test {
protected:
    // Both runs of the script on every pass length, each on a fresh mouse and a fresh custom-step player.
    void Compare(const LightSettings& light, const LightSettings& changed, bool late, bool fewerWaits) {
        auto run = [&](bool batching, const PassGrid& grid, bool lateRun) {
            lightbatch::FreshPlayer<CTavrinMouseDevice>();
            CTavrinMouseDevice mouse;
            mouse.SetZoneCount(6);
            EXPECT_TRUE(rig.mouse.OpenChannel(mouse.GetCommandChannel(), HID_INTERFACE_WIRED));
            auto apply = [&mouse](const LightSettings& l) {
                mouse.SetLightSettings(l);
                mouse.ApplyLightSettings();
            };
            const Outcome outcome =
                lightbatch::RunScript(mouse, kScript, grid, batching, lateRun, apply, light, changed);
            sim::SimMouse::CloseChannel(mouse.GetCommandChannel());
            return outcome;
        };
        lightbatch::Expectations e;
        e.minShown = late ? 2 : 3;  // the first light, the synchronised zone, the light again
        e.fewerWaits = fewerWaits;
        lightbatch::CompareOnEveryGrid(run, late, kScript.changeAt, e);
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
        Compare(light, changed, false, !IsMouseCustomMode(static_cast<uint8_t>(c.mode)));
    }
}

// A mode change in the middle: the new mode's steps begin where one pass at a time begins them.
TEST_F(MouseLightBatching, AModeChangeMidWaitKeepsTheStepOrder) {
    const std::pair<int, int> changes[] = {{2, 0}, {0, 2}, {9, 4}, {4, 10}, {11, 6},
                                           {6, 7}, {1, 3}, {5, 2}, {2, 5},  {12, 11}};
    for (const auto& change : changes) {
        SCOPED_TRACE(::testing::Message() << "mode " << change.first << " to " << change.second);
        Compare(Light(change.first, 3, 4, 1, 1), Light(change.second, 1, 3, 1, 0), false, false);
    }
}

// A wait that returns many passes late runs, in order, every step the passes it stood for would have run:
// from the late wake-up on, the colours are those of one pass at a time that never waited late.
TEST_F(MouseLightBatching, ALateWakeUpRunsTheStepsItMissed) {
    for (int mode : {0, 1, 3, 5, 7, 8, 9, 10, 11}) {
        SCOPED_TRACE(::testing::Message() << "mode " << mode);
        Compare(Light(mode, 4, 4, 1, 1), Light(mode, 3, 2, 0, 0), true, false);
    }
}

}  // namespace
