/*
 * Pins the lookup tables behind the light effects to known values: brightness levels, speed rows,
 * the breathing and wave curves, the colour wheel and four palette colours. Fixed spots check the
 * contents, while loops check the relations between entries, such as clamping, mirroring and
 * repetition.
 */
#include <gtest/gtest.h>

#include "devices/light/LightTables.h"

namespace {

bool Same(RgbColor a, RgbColor b) { return a.red == b.red && a.green == b.green && a.blue == b.blue; }

TEST(LightTables, BrightnessAndSpeedRowsClampTheirIndex) {
    const int brightness[] = {30, 80, 135, 195, 255};
    const int speed[] = {28, 23, 18, 13, 7};
    const int keyboardSpeed[] = {20, 12, 8, 5, 2};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(BrightnessLevel(i), brightness[i]);
        EXPECT_EQ(SpeedRowValue(i), speed[i]);
        EXPECT_EQ(KeyboardSpeedRowValue(i), keyboardSpeed[i]);
        EXPECT_EQ(SpeedTableValue(14, i), speed[i]);
        // The flash period is the speed row's value times 200 ms: index 4 gives 7 * 200 = 1400.
        EXPECT_EQ(FlashPeriodMs(i), speed[i] * 200u);
    }
    // An index above the row takes its last entry, one below takes its first.
    EXPECT_EQ(BrightnessLevel(9), 255);
    EXPECT_EQ(BrightnessLevel(-1), 30);
    EXPECT_EQ(SpeedRowValue(255), 7);
    EXPECT_EQ(FlashPeriodMs(4), 1400u);
    EXPECT_EQ(FlashPeriodMs(0), 5600u);
}

TEST(LightTables, BreathingAndWaveCurvesRiseThenMirror) {
    const int spots[][2] = {{0, 0}, {10, 10}, {11, 12}, {16, 22}, {63, 255}, {64, 255}, {100, 57}, {127, 0}};
    for (const auto& s : spots) EXPECT_EQ(BreathingCurve(s[0]), s[1]) << s[0];
    // Entry 100 mirrors entry 27, so both are 57; 63 and 64 are the two middle entries, both 255.
    for (int i = 0; i < 64; ++i) EXPECT_EQ(BreathingCurve(i), BreathingCurve(127 - i)) << i;
    // The wave is the breathing curve's entries 16-63, then the same in reverse.
    for (int i = 0; i < 48; ++i) {
        EXPECT_EQ(WaveCurve(i), BreathingCurve(16 + i)) << i;
        EXPECT_EQ(WaveCurve(95 - i), BreathingCurve(16 + i)) << i;
    }
    EXPECT_EQ(WaveCurve(0), 22);
    EXPECT_EQ(WaveCurve(6), 39);
    // The wave repeats after 96 entries, unlike the breathing curve's 128.
    EXPECT_EQ(WaveCurve(96), WaveCurve(0));
}

TEST(LightTables, ColorWheelSpots) {
    struct Spot {
        int index;
        RgbColor color;
    } spots[] = {
        {0, {255, 1, 0}},     {31, {255, 255, 0}},  {32, {248, 255, 0}}, {63, {0, 255, 0}},
        {64, {0, 255, 1}},    {96, {0, 248, 255}},  {127, {0, 0, 255}},  {128, {1, 0, 255}},
        {159, {255, 0, 255}}, {160, {255, 0, 248}}, {191, {255, 0, 0}},  {192, {255, 1, 0}},
        {255, {0, 255, 0}},
    };
    for (const Spot& s : spots) {
        const RgbColor c = ColorWheel(s.index);
        EXPECT_TRUE(Same(c, s.color))
            << s.index << ": " << int(c.red) << "," << int(c.green) << "," << int(c.blue);
    }
    // The wheel repeats after 192 entries, so index 255 reads entry 255 - 192 = 63, pure green.
    for (int i = 0; i < 64; ++i) EXPECT_TRUE(Same(ColorWheel(192 + i), ColorWheel(i))) << i;
}

TEST(LightTables, PaletteInOrder) {
    EXPECT_TRUE(Same(PaletteColor(0), {0, 255, 180}));
    EXPECT_TRUE(Same(PaletteColor(1), {0, 255, 0}));
    EXPECT_TRUE(Same(PaletteColor(2), {255, 255, 255}));
    EXPECT_TRUE(Same(PaletteColor(3), {255, 0, 0}));
}

}  // namespace
