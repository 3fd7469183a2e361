#include <gtest/gtest.h>

#include "devices/light/LightRecordConvert.h"

namespace {

TEST(LightRecordConvert, RecordsCarryEveryByteTheEngineReads) {
    LightSettings s{};
    s.Mode = 3;
    s.Brightness = 4;
    s.Blue = 9;
    s.OldMode = 7;
    const LightSettingsImage image = ToLightSettingsImage(s);
    EXPECT_EQ(image[kLightMode], 3);
    EXPECT_EQ(image[kLightBlue], 9);
    EXPECT_EQ(image[13], 7);
    EXPECT_EQ(ToLightSettings(image).OldMode, 7);

    LightListEntry e{};
    e.Mode = 2;
    e.Speed = 4;
    e.Red = 200;
    e.Present = 1;
    const AreaEntry a = ToAreaEntry(e);
    EXPECT_EQ(a.mode, 2);
    EXPECT_EQ(a.speed, 4);
    EXPECT_EQ(a.red, 200);
    EXPECT_EQ(a.present, 1);

    LedEffectStep step{};
    step.Mode = 4;
    step.Time = 3000;
    step.CycleCount = 5;
    const std::vector<CustomStep> steps = ToCustomSteps({step, step});
    ASSERT_EQ(steps.size(), 2u);
    EXPECT_EQ(steps[1].mode, 4);
    EXPECT_EQ(steps[1].duration, 3000);
}

}  // namespace
