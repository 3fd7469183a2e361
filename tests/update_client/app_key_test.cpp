// The product key of a version-list row, and narrow text to wide.
#include <windows.h>

#include <gtest/gtest.h>

#include "app/discovery/DeviceTables.h"
#include "app/update/AnsiToWide.h"
#include "app/update/UpdateClient.h"

namespace {

// The last two fields are the same for each row, and no expected key contains them.
ProductInfo Row(int kind, int apiLevel, int version, const wchar_t* company, const wchar_t* code,
                const wchar_t* model) {
    return {kind, apiLevel, version, company, code, model, L"shown", L"V1"};
}

struct KeyCase {
    ProductInfo row;
    const wchar_t* key;
};

// The key runs company, kind, code, model, API level: the second row gives NIMRA, 2, QD27R88C_1,
// W71, 3. The version is not part of it, but a version of 0 turns the whole key into "NULL", while
// -1 does not.
const KeyCase kKeyCases[] = {
    {Row(1, 1, 0x0102, L"NIMRA", L"QD27R05C", L"RX7KA Driver"), L"NIMRA_1_QD27R05C_RX7KA Driver_1"},
    {Row(2, 3, 1, L"NIMRA", L"QD27R88C_1", L"W71"), L"NIMRA_2_QD27R88C_1_W71_3"},
    {Row(0, 1, 100, L"NIMRA", L"ALL", L"W71_JP4_JP3"), L"NIMRA_0_ALL_W71_JP4_JP3_1"},
    {Row(-1, -7, -1, L"", L"", L""), L"_-1___-7"},
    {Row(1, 1, 0, L"NIMRA", L"QD27R05C", L"RX7KA Driver"), L"NULL"},
};

TEST(BuildAppKeyTest, FieldsJoinedByUnderscores) {
    for (const KeyCase& c : kKeyCases) EXPECT_STREQ(BuildAppKey(c.row), c.key);
}

TEST(BuildAppKeyTest, EveryProductRowWithAVersionHasItsOwnKey) {
    for (int i = 0; i < ProductTableCount; ++i) {
        ProductInfo row = ProductTable[i];
        // Rows with version 0 would all give "NULL" and look like duplicates, so each copy gets
        // version 1; the table itself stays unchanged.
        row.version = 1;
        const DuiLib::CDuiString key = BuildAppKey(row);
        // Comparing with earlier rows only covers each pair once.
        for (int j = 0; j < i; ++j) {
            ProductInfo other = ProductTable[j];
            other.version = 1;
            EXPECT_NE(key, BuildAppKey(other));
        }
    }
}

TEST(AnsiToWideTest, ConvertsIntoOwnedText) {
    // Null gives null, while empty text gives an owned empty string.
    EXPECT_EQ(AnsiToWide(nullptr, CP_ACP), nullptr);
    const auto empty = AnsiToWide("", CP_ACP);
    ASSERT_NE(empty, nullptr);
    EXPECT_STREQ(empty.get(), L"");
    const auto plain = AnsiToWide("1.0.5", CP_ACP);
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain.get(), L"1.0.5");
    // The two bytes C3 A4 are one character in UTF-8, U+00E4, so the result is four characters
    // long.
    const auto utf8 = AnsiToWide("M\xC3\xA4us", CP_UTF8);
    ASSERT_NE(utf8, nullptr);
    EXPECT_STREQ(utf8.get(), L"M\u00E4us");
}

}  // namespace
