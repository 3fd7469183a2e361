// The tables behind the lighting commands: which mode of each kind shows each shared effect, and what a
// colour edit's text stands for.
#include <gtest/gtest.h>

#include <string>

#include "app/commands/LightColorEdit.h"
#include "app/window/LightSyncModes.h"
#include "base/DeviceKind.h"

namespace {

// One shared effect and the mode number that must show it on each kind. The pad and the headset
// share a column, so one number is checked against both.
struct ModeRow {
    int effect;
    int keyboard;
    int mouse;
    int padAndHeadset;
};

// Numbers within a column must differ, because the test also looks up the effect from the mode: a
// repeat would ask one mode for two effects. The same number may recur across columns, as 4 does:
// flash on the pad, colour cycle on the keyboard, off on the mouse.
const ModeRow kModeRows[] = {
    {SyncEffectBreathing, 5, 1, 2},  {SyncEffectStatic, 6, 2, 3}, {SyncEffectFlash, 23, 11, 4},
    {SyncEffectColorCycle, 4, 0, 1}, {SyncEffectOff, 28, 4, 8},
};

TEST(LightSyncModes, EachKindShowsEachEffectInItsOwnMode) {
    for (const ModeRow& row : kModeRows) {
        SCOPED_TRACE(row.effect);
        EXPECT_EQ(LightSyncModeOf(KindKeyboard, row.effect), row.keyboard);
        EXPECT_EQ(LightSyncModeOf(KindMouse, row.effect), row.mouse);
        EXPECT_EQ(LightSyncModeOf(KindMousePad, row.effect), row.padAndHeadset);
        EXPECT_EQ(LightSyncModeOf(KindUsbHeadset, row.effect), row.padAndHeadset);
        EXPECT_EQ(LightSyncEffectOfMode(KindKeyboard, row.keyboard), row.effect);
        EXPECT_EQ(LightSyncEffectOfMode(KindMouse, row.mouse), row.effect);
        EXPECT_EQ(LightSyncEffectOfMode(KindMousePad, row.padAndHeadset), row.effect);
        EXPECT_EQ(LightSyncEffectOfMode(KindUsbHeadset, row.padAndHeadset), row.effect);
        // A receiver shows its wired kind's modes.
        EXPECT_EQ(LightSyncEffectOfMode(KindMouseReceiver, row.mouse), row.effect);
        EXPECT_EQ(LightSyncEffectOfMode(KindKeyboardReceiver, row.keyboard), row.effect);
    }
}

TEST(LightSyncModes, AModeOrKindWithoutAnEffectStartsNothing) {
    struct Case {
        int kind;
        int mode;
    };
    // A mode counts only together with its kind: 1 is breathing on the mouse but nothing on the
    // keyboard, and 0 is colour cycle on the mouse but nothing on the pad.
    const Case cases[] = {
        {KindMouse, 3},    {KindMouse, 9},      {KindKeyboard, 1}, {KindKeyboard, 0}, {KindMousePad, 0},
        {KindMousePad, 5}, {KindUsbHeadset, 9}, {KindHub, 0},      {KindHeadset, 2},  {0, 1},
        {KindMouse, 255},  {KindMouse, -1}};
    for (const Case& c : cases)
        EXPECT_EQ(LightSyncEffectOfMode(c.kind, c.mode), -1) << c.kind << " " << c.mode;
    // The opposite lookup also answers -1, both for an effect number without a mode and for a kind
    // without modes, even when the effect itself is real.
    EXPECT_EQ(LightSyncModeOf(KindMouse, 5), -1);
    EXPECT_EQ(LightSyncModeOf(KindMouse, -1), -1);
    EXPECT_EQ(LightSyncModeOf(KindHub, SyncEffectStatic), -1);
}

TEST(ColorEdit, TheTextReadsAsTheNumberItStartsWithWithinAColourByte) {
    struct Case {
        const wchar_t* text;
        int value;
        bool exact;
    };
    // The value is the leading number held to 0..255, while exact is true only if the text already
    // spells that value plainly. So "300" gives 255 and "007" gives 7, both inexact, and a number
    // too long for an int must still end at 255 instead of wrapping.
    const Case cases[] = {
        {L"0", 0, true},       {L"128", 128, true},  {L"255", 255, true},   {L"300", 255, false},
        {L"", 0, false},       {L"-4", 0, false},    {L"12abc", 12, false}, {L"abc", 0, false},
        {L"007", 7, false},    {L" 9", 9, false},    {L"+5", 5, false},     {L"99999999999999", 255, false},
        {L"-99999", 0, false}, {L"256", 255, false},
    };
    for (const Case& c : cases) {
        const ColorEditValue read = ReadColorEdit(c.text);
        EXPECT_EQ(read.value, c.value) << std::wstring(c.text).size();
        EXPECT_EQ(read.exact, c.exact) << c.value;
    }
    // A null text must read as 0, like an empty one.
    EXPECT_EQ(ReadColorEdit(nullptr).value, 0);
}

}  // namespace
