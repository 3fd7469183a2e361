// Which control groups each (device kind, light mode) enables.
#include <gtest/gtest.h>

#include "base/DeviceKind.h"
#include "panels/LightSections.h"

namespace {

// Checks ComputeLightSections, which maps a device kind and a light mode to a state for each
// control group, without building a panel. The table covers selected modes of the supported kinds,
// and separate tests cover the keyboard's extra groups, its direction texts and the kinds that
// change nothing. Keep is a third answer beside on and off: the group stays as the previous mode
// left it. The short aliases keep the table readable, one set for enabling and one for visibility.
constexpr SectionState E = SectionState::Enabled;
constexpr SectionState D = SectionState::Disabled;
constexpr SectionState K = SectionState::Keep;
constexpr SectionShow Shown = SectionShow::Shown;
constexpr SectionShow Hidden = SectionShow::Hidden;
constexpr SectionShow Keep = SectionShow::Keep;

// Filled by position. Seven columns in a row share one type, so two swapped values still compile
// and merely test the wrong group; the last column has its own enum and cannot be mixed up with
// them.
struct Row {
    int kind, mode;
    SectionState multi, color, palette, brightness, speed, direction, lightColor;
    SectionShow same;
};

// Reading one row: mouse mode 2 disables multicolour, speed and direction, enables colour,
// palette, brightness and the light colour group, and shows the same-mode option. Modes 5 and 12
// of the mouse stand for modes with nearly all groups off.
const Row kRows[] = {
    // mouse pad and headsets
    {KindMousePad, 0, E, E, E, E, E, E, K, Hidden},
    {KindMousePad, 3, D, E, E, E, D, D, K, Shown},
    {KindMousePad, 8, D, D, D, D, D, D, K, Shown},
    {KindMousePad, 6, D, D, D, D, D, D, K, Hidden},
    {KindUsbHeadset, 2, E, E, E, E, E, D, K, Shown},
    {KindHeadset, 1, D, D, D, E, E, D, K, Shown},
    // mouse
    {KindMouse, 0, D, D, D, E, E, D, D, Shown},
    {KindMouse, 1, D, E, E, E, E, E, D, Shown},
    {KindMouse, 2, D, E, E, E, D, D, E, Shown},
    {KindMouse, 6, D, D, D, E, D, D, D, Shown},
    {KindMouse, 8, D, D, D, E, E, D, E, Hidden},
    {KindMouse, 10, E, E, E, E, E, E, E, Hidden},
    {KindMouse, 11, E, E, E, E, E, D, E, Shown},
    {KindMouse, 5, D, D, D, D, D, D, E, Hidden},
    {KindMouse, 12, D, D, D, D, D, D, E, Hidden},
    // keyboard
    {KindKeyboard, 0, D, D, D, D, D, D, E, Hidden},
    {KindKeyboard, 2, E, E, E, E, E, E, E, Hidden},
    {KindKeyboard, 4, D, D, D, E, E, D, D, Shown},
    {KindKeyboard, 6, E, E, E, E, D, D, E, Shown},
    {KindKeyboard, 22, E, E, E, E, E, D, E, Shown},
    {KindKeyboard, 25, E, E, E, E, E, D, E, Hidden},
    {KindKeyboard, 18, D, D, D, E, D, E, D, Hidden},
    {KindKeyboard, 28, D, D, D, D, D, D, E, Shown},
    {KindKeyboard, 29, D, D, D, D, D, D, E, Hidden},
    // hub: direction and the same-mode option are left alone
    {KindHub, 1, D, E, E, E, D, K, K, Keep},
    {KindHub, 4, D, D, D, E, E, K, K, Keep},
    {KindHub, 5, D, D, D, D, D, K, K, Keep},
};

TEST(LightSections, RowsPerKindAndMode) {
    for (const Row& r : kRows) {
        // All rows run in one test, so the trace has to name the kind and mode of a failing one.
        SCOPED_TRACE(::testing::Message() << "kind " << r.kind << " mode " << r.mode);
        const LightSections s = ComputeLightSections(r.kind, r.mode);
        EXPECT_TRUE(s.changed);
        // The effect group has no column because it is enabled in every row, even where the other
        // groups are off; otherwise the user could not leave such a mode.
        EXPECT_EQ(s.effect, E);
        EXPECT_EQ(s.multiColor, r.multi);
        EXPECT_EQ(s.color, r.color);
        EXPECT_EQ(s.palette, r.palette);
        EXPECT_EQ(s.brightness, r.brightness);
        EXPECT_EQ(s.speed, r.speed);
        EXPECT_EQ(s.direction, r.direction);
        EXPECT_EQ(s.lightColor, r.lightColor);
        EXPECT_EQ(s.sameMode, r.same);
    }
}

TEST(LightSections, KeyboardGroupsAndDirectionTexts) {
    const LightSections plain = ComputeLightSections(KindKeyboard, 1);
    EXPECT_EQ(plain.customShow, Hidden);
    EXPECT_EQ(plain.presetShow, Hidden);
    EXPECT_EQ(plain.speedShow, Shown);
    // The texts are skin text names, not translated words, which lets this test run without a
    // skin.
    EXPECT_STREQ(plain.leftText, L"light_set_right_to_left_text");
    EXPECT_STREQ(plain.rightText, L"light_set_left_to_right_text");

    // The mode decides what the two direction checks mean: rotation for 3 and 24, vertical for 12
    // and 21, inside to outside for 18.
    EXPECT_STREQ(ComputeLightSections(KindKeyboard, 3).leftText, L"light_set_clockwise_text");
    EXPECT_STREQ(ComputeLightSections(KindKeyboard, 24).rightText, L"light_set_anticlockwise_text");
    EXPECT_STREQ(ComputeLightSections(KindKeyboard, 12).leftText, L"light_set_up_to_down_text");
    EXPECT_STREQ(ComputeLightSections(KindKeyboard, 21).rightText, L"light_set_down_to_up_text");
    EXPECT_STREQ(ComputeLightSections(KindKeyboard, 18).leftText, L"light_set_inside_to_outside_text");

    // Mode 17 trades the speed group for the preset group and disables the light colour group.
    const LightSections preset = ComputeLightSections(KindKeyboard, 17);
    EXPECT_EQ(preset.speedShow, Hidden);
    EXPECT_EQ(preset.presetShow, Shown);
    EXPECT_EQ(preset.lightColor, D);

    // Mode 20 shows the custom group in place of speed. A colour can still be chosen, but
    // multicolour is off.
    const LightSections custom = ComputeLightSections(KindKeyboard, 20);
    EXPECT_EQ(custom.customShow, Shown);
    EXPECT_EQ(custom.speedShow, Hidden);
    EXPECT_EQ(custom.color, E);
    EXPECT_EQ(custom.multiColor, D);
}

TEST(LightSections, OtherKindsChangeNothing) {
    // Mode 3 does change sections for a mouse pad, so the untouched result here comes from the
    // kind alone. Values that match no supported kind, such as 42, are treated like the receivers.
    for (int kind : {0, int(KindMouseReceiver), 8, int(KindKeyboardReceiver), 42}) {
        const LightSections s = ComputeLightSections(kind, 3);
        EXPECT_FALSE(s.changed) << kind;
        EXPECT_EQ(s.effect, K);
        EXPECT_EQ(s.sameMode, Keep);
        // A null text means the caller has no new caption to set.
        EXPECT_EQ(s.leftText, nullptr);
    }
}

}  // namespace
