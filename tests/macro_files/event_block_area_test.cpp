#include <gtest/gtest.h>

#include <string>

#include "common/TempDir.h"
#include "macro/EventBlockArea.h"

namespace {

using testsupport::TempDir;
using testsupport::WriteBytes;

unsigned U16(const std::vector<uint8_t>& area, size_t at) { return area.at(at) | area.at(at + 1) << 8; }

// A macro file whose events press and release key (4 + i) with delay i.
std::string MacroText(int events) {
    std::string text = "{\"Events\":[";
    for (int i = 0; i < events; ++i) {
        if (i) text += ",";
        text += "{\"Type\":10,\"Button\":" + std::to_string(4 + i) + ",\"Action\":\"" +
                (i % 2 ? "up" : "down") + "\",\"Delay\":\"" + std::to_string(i) + "\"}";
    }
    return text + "],\"Version\":64}";
}

class MacroAreaTest : public ::testing::Test {
protected:
    // Macros named m<i> with the given event counts; a negative count leaves the macro file missing.
    void MakeMacros(const std::vector<int>& counts) {
        for (size_t i = 0; i < counts.size(); ++i) {
            const std::wstring guid = L"g" + std::to_wstring(i);
            list.push_back({L"m" + std::to_wstring(i), guid});
            if (counts[i] >= 0) WriteBytes(dir.File(guid + L".mac"), MacroText(counts[i]));
        }
    }
    int Build(const std::vector<int>& indexes, size_t capacity) {
        return BuildMacroArea(folder, list, indexes, capacity, area, &counts);
    }

    TempDir dir;
    CMacroFolder folder{dir.Path() + L"\\"};
    std::vector<MacroListEntry> list;
    std::vector<uint8_t> area;
    std::vector<int> counts;
};

TEST_F(MacroAreaTest, TwoMacrosOfThreeAndFiveEvents) {
    MakeMacros({3, 5});
    ASSERT_EQ(Build({0, 1}, 128), kMacroAreaBuilt);
    ASSERT_EQ(area.size(), 60u);
    EXPECT_EQ(U16(area, 0), 0x55AAu);
    EXPECT_EQ(area[0], 0xAA);
    EXPECT_EQ(U16(area, 2), 60u);
    EXPECT_EQ(U16(area, 4), 2u);
    for (size_t i = 6; i < 16; ++i) EXPECT_EQ(area[i], 0) << i;
    EXPECT_EQ(U16(area, 16), 20u);
    EXPECT_EQ(U16(area, 18), 36u);
    EXPECT_EQ(U16(area, 20), 3u);
    EXPECT_EQ(U16(area, 22), 0u);
    // First event of block 0: delay 0, key 4 down.
    EXPECT_EQ(std::vector<uint8_t>(area.begin() + 24, area.begin() + 28),
              (std::vector<uint8_t>{0, 0, 0x8A, 4}));
    EXPECT_EQ(U16(area, 36), 5u);
    // Last event of block 1: delay 4, key 8 down.
    EXPECT_EQ(std::vector<uint8_t>(area.end() - 4, area.end()), (std::vector<uint8_t>{4, 0, 0x8A, 8}));
    EXPECT_EQ(counts, (std::vector<int>{3, 5}));
}

TEST_F(MacroAreaTest, SizesAndOffsetsFollowTheBlockRule) {
    MakeMacros({0, 1, 2, 7, -1});
    struct Case {
        std::vector<int> indexes;
        std::vector<unsigned> offsets;
        size_t size;
    } cases[] = {
        {{}, {}, 16},
        {{1}, {18}, 16 + 6 + 4},
        {{0}, {18}, 16 + 6},                      // an empty macro still has its block
        {{4}, {18}, 16 + 6},                      // so has a macro whose file is missing
        {{3, 2, 1}, {22, 54, 66}, 16 + 18 + 40},  // block order is the order asked for
        {{2, 2}, {20, 32}, 16 + 12 + 16},         // a macro asked for twice gets two blocks
        {{9, -3}, {20, 24}, 16 + 12},             // indexes without a macro give empty blocks
    };
    for (const Case& c : cases) {
        ASSERT_EQ(Build(c.indexes, 4096), kMacroAreaBuilt);
        ASSERT_EQ(area.size(), c.size);
        EXPECT_EQ(U16(area, 2), c.size);
        EXPECT_EQ(U16(area, 4), c.indexes.size());
        for (size_t k = 0; k < c.offsets.size(); ++k) EXPECT_EQ(U16(area, 16 + 2 * k), c.offsets[k]) << k;
    }
}

TEST_F(MacroAreaTest, CapacityIsExactFitOrExcessInEvents) {
    // 16 + 6 + 4 * 26 = 126; 16 + 6 + 4 * 27 = 130.
    MakeMacros({26, 27, 30});
    EXPECT_EQ(Build({0}, 126), kMacroAreaBuilt);
    EXPECT_EQ(area.size(), 126u);
    EXPECT_EQ(Build({0}, 125), 1);
    EXPECT_TRUE(area.empty());
    EXPECT_EQ(Build({1}, kMacroMemoryUnit), 1);
    // 16 + 6 + 120 = 142 against 128: (14 / 4) + 1.
    EXPECT_EQ(Build({2}, kMacroMemoryUnit), 4);
    EXPECT_EQ(EventAreaExcess(140, 128), 4);
    EXPECT_EQ(EventAreaExcess(1628, 8 * 128), 152);
    EXPECT_EQ(EventAreaExcess(128, 128), 0);
    EXPECT_EQ(EventAreaExcess(10, 0), 3);
}

TEST(EventBlockArea, RefusesWhatItsSixteenBitFieldsCannotHold) {
    std::vector<EventBlock> blocks(1, EventBlock(16379));  // 16 + 6 + 65516 = 65538
    std::vector<uint8_t> area{1};
    EXPECT_FALSE(BuildEventBlockArea(blocks, area));
    EXPECT_TRUE(area.empty());
    blocks[0].resize(16378);  // 65534
    EXPECT_TRUE(BuildEventBlockArea(blocks, area));
    EXPECT_EQ(area.size(), 65534u);
}

TEST_F(MacroAreaTest, EachMacroFileIsReadOnce) {
    // The block count and its events come from the same read, so they agree whatever the file holds.
    WriteBytes(dir.File(L"g0.mac"), R"({"Events":[{"Type":10}, 1, "x", {"Type":9}]})");
    list.push_back({L"m0", L"g0"});
    ASSERT_EQ(Build({0}, 4096), kMacroAreaBuilt);
    EXPECT_EQ(U16(area, 18), 2u);
    EXPECT_EQ(area.size(), 16u + 6 + 8);
    EXPECT_EQ(counts, std::vector<int>{2});
}

}  // namespace
