/*
 * Checks how mouse settings pass between a JSON profile file and a CMouseProfiledata object. Each
 * test starts with a profile file in a temporary folder already loaded into doc. It then reads
 * values back, or changes them, saves, and looks at the result as plain JSON and through a second
 * object. Loading merges into the stages an object already holds, which is why some tests load
 * into a fresh one.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "ProfileTestSupport.h"
#include "profile/MouseProfiledata.h"

using namespace profiletest;

namespace {

class MouseProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = PlaceFixture(dir, "mouse_profile.Json", L"m.Json");
        doc.SetProfilePath(Dui(path));
        doc.LoadProfile(Dui(path));
    }

    // Replaces the whole file with one device entry and loads it into the doc that SetUp already
    // filled, so what a test reads afterwards also depends on how a load treats earlier values.
    void LoadEntry(const std::string& entry) {
        testsupport::WriteBytes(path, R"({"Device": [)" + entry + "]}");
        doc.LoadProfile(Dui(path));
    }

    testsupport::TempDir dir;
    std::wstring path;
    CMouseProfiledata doc;
};

DpiStage Stage(uint16_t step, uint8_t red) {
    DpiStage stage{};
    stage.Enabled = 1;
    stage.DpiX = step;
    stage.DpiY = step;
    // Red doubles as a tag that tells the stages apart after a merge; green and blue stay zero
    // from the braces above.
    stage.Red = red;
    return stage;
}

TEST_F(MouseProfileTest, DpiStagesReadBytesInRecordOrder) {
    const std::vector<DpiStage> stages = doc.GetDpiStages();
    ASSERT_EQ(stages.size(), 3u);
    // Two-byte values lie low byte first, so 28, 0 is 28 and 30, 0 is 30. Comparing raw memory
    // pins the field order as well as the values.
    const uint8_t second[9] = {1, 1, 28, 0, 30, 0, 0, 255, 0};
    EXPECT_EQ(memcmp(&stages[1], second, 9), 0);
    // 70000 does not fit in 16 bits and wraps to 4464; it is not clamped to 65535.
    EXPECT_EQ(stages[2].DpiX, 70000 % 65536);
    EXPECT_EQ(doc.GetStageActive(), 2);
}

TEST_F(MouseProfileTest, StagesReadMergeIntoTheCachedOnes) {
    // These five stay in memory, unsaved, so the load below replaces the first three and leaves
    // the fourth and fifth with their tags.
    doc.SetDpiStages({Stage(1, 1), Stage(2, 2), Stage(3, 3), Stage(4, 4), Stage(5, 5)});
    doc.LoadProfile(Dui(path));  // the file still holds three stages
    const std::vector<DpiStage> stages = doc.GetDpiStages();
    ASSERT_EQ(stages.size(), 5u);
    EXPECT_EQ(stages[0].DpiX, 7);
    EXPECT_EQ(stages[2].DpiX, 70000 % 65536);
    EXPECT_EQ(stages[3].Red, 4);
    EXPECT_EQ(stages[4].Red, 5);
}

TEST_F(MouseProfileTest, DpiStagesSetSaveReload) {
    doc.GetDpiStages();
    doc.SetDpiStages({Stage(7, 10), Stage(28, 20), Stage(48, 30), Stage(59, 40), Stage(81, 50)});
    doc.SetStageActive(4);
    doc.SaveProfile();

    // Parsing the file directly checks the stored form without relying on the class's own reader.
    const Json::Value saved = ReadJson(path)[ProfileKey::Device][0][ProfileKey::DPIStages];
    EXPECT_EQ(saved[ProfileKey::StageActive].asInt(), 4);
    // Inside a stage "StageActive" is its enabled flag, here 1; one level up the same key holds
    // the active stage, here 4.
    EXPECT_EQ(saved[ProfileKey::StageDPIs][4], ParseJson(R"({"StageActive": 1, "StageXY": 0, "StageDPIX": 81,
        "StageDPIY": 81, "StageColorR": 50, "StageColorG": 0, "StageColorB": 0})"));

    CMouseProfiledata reread;
    reread.LoadProfile(Dui(path));
    EXPECT_EQ(reread.GetDpiStages().size(), 5u);
    EXPECT_EQ(reread.GetStageActive(), 4);
}

// The stage count is bounded by what the mouse record holds; the active stage is kept as the file has it.
TEST_F(MouseProfileTest, DpiStageCountsAreBoundedAndTheActiveStageReadAsStored) {
    // Nine stages are cut to five, and an object in place of the array gives none. Array elements
    // that are not objects still count as stages. The active stage is not clamped (-1 stays), 2.5
    // becomes 2 and the string "3" reads as 0.
    struct Case {
        const char* dpi;
        size_t stages;
        int active;
    } cases[] = {
        {R"({"StageActive": -1, "StageDPIs": [{}, {}]})", 2, -1},
        {R"({"StageActive": 5, "StageDPIs": [{},{},{},{},{},{},{},{},{}]})", 5, 5},
        {R"({"StageActive": "3", "StageDPIs": {"0": {}}})", 0, 0},
        {R"({"StageActive": 3, "StageDPIs": [1, "x"]})", 2, 3},
        {R"({"StageActive": 2.5})", 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dpi);
        // A shared object would carry stages over from the five-stage case into the later, shorter
        // ones.
        CMouseProfiledata fresh;
        testsupport::WriteBytes(path, std::string(R"({"Device": [{"DPIStages": )") + c.dpi + "}]}");
        fresh.LoadProfile(Dui(path));
        EXPECT_EQ(fresh.GetDpiStages().size(), c.stages);
        EXPECT_EQ(fresh.GetStageActive(), c.active);
    }
}

TEST_F(MouseProfileTest, SystemStagesLoadChangeSaveAndReload) {
    MouseSystemStages stages = doc.GetSystemStages();
    const uint16_t expected[7] = {6, 11, 1, 0, 3, 4, 2};
    EXPECT_EQ(memcmp(&stages, expected, sizeof expected), 0);

    stages.ScrollPage = 1;
    stages.PollingRate = 1;
    doc.SetSystemStages(stages);
    doc.SaveProfile();
    const Json::Value saved = ReadJson(path)[ProfileKey::Device][0];
    // One struct is stored in two places: the polling rate goes under the report stages, apart
    // from the other settings.
    EXPECT_EQ(saved[ProfileKey::SystemStages][ProfileKey::ScorllPage].asInt(), 1);
    EXPECT_EQ(saved[ProfileKey::ReportStages][ProfileKey::StageActive].asInt(), 1);

    CMouseProfiledata reread;
    reread.LoadProfile(Dui(path));
    const MouseSystemStages again = reread.GetSystemStages();
    EXPECT_EQ(memcmp(&again, &stages, sizeof stages), 0);
}

TEST_F(MouseProfileTest, PollingRateWithoutReportStagesReadsZero) {
    // 65539 is 65536 + 3, so the 16-bit wheel value reads as 3.
    LoadEntry(R"({"SystemStages": {"MouseSpeed": 15, "WheelScorlllinse": 65539}})");
    const MouseSystemStages stages = doc.GetSystemStages();
    EXPECT_EQ(stages.MouseSpeed, 15);
    EXPECT_EQ(stages.WheelLines, 3);
    EXPECT_EQ(stages.PollingRate, 0);

    LoadEntry(R"({"ReportStages": {"StageActive": 2}})");
    EXPECT_EQ(doc.GetSystemStages().PollingRate, 0);  // no "SystemStages": all zero
}

TEST_F(MouseProfileTest, CorrectInfoReadsUtf8NamesAndLowBits) {
    const std::vector<CorrectInfoEntry> list = doc.GetCorrectInfoList();
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].PixThresh, 12);
    // The low byte of 300 is 44.
    EXPECT_EQ(list[0].MinSq, 300 & 0xFF);
    EXPECT_EQ(list[0].Select, 1);
    EXPECT_EQ(list[0].Name, L"Glas\u00e9 \u9f20\u6807");
    EXPECT_TRUE(list[1].Name.IsEmpty());
    // Text in place of the array empties the list, so the two entries from SetUp do not linger.
    LoadEntry(R"({"CorrectInfo": "none"})");
    EXPECT_TRUE(doc.GetCorrectInfoList().empty());
}

}  // namespace
