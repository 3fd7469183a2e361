// The default data installed beside the exe is what a new profile starts from.
#include <gtest/gtest.h>

#include "ProfileTestSupport.h"
#include "profile/Hs9170Profiledata.h"
#include "profile/KeyboardProfiledata.h"
#include "profile/MouseProfiledata.h"
#include "profile/ProfileJson.h"
#include "base/ProgramFolder.h"

using namespace profiletest;

namespace {

std::wstring DefaultFile(const wchar_t* name) { return GetProgramFolder().str() + L"DefaultData\\" + name; }

// Loads a document for a profile file that does not exist yet. Nothing here writes new.Json into
// the temporary directory, so the values a test reads afterwards come from the default file. The
// default path must therefore be set before LoadProfile runs. It is a template because each
// document class is passed by its own type.
template <class Doc>
void LoadDefault(Doc& doc, const testsupport::TempDir& dir, const wchar_t* model) {
    doc.SetDefaultProfilePath(Dui(DefaultFile(model)));
    doc.LoadProfile(Dui(dir.File(L"new.Json")));
}

TEST(DefaultData, MouseProfileHasElevenButtonsAndFiveDpiStages) {
    testsupport::TempDir dir;
    CMouseProfiledata doc;
    LoadDefault(doc, dir, L"mouse.Json");
    const std::vector<KeyAssignment> keys = doc.GetKeyList();
    // ASSERT rather than EXPECT, since the lines below index up to element 8 and must not run on a
    // shorter list.
    ASSERT_EQ(keys.size(), 11u);
    EXPECT_EQ(keys[5].Default.Type, 0x13);
    EXPECT_EQ(keys[8].Default.Param2, 0xFF);
    EXPECT_TRUE(SameKeyValue(keys[6].Current, keys[6].Default));
    EXPECT_EQ(doc.GetDpiStages().size(), 5u);
    EXPECT_EQ(doc.GetLightList().size(), 6u);
}

TEST(DefaultData, KeyboardProfileHoldsEveryKeyOfThePage) {
    testsupport::TempDir dir;
    CKeyboardProfiledata doc;
    LoadDefault(doc, dir, L"keyboard.Json");
    const std::vector<KeyAssignment> keys = doc.GetKeyList();
    ASSERT_EQ(keys.size(), 126u);
    // The packed value has the type in the top byte and the parameters below it. Ordinary keys
    // keep their USB HID usage in the low byte, 0x29 for Esc and 0x04 for A, while RWin has 0
    // there and 0x80 in the middle byte.
    EXPECT_EQ(PackKeyValue(keys[0].Default), 0x200029);    // Esc
    EXPECT_EQ(PackKeyValue(keys[64].Default), 0x200004);   // A
    EXPECT_EQ(PackKeyValue(keys[110].Default), 0xA00100);  // FN
    EXPECT_EQ(PackKeyValue(keys[124].Default), 0xD0A205);  // M5
    EXPECT_EQ(PackKeyValue(keys[125].Default), 0x208000);  // RWin
    EXPECT_EQ(doc.GetLightList().size(), 126u);
}

TEST(DefaultData, HeadsetProfileHoldsTheTwelvePresets) {
    testsupport::TempDir dir;
    CHs9170Profiledata doc;
    LoadDefault(doc, dir, L"HD.Json");
    EXPECT_EQ(doc.GetEqBandValues(12), (std::vector<int>{2, 1, -2, -4, -8, 4, 12, 16, 18, 15}));
    // Type 0 is no preset of its own and falls back to preset 1, so this line checks the first row
    // and the one above checks the last.
    EXPECT_EQ(doc.GetEqBandValues(0), (std::vector<int>{7, 11, 2, -3, -1, 4, 9, 12, 9, 5}));
    EXPECT_TRUE(doc.GetCustomEqNames().empty());
}

TEST(DefaultData, EveryCategoryHasALightInfo) {
    for (const wchar_t* model : {L"mouse.Json", L"keyboard.Json", L"MousePad.Json", L"HD.Json"}) {
        // Reads the raw JSON instead of going through a document class, so one loop covers all
        // four categories. On an object, size() counts the members.
        const Json::Value entry = ReadJson(DefaultFile(model))[ProfileKey::Device][0];
        EXPECT_TRUE(entry[ProfileKey::LightInfo].isObject()) << model;
        EXPECT_EQ(entry[ProfileKey::LightInfo].size(), 11u) << model;
    }
}

TEST(DefaultData, DefaultLightNamesHaveARowPerDeviceClass) {
    const Json::Value names = ReadJson(DefaultFile(L"default_light.json"));
    ASSERT_EQ(names["DefaultLightName"].size(), 4u);
    ASSERT_EQ(names["AreaLightName"].size(), 4u);
    // Expected number of light names in each row, by row index. The ASSERTs above make sure there
    // are four rows before the loop indexes them.
    const unsigned modes[4] = {29, 12, 9, 9};
    for (unsigned row = 0; row < 4; ++row) {
        EXPECT_EQ(names["DefaultLightName"][row].size(), modes[row]) << row;
        EXPECT_TRUE(names["DefaultLightName"][row][0]["visible"].isBool());
    }
}

}  // namespace
