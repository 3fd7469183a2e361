// How often the light thread's pass steps each mode, on a clock the test moves: the mode's tick row by
// its speed, a row value of 0 as a step at every counted tick.
#include "KeyboardLightSupport.h"

using namespace kblight;

namespace {

TEST_F(KeyboardLightTest, SpeedZeroOfTheReactiveModesStepsAtEveryCountedTick) {
    for (int mode : {7, 25, 28}) {
        Apply(mode, 0);
        EXPECT_EQ(StepsOverTicks(40), 40) << "mode " << mode;
    }
}

TEST_F(KeyboardLightTest, ASpeedAboveFourStepsAtEveryCountedTickInEveryMode) {
    for (int mode = 1; mode <= 28; ++mode) {
        if (mode == 19 || mode == 20) continue;
        Apply(mode, 5);
        EXPECT_EQ(StepsOverTicks(30), 30) << "mode " << mode;
    }
}

TEST_F(KeyboardLightTest, StandardAndReactiveRowsStepAtTheirCounts) {
    struct Case {
        int mode;
        int speed;
        int stepsIn120Ticks;
    };
    const Case cases[] = {
        {1, 0, 6}, {3, 1, 10}, {12, 2, 15}, {24, 3, 24}, {18, 4, 60}, {7, 1, 4}, {25, 3, 6}, {28, 4, 9},
    };
    for (const Case& c : cases) {
        Apply(c.mode, c.speed);
        EXPECT_EQ(StepsOverTicks(120), c.stepsIn120Ticks) << "mode " << c.mode << " speed " << c.speed;
    }
}

TEST_F(KeyboardLightTest, AreaModesAndCustomLightAreLeftToTheDevice) {
    for (int mode : {0, 19, 29, 255}) {
        Apply(mode, 2);
        const KeyboardStepPlan plan = light.PlanStep();
        EXPECT_EQ(plan.threshold, 0) << mode;
        EXPECT_TRUE(CKeyboardLightEngine::IsAreaMode(static_cast<uint8_t>(mode))) << mode;
        EXPECT_FALSE(light.RunStep(static_cast<uint8_t>(mode))) << mode;
    }
    Apply(20, 2);
    EXPECT_EQ(light.PlanStep().threshold, 8);
    EXPECT_FALSE(light.RunStep(20));
}

TEST_F(KeyboardLightTest, OnlyTheStillModesAreSteady) {
    for (int mode = 1; mode <= 28; ++mode) {
        Apply(mode, 1);
        const bool still = mode == 6 || mode == 17 || mode == 28;
        EXPECT_EQ(light.PlanStep().steady, still) << "mode " << mode;
    }
}

// The mode and the speed travel together, so a speed change alone leaves the running effect as it is.
TEST_F(KeyboardLightTest, ASpeedChangeKeepsTheEffectGoing) {
    Apply(13, 1);
    Steps(13, 7);
    const uint8_t phase = Phase();
    const uint8_t stage = light.StageCounter();
    const uint8_t brightness = Brightness(50);
    EXPECT_FALSE(light.ChangeMode(13, 3));
    EXPECT_EQ(Phase(), phase);
    EXPECT_EQ(light.StageCounter(), stage);
    EXPECT_EQ(Brightness(50), brightness);
    EXPECT_EQ(light.GetLightCopy().speed, 3);
    EXPECT_EQ(light.PlanStep().threshold, 5);
}

}  // namespace
