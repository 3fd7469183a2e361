/*
 * Loads a headset profile from a fixture, changes it through the setters and checks both what the
 * getters return and what reaches the disk. Every test gets its own temporary copy and its own
 * document. SavedEntry saves and parses the file again, so those checks see the stored JSON and
 * not the document's memory. Tests of ignored input take one such snapshot first and compare it
 * with a later one. A second document loaded from the same path shows that values survive a
 * reload.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ProfileTestSupport.h"
#include "profile/Hs9170Profiledata.h"

using namespace profiletest;

namespace {

class HeadsetProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The fixture is copied under a new name because the tests save over it. The profile path
        // is set to that copy so that SaveProfile writes where SavedEntry reads.
        path = PlaceFixture(dir, "headset_profile.Json", L"hd.Json");
        doc.SetProfilePath(Dui(path));
        doc.LoadProfile(Dui(path));
    }

    // Has a side effect: pending changes in doc are written to disk first. It returns the first
    // element of the device array.
    Json::Value SavedEntry() {
        doc.SaveProfile();
        return ReadJson(path)[ProfileKey::Device][0];
    }

    testsupport::TempDir dir;
    std::wstring path;
    CHs9170Profiledata doc;
};

const std::vector<int> kPreset1 = {7, 11, 2, -3, -1, 4, 9, 12, 9, 5};

TEST_F(HeadsetProfileTest, SystemSetStagesLoadChangeSaveAndReload) {
    const HeadsetSystemSetStages stages = doc.GetSystemSetStages();
    // The values in field order, from MagicEnable 1 and MagicType 3 to MicMoniterValue 40. The
    // memcmp relies on the struct starting with eight 32-bit integers without gaps, so reordering
    // or resizing a field fails here.
    const int32_t expected[8] = {1, 3, 13, 1, 1, 75, 0, 40};
    EXPECT_EQ(memcmp(&stages, expected, sizeof expected), 0);

    doc.SetSystemSetStages(0, 2, 4, 0, 0, 10, 1, 90);
    EXPECT_EQ(SavedEntry()[ProfileKey::SystemSetStages],
              ParseJson(R"({"MagicEnable": 0, "MagicType": 2, "EqType": 4,
        "CustomEqSeletIndex": 0, "MicInSelect": 0, "MicInValue": 10, "MicMoniterSelect": 1, "MicMoniterValue": 90})"));
    CHs9170Profiledata reread;
    reread.LoadProfile(Dui(path));
    const int32_t changed[8] = {0, 2, 4, 0, 0, 10, 1, 90};
    const HeadsetSystemSetStages again = reread.GetSystemSetStages();
    EXPECT_EQ(memcmp(&again, changed, sizeof changed), 0);
}

// The selection is read as stored; used as a table index it reaches no band table beyond the named EQs.
TEST_F(HeadsetProfileTest, SelectedCustomEqIsReadAsStoredAndBoundedWhereUsed) {
    const Json::Value before = SavedEntry()[ProfileKey::CustomEQHzValueInfo];
    // The fixture names two custom EQs, 0 and 1, so each of these indexes lies outside them: one
    // above, one negative and one far out.
    for (int index : {3, -7, 1000}) {
        SCOPED_TRACE(index);
        doc.SetSystemSetStages(0, 0, 13, index, 0, 0, 0, 0);
        doc.SaveProfile();
        CHs9170Profiledata reread;
        reread.LoadProfile(Dui(path));
        const int selected = reread.GetSystemSetStages().CustomEqSeletIndex;
        EXPECT_EQ(selected, index);
        EXPECT_EQ(reread.GetCustomEqBandValues(selected), std::vector<int>(10, 0));
        // Saving after the lookup shows that asking for an unknown index added no row to the
        // custom band table.
        reread.SaveProfile();
        EXPECT_EQ(ReadJson(path)[ProfileKey::Device][0][ProfileKey::CustomEQHzValueInfo], before);
    }
}

TEST_F(HeadsetProfileTest, EqTypesOutsideThePresetsReadPresetOne) {
    for (int type : {0, 1, 14, 255, -1}) EXPECT_EQ(doc.GetEqBandValues(type), kPreset1) << type;
    EXPECT_EQ(doc.GetEqBandValues(2)[4], -11);
    const Json::Value before = SavedEntry();
    // Type 13 is the exception to the fallback: it gives an empty list, and setting bands for it
    // changes nothing in the saved entry. Types 0, 14, 255 and -1 read preset 1 instead.
    EXPECT_TRUE(doc.GetEqBandValues(13).empty());
    doc.SetEqBandValues(13, std::vector<int>(10, 5));
    EXPECT_EQ(SavedEntry(), before);
}

TEST_F(HeadsetProfileTest, MissingPresetRowIsWrittenAsZeroBands) {
    // The read itself creates the missing row, so the save below contains it. With row 7 as the
    // highest index the table has 8 rows, while row 5, which was not asked for, stays null.
    EXPECT_EQ(doc.GetEqBandValues(7), std::vector<int>(10, 0));
    const Json::Value table = SavedEntry()[ProfileKey::EQHzValueInfo];
    ASSERT_EQ(table.size(), 8u);
    EXPECT_TRUE(table[5].isNull());
    EXPECT_EQ(table[7].size(), 10u);
    EXPECT_EQ(table[7][9], ParseJson(R"({"value": 0})"));
}

TEST_F(HeadsetProfileTest, BandSettersTakeAtMostTenValuesAndTolerateFewer) {
    // Three values replace bands 0 to 2 only; bands 3 to 9 keep what the fixture holds, such as
    // -11 in band 4.
    doc.SetEqBandValues(2, {1, 2, 3});
    std::vector<int> bands = doc.GetEqBandValues(2);
    EXPECT_EQ(bands, (std::vector<int>{1, 2, 3, -3, -11, -1, 6, 13, 6, 13}));
    // Of fifteen values the first ten are stored, so the saved row does not grow past ten bands.
    doc.SetCustomEqBandValues(0, std::vector<int>(15, 4));
    EXPECT_EQ(SavedEntry()[ProfileKey::CustomEQHzValueInfo][0].size(), 10u);
    EXPECT_EQ(doc.GetCustomEqBandValues(0), std::vector<int>(10, 4));
}

TEST_F(HeadsetProfileTest, CustomEqNamesRoundTripAsUtf8) {
    const std::vector<DuiLib::CDuiString> names = doc.GetCustomEqNames();
    ASSERT_EQ(names.size(), 2u);
    EXPECT_EQ(names[0], L"Bass \u00fcber");
    EXPECT_EQ(names[1], L"\u4eba\u58f0");

    doc.SetCustomEqNames({L"\u00c9t\u00e9", L"Rock"});
    // Compares the stored bytes: U+00C9 is C3 89 and U+00E9 is C3 A9 in UTF-8. The hex escape ends
    // before the t because t is no hex digit.
    EXPECT_EQ(SavedEntry()[ProfileKey::CustomEQNameInfo][0][ProfileKey::Name].asString(),
              "\xc3\x89t\xc3\xa9");
    CHs9170Profiledata reread;
    reread.LoadProfile(Dui(path));
    EXPECT_EQ(reread.GetCustomEqNames()[0], L"\u00c9t\u00e9");
}

// A custom EQ being added has its bands written just before its name; any index further out is ignored.
TEST_F(HeadsetProfileTest, CustomEqIndexesBeyondTheNamesAreIgnored) {
    EXPECT_EQ(doc.GetCustomEqBandValues(1)[9], -10);
    // Index 2 equals the number of names, which makes it the next free slot and the highest index
    // accepted.
    doc.SetCustomEqBandValues(2, std::vector<int>(10, 3));
    EXPECT_EQ(doc.GetCustomEqBandValues(2), std::vector<int>(10, 3));

    const Json::Value before = SavedEntry();
    // Index 3 is still refused although bands for 2 now exist, because the limit follows the names
    // and not the band rows. Reads of a refused index give ten zeros and leave the saved entry as
    // it was.
    for (int index : {3, 20, -1, 1 << 30}) {
        SCOPED_TRACE(index);
        doc.SetCustomEqBandValues(index, std::vector<int>(10, 8));
        EXPECT_EQ(doc.GetCustomEqBandValues(index), std::vector<int>(10, 0));
        EXPECT_EQ(SavedEntry(), before);
    }
}

}  // namespace
