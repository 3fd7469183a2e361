// The mouse light thread's passes on a clock the test moves: when a mode's step runs, and what holds it.
#include "MouseLightSupport.h"

#include "devices/light/AreaEffects.h"

namespace {

using mouselight::Light;
using mouselight::MouseLightTest;

constexpr uint32_t kUntouched = 0x01020304;

TEST_F(MouseLightTest, EveryModeButCustomStepsAtItsSpeedThreshold) {
    ASSERT_TRUE(Plug());
    struct Speed {
        int index;
        int threshold;
    };
    // An index above 4 comes only from a device record; it runs at the fastest speed.
    const Speed speeds[] = {{0, 28}, {1, 23}, {2, 18}, {3, 13}, {4, 7}, {9, 7}};
    for (int mode : {0, 1, 2, 3, 4, 6, 7, 8, 9, 10, 11}) {
        for (const Speed& speed : speeds) {
            SCOPED_TRACE(testing::Message() << "mode " << mode << " speed " << speed.index);
            Apply(Light(mode, speed.index, 4, 1, 1));
            ASSERT_EQ(mouse.GetDeviceLight().speed, speed.index);
            MouseLightCounter counter{clock.now, 0};
            mouse.SetZoneColor(0, kUntouched);
            EXPECT_EQ(PassesUntilStep(counter), speed.threshold);
            EXPECT_NE(Zone(0), kUntouched);
            EXPECT_EQ(PassesUntilStep(counter), speed.threshold);  // and again from 0
        }
    }
}

TEST_F(MouseLightTest, APassCountsOnlyWhenTheClockMovedOnByMoreThanOneMillisecond) {
    ASSERT_TRUE(Plug());
    Apply(Light(2, 4));
    MouseLightCounter counter{clock.now, 0};
    for (int pass = 0; pass < 50; ++pass) EXPECT_EQ(mouse.RunLightPass(counter), MouseLightPass::Counted);
    EXPECT_EQ(counter.count, 0);
    clock.Advance(1);
    mouse.RunLightPass(counter);
    EXPECT_EQ(counter.count, 0);
    clock.Advance(1);
    mouse.RunLightPass(counter);
    EXPECT_EQ(counter.count, 1);
}

TEST_F(MouseLightTest, CustomModesPlayAtEveryPass) {
    ASSERT_TRUE(Plug());
    CustomStep red{};
    red.Mode = CustomStepStatic;
    red.Brightness = 4;
    red.Red = 255;
    red.duration = 100000;
    for (int mode : {5, 12, 200}) {
        SCOPED_TRACE(mode);
        Apply(Light(mode, 0));
        mouse.LightEngine().SetEffectSteps({red});
        mouse.SetZoneColor(0, kUntouched);
        MouseLightCounter counter{clock.now, 0};
        // The clock stands still: the player keeps its own time and still runs at every pass.
        for (int pass = 0; pass < 5; ++pass) EXPECT_EQ(mouse.RunLightPass(counter), MouseLightPass::Stepped);
        EXPECT_EQ(mouse.GetZoneColor(0).red, 255);
    }
}

TEST_F(MouseLightTest, AClosedChannelIdlesAndSynchronisedLightingHolds) {
    Apply(Light(2, 4));
    MouseLightCounter counter{clock.now, 0};
    clock.Advance(100);
    EXPECT_EQ(mouse.RunLightPass(counter), MouseLightPass::Idle);
    ASSERT_TRUE(Plug());
    mouse.GetCommandChannel().lightSync = 1;
    mouse.SetZoneColor(0, kUntouched);
    for (int pass = 0; pass < 40; ++pass) {
        clock.Advance(2);
        EXPECT_EQ(mouse.RunLightPass(counter), MouseLightPass::Held);
    }
    EXPECT_EQ(Zone(0), kUntouched);  // the light-sync thread's colour stays
    EXPECT_EQ(counter.count, 0);
    mouse.GetCommandChannel().lightSync = 0;
    EXPECT_EQ(PassesUntilStep(counter), 7);
}

// A mode change starts the ring afresh; the same mode again keeps the ring where it is.
TEST_F(MouseLightTest, ANewModeClearsTheRingAndLightsItsFirstPosition) {
    Apply(Light(10, 4));
    LightEffectState& state = mouse.LightEngine().State();
    state.ring[0] = 0;
    state.ring[5] = 1;
    state.keyBrightness[3] = 99;
    Apply(Light(10, 2));
    EXPECT_EQ(state.ring[5], 1);
    EXPECT_EQ(state.keyBrightness[3], 99);
    Apply(Light(9, 2));
    EXPECT_EQ(state.ring[0], 1);
    EXPECT_EQ(state.ring[5], 0);
    EXPECT_EQ(state.keyBrightness[3], 0);
}

}  // namespace
