/*
 * Checks how a keyboard profile's system stages and per-key custom colours are read, changed,
 * saved and reloaded, including JSON that is incomplete or of the wrong type. Each test starts
 * from its own copy of a fixture, and LoadEntry can replace that with a hand-written device entry.
 * Colour getters may add missing elements to the document, so tests save after a read and inspect
 * the JSON as well. Struct contents are compared with memcmp, which ties these tests to the field
 * order and sizes.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ProfileTestSupport.h"
#include "profile/KeyboardProfiledata.h"

using namespace profiletest;

namespace {

class KeyboardProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = PlaceFixture(dir, "keyboard_profile.Json", L"kb.Json");
        doc.SetProfilePath(Dui(path));
        doc.LoadProfile(Dui(path));
    }

    Json::Value SavedEntry() {
        doc.SaveProfile();
        return ReadJson(path)[ProfileKey::Device][0];
    }

    // Replaces the file with a profile holding one device, whose JSON text is pasted in as given,
    // and loads it into the same document. Values from the earlier load must not show through
    // afterwards.
    void LoadEntry(const std::string& entry) {
        testsupport::WriteBytes(path, R"({"Device": [)" + entry + "]}");
        doc.LoadProfile(Dui(path));
    }

    testsupport::TempDir dir;
    std::wstring path;
    CKeyboardProfiledata doc;
};

TEST_F(KeyboardProfileTest, SystemStagesLoadChangeSaveAndReload) {
    KeyboardSystemStages stages = doc.GetSystemStages();
    const uint16_t expected[6] = {12, 2, 1, 3, 0, 1};
    EXPECT_EQ(memcmp(&stages, expected, sizeof expected), 0);

    stages.WFlag = 1;
    // Cuts the number to the 16 bits compared per field: 70000 - 65536 = 4464.
    stages.Repeat = 70000 & 0xFFFF;
    doc.SetSystemStages(stages);
    const Json::Value saved = SavedEntry()[ProfileKey::SystemStages];
    EXPECT_EQ(saved[ProfileKey::WFlag].asInt(), 1);
    // The setter updates its own members inside the existing object, so a member it does not know
    // is still there after saving.
    EXPECT_EQ(saved["Legacy"].asString(), "kept");

    CKeyboardProfiledata reread;
    reread.LoadProfile(Dui(path));
    const KeyboardSystemStages again = reread.GetSystemStages();
    EXPECT_EQ(memcmp(&again, &stages, sizeof stages), 0);
}

TEST_F(KeyboardProfileTest, SystemStagesMissingOrOfAnotherTypeReadAsZeros) {
    // Three cases: the object is absent, an array stands in its place, or a member is a string.
    // The string "5" is not converted to 5. SetUp has already loaded nonzero stages, so zeros also
    // show that old values are dropped.
    for (const char* entry :
         {R"({})", R"({"SystemStages": [1, 2]})", R"({"SystemStages": {"Repeat": "5"}})"}) {
        SCOPED_TRACE(entry);
        LoadEntry(entry);
        const KeyboardSystemStages stages = doc.GetSystemStages();
        const KeyboardSystemStages zero{};
        EXPECT_EQ(memcmp(&stages, &zero, sizeof zero), 0);
    }
}

TEST_F(KeyboardProfileTest, CustomColorsReadNullAndMalformedKeysAsZerosAndWriteThemBack) {
    const std::vector<KeyColor> colors = doc.GetCustomLightColors(0, 4);
    ASSERT_EQ(colors.size(), 4u);
    // Four bytes per key. Key 1 is null and reads as zeros; in key 2 only the malformed Green
    // becomes 0, while 3 and 128 are kept.
    const uint8_t expected[16] = {255, 0, 0, 255, 0, 0, 0, 0, 0, 0, 3, 128, 0, 0, 0, 0};
    EXPECT_EQ(memcmp(colors.data(), expected, sizeof expected), 0);
    const Json::Value group = SavedEntry()[ProfileKey::CustomLightMode][ProfileKey::LightColorInfo][0];
    const Json::Value zero = ParseJson(R"({"Red": 0, "Green": 0, "Blue": 0, "Alpha": 0})");
    EXPECT_EQ(group.size(), 4u);
    // The read replaced the null element with an object of four zeros, and the save wrote it out.
    EXPECT_EQ(group[1], zero);
    EXPECT_EQ(group[3], zero);
    EXPECT_EQ(group[2][ProfileKey::Green].asString(), "x");  // an existing element is only read
}

TEST_F(KeyboardProfileTest, CustomColorsOfAMissingGroupAreCreatedAsZeros) {
    LoadEntry("{}");
    const std::vector<KeyColor> colors = doc.GetCustomLightColors(2, 126);
    EXPECT_EQ(colors.size(), 126u);
    for (const KeyColor& c : colors) EXPECT_EQ(c.Red | c.Green | c.Blue | c.Alpha, 0);
    const Json::Value groups = SavedEntry()[ProfileKey::CustomLightMode][ProfileKey::LightColorInfo];
    // Asking for group 2 makes the array three long. Groups 0 and 1 remain null placeholders, and
    // only the requested group is filled.
    ASSERT_EQ(groups.size(), 3u);
    EXPECT_TRUE(groups[0].isNull());
    EXPECT_TRUE(groups[1].isNull());
    EXPECT_EQ(groups[2].size(), 126u);
}

TEST_F(KeyboardProfileTest, CustomColorsSetSaveReload) {
    std::vector<KeyColor> colors(3);
    colors[1] = KeyColor{1, 2, 3, 4};
    doc.SetCustomLightColors(colors, 1);
    doc.SetCustomLightGroupIndex(1);
    doc.SaveProfile();

    CKeyboardProfiledata reread;
    reread.LoadProfile(Dui(path));
    EXPECT_EQ(reread.GetCustomLightGroupIndex(), 1);
    const std::vector<KeyColor> again = reread.GetCustomLightColors(1, 3);
    // Twelve bytes are three colours of four bytes each.
    EXPECT_EQ(memcmp(again.data(), colors.data(), 12), 0);
    // Group 0 still has the fixture's red, so writing group 1 left its neighbour alone.
    EXPECT_EQ(ReadJson(path)[ProfileKey::Device][0][ProfileKey::CustomLightMode][ProfileKey::LightColorInfo]
                            [0][0][ProfileKey::Red]
                                .asInt(),
              255);
}

TEST_F(KeyboardProfileTest, GroupIndexesOutsideTheGroupsAreIgnored) {
    const Json::Value before = SavedEntry();
    // Group 128 is the first index past the accepted range. The getter still returns the requested
    // 126 colours, so callers get a full list, but neither it nor the setter changes the saved
    // entry.
    for (int group : {-1, 128, 1 << 30}) {
        SCOPED_TRACE(group);
        EXPECT_EQ(doc.GetCustomLightColors(group, 126).size(), 126u);
        doc.SetCustomLightColors(std::vector<KeyColor>(126, KeyColor{9, 9, 9, 9}), group);
        EXPECT_EQ(SavedEntry(), before);
    }
    // The number of keys is limited too: a huge count is cut to 256 and a negative one gives an
    // empty list.
    EXPECT_EQ(doc.GetCustomLightColors(0, 1 << 30).size(), 256u);
    EXPECT_TRUE(doc.GetCustomLightColors(0, -5).empty());

    // Each item is pasted in as JSON text, so the last one is the string "2" and not a number. All
    // four read as group 0.
    for (const char* index : {"-3", "128", "99999999", "\"2\""}) {
        SCOPED_TRACE(index);
        LoadEntry(std::string(R"({"CustomLightMode": {"CustomLightModeGroupIndex": )") + index + "}}");
        EXPECT_EQ(doc.GetCustomLightGroupIndex(), 0);
    }
}

}  // namespace
