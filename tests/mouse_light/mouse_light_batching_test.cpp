// The light loop run one pass at a time and batched, each on a scripted clock: for every mouse mode the
// zone colours change at the same clock times to the same values, through settings changes and a spell
// of synchronised lighting; the batched loop gets there with far fewer waits.
#include <utility>

#include "../light_effects/ScriptedLightClock.h"
#include "MouseLightSupport.h"
#include "base/ScopedHandle.h"

namespace {

using mouselight::Light;

struct Outcome {
    std::vector<Shown> shown;
    size_t waits;
};

constexpr uint32_t kRunMs = 6000;
constexpr uint32_t kChangeAt = 2501;
constexpr uint32_t kSyncFrom = 3303;
constexpr uint32_t kSyncColorAt = 3350;
constexpr uint32_t kSyncUntil = 3600;

class MouseLightBatching : public ::testing::Test {
protected:
    // One run of the loop on a fresh mouse: light first, then at kChangeAt the changed light, then a
    // spell of synchronised lighting that writes a zone of its own.
    Outcome Run(const LightSettings& light, const LightSettings& changed, bool batching) {
        CTavrinMouseDevice mouse;
        mouse.SetZoneCount(6);
        ScriptedClock clock;
        mouse.LightEngine().SetClock(&clock);
        EXPECT_TRUE(rig.mouse.OpenChannel(mouse.GetCommandChannel(), HID_INTERFACE_WIRED));
        Apply(mouse, light);
        mouse.SetLightBatching(batching);
        const uint32_t start = clock.now;
        clock.end = start + kRunMs;
        clock.picture = [&mouse] {
            std::vector<uint32_t> zones;
            for (int i = 0; i < mouse.GetZoneCount(); ++i) zones.push_back(uint32_t(mouse.GetZoneColor(i)));
            return zones;
        };
        clock.actions = {
            {start + kChangeAt, [&] { Apply(mouse, changed); }},
            {start + kSyncFrom, [&] { mouse.SetLightSync(1); }},
            {start + kSyncColorAt, [&] { mouse.SetZoneColor(2, 0x7F112233); }},
            {start + kSyncUntil, [&] { mouse.SetLightSync(0); }},
        };
        CScopedHandle stop(CreateEventW(nullptr, TRUE, FALSE, nullptr));
        mouse.RunLightLoop(stop.Get());
        sim::SimMouse::CloseChannel(mouse.GetCommandChannel());
        return Outcome{clock.shown, clock.waitCount};
    }
    static void Apply(CTavrinMouseDevice& mouse, const LightSettings& light) {
        mouse.SetLightSettings(light);
        mouse.ApplyLightSettings();
    }

    sim::SimMouseRig rig;
};

TEST_F(MouseLightBatching, EveryModeShowsTheSameColoursAtTheSameTimesAsOnePassAtATime) {
    struct Case {
        int mode;
        int speed;
        int direction;
        int multi;
    };
    std::vector<Case> cases;
    // Not the custom modes: their player runs at every pass, batched or not, and keeps its place in a
    // state of the mouse class, which two runs cannot both start from.
    for (int mode : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) {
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
        const Outcome oneByOne = Run(light, changed, false);
        const Outcome batched = Run(light, changed, true);
        EXPECT_GE(oneByOne.shown.size(), 3u);  // the first light, the synchronised zone, the light again
        EXPECT_EQ(batched.shown, oneByOne.shown);
        EXPECT_LT(batched.waits * 5, oneByOne.waits);
    }
}

// A mode change in the middle: the new mode's steps begin where one pass at a time begins them.
TEST_F(MouseLightBatching, AModeChangeMidWaitKeepsTheStepOrder) {
    const std::pair<int, int> changes[] = {{2, 0}, {0, 2}, {9, 4}, {4, 10}, {11, 6}, {6, 7}, {1, 3}};
    for (const auto& change : changes) {
        SCOPED_TRACE(::testing::Message() << "mode " << change.first << " to " << change.second);
        const LightSettings light = Light(change.first, 3, 4, 1, 1);
        const LightSettings changed = Light(change.second, 1, 3, 1, 0);
        const Outcome oneByOne = Run(light, changed, false);
        const Outcome batched = Run(light, changed, true);
        EXPECT_EQ(batched.shown, oneByOne.shown);
    }
}

}  // namespace
