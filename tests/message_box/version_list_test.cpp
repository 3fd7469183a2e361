// The version list: one entry per product row with the row's fields, the device rows from the device list
// entries in order, the application row from the installed version only.
#include <gtest/gtest.h>

#include <vector>

#include "app/VersionList.h"

namespace {

// Builds the product list from sets of entry versions and compares it with ProductTable, whose
// texts and kinds must come through unchanged while only the version varies. A version of 0 means
// unknown, and device rows without an entry get it too. The last test hands a built list to
// KnownVersions, which keeps the rows whose version is not 0.
struct ListCase {
    const char* what;
    std::vector<int> entryVersions;
    int installed;
    std::vector<int> expected;  // the version of each product row
};

TEST(VersionList, RowsTakeTheirEntrysVersionAndTheApplicationTheInstalledOne) {
    // The expected lists below hold four versions each, so a table of another size ends the test
    // here.
    ASSERT_EQ(ProductTableCount, 4);
    const ListCase cases[] = {
        {"no device connected", {0, 0, 0}, 0x0102, {0, 0, 0, 0x0102}},
        {"only the mouse", {0x0110, 0, 0}, 0x0102, {0x0110, 0, 0, 0x0102}},
        {"every device", {0x0110, 0x0205, 0x0301}, 0x0102, {0x0110, 0x0205, 0x0301, 0x0102}},
        {"installed version unknown", {0x0110}, 0, {0x0110, 0, 0, 0}},
        {"fewer entries than device rows", {}, 7, {0, 0, 0, 7}},
        {"a fourth entry never overwrites the application", {1, 2, 3, 0x0999, 5}, 0x0102, {1, 2, 3, 0x0102}},
    };
    for (const ListCase& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<ProductInfo> list;
        BuildVersionList(list, c.entryVersions, c.installed);
        // An assertion, because the loop runs to list.size() and would index past the end of a
        // shorter expected list.
        ASSERT_EQ(list.size(), c.expected.size());
        for (size_t i = 0; i < list.size(); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(list[i].version, c.expected[i]);
            EXPECT_EQ(list[i].kind, ProductTable[i].kind);
            EXPECT_EQ(list[i].apiLevel, ProductTable[i].apiLevel);
            EXPECT_STREQ(list[i].productCode.GetData(), ProductTable[i].productCode.GetData());
            EXPECT_STREQ(list[i].modelName.GetData(), ProductTable[i].modelName.GetData());
            EXPECT_STREQ(list[i].displayName.GetData(), ProductTable[i].displayName.GetData());
            EXPECT_STREQ(list[i].versionText.GetData(), ProductTable[i].versionText.GetData());
        }
    }
}

TEST(VersionList, BuildingAgainReplacesEveryVersion) {
    std::vector<ProductInfo> list;
    BuildVersionList(list, {0x0110, 0x0205, 0x0301}, 0x0102);
    // The same vector is filled again from one entry: rows 1 to 3 must drop 0x0205, 0x0301 and
    // 0x0102 and not keep them.
    BuildVersionList(list, {0x0110}, 0);
    ASSERT_EQ(list.size(), 4u);
    EXPECT_EQ(list[1].version, 0);
    EXPECT_EQ(list[2].version, 0);
    EXPECT_EQ(list[3].version, 0);
}

TEST(VersionList, TheSettingsWindowGetsTheRowsWithAVersionInTableOrder) {
    std::vector<ProductInfo> list;
    // Only rows 0 and 3 get a version, so the two known rows are not neighbours in the table.
    BuildVersionList(list, {0x0110, 0, 0}, 0x0102);
    const std::vector<ProductInfo> known = KnownVersions(list);
    ASSERT_EQ(known.size(), 2u);
    EXPECT_STREQ(known[0].productCode.GetData(), ProductTable[0].productCode.GetData());
    EXPECT_STREQ(known[1].productCode.GetData(), ApplicationProduct().productCode.GetData());
    BuildVersionList(list, {0, 0, 0}, 0);
    EXPECT_TRUE(KnownVersions(list).empty());
}

}  // namespace
