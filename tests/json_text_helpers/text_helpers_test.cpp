/*
 * Pins the behaviour of small text helpers with fixed inputs and expected results. Names and ids
 * go through tables or lists whose loops print the offending text when a check fails, while
 * wrapped steps and character conversions are checked call by call. Each test builds its own data,
 * so none depends on another or on their order.
 */
#include <gtest/gtest.h>

#include "base/NameHelpers.h"
#include "base/TextConvert.h"
#include "devices/light/LightStep.h"

using DuiLib::CDuiString;

TEST(NameHelpers, SplitIndexedName) {
    struct Case {
        const wchar_t* name;
        bool ok;
        const wchar_t* prefix;
        int number;
    } cases[] = {
        {L"DPI_slider_3", true, L"DPI_slider_", 3},
        {L"nounderscore", false, L"", 0},
        {L"a_b_", true, L"a_b_", 0},
        {L"key_12x", true, L"key_", 12},
    };
    for (const Case& c : cases) {
        CDuiString prefix;
        // Starts at -1 so that a helper leaving the number untouched fails the "a_b_" row, which
        // expects 0. That row also shows the split at the last underscore, and "key_12x" gives 12
        // because reading stops at the x.
        int number = -1;
        EXPECT_EQ(SplitIndexedName(c.name, prefix, number), c.ok) << c.name;
        if (c.ok) {
            EXPECT_EQ(prefix, c.prefix);
            EXPECT_EQ(number, c.number);
        }
    }
}

TEST(NameHelpers, StepWrapped) {
    EXPECT_EQ(StepWrapped(true, 7, 6, 1), 0);
    EXPECT_EQ(StepWrapped(true, 7, 3, 1), 4);
    EXPECT_EQ(StepWrapped(false, 7, 0, 1), 6);
    // A backward step past the start lands on the count less the step, 7 - 3 = 4, where plain
    // modular arithmetic would give 6.
    EXPECT_EQ(StepWrapped(false, 7, 2, 3), 4);
}

TEST(NameHelpers, BlankAndPlainIds) {
    EXPECT_TRUE(IsBlankText(L"   "));
    EXPECT_TRUE(IsBlankText(L""));
    EXPECT_FALSE(IsBlankText(L" a "));
    EXPECT_TRUE(IsPlainId(std::wstring(L"2021_03_07_09_05_02_041")));
    EXPECT_TRUE(IsPlainId(std::string("abc-DEF_1")));
    for (const wchar_t* bad : {L"", L"..", L"a\\b", L"a/b", L"C:x", L"a.b", L"a b"}) {
        EXPECT_FALSE(IsPlainId(std::wstring(bad))) << bad;
    }
    std::string text = "a,b,,c";
    RemoveChar(text, ',');
    EXPECT_EQ(text, "abc");
}

// Names read from files become one component of a path in a fixed folder.
TEST(NameHelpers, PlainFileNames) {
    const std::wstring longest(200, L'x');
    for (const std::wstring& good :
         {std::wstring(L"{6F9619FF-8B86-D011-B42D-00C04FC964FF}"), std::wstring(L"2021_03_07_09_05_02_041"),
          std::wstring(L"a b"), std::wstring(L"dot.ted"), std::wstring(L"...x"),
          std::wstring(L"\u5b8f \u00e9"), std::wstring(L"CONSOLE"), std::wstring(L"COM10"),
          std::wstring(L"xnul"), longest}) {
        EXPECT_TRUE(IsPlainFileName(good)) << good;
    }
    // Reserved device names are refused in any letter case and with an extension, even with a
    // space before the dot. The explicit length 3 keeps the embedded null, since the string would
    // otherwise end at "a".
    for (const std::wstring& bad : {std::wstring(),           std::wstring(L"."),
                                    std::wstring(L".."),      std::wstring(L"a\\b"),
                                    std::wstring(L"a/b"),     std::wstring(L"C:x"),
                                    std::wstring(L"a*b"),     std::wstring(L"a?b"),
                                    std::wstring(L"a\"b"),    std::wstring(L"a<b"),
                                    std::wstring(L"a>b"),     std::wstring(L"a|b"),
                                    std::wstring(L"a\tb"),    std::wstring(L"a\x7f"),
                                    std::wstring(L"a\x85"),   std::wstring(L"a\0b", 3),
                                    longest + L"x",           std::wstring(L"CON"),
                                    std::wstring(L"nul.txt"), std::wstring(L"Aux .x"),
                                    std::wstring(L"com1"),    std::wstring(L"LPT9.light")}) {
        EXPECT_FALSE(IsPlainFileName(bad)) << bad;
    }
}

TEST(TextConvert, RoundTripsAndCodePages) {
    const wchar_t* wide = L"Profile \u00e9\u4e2d";
    std::string utf8 = WideToUtf8(wide);
    EXPECT_EQ(utf8, "Profile \xc3\xa9\xe4\xb8\xad");
    EXPECT_EQ(Utf8ToDuiString(utf8), wide);
    EXPECT_EQ(CDuiString(Utf8ToCString(utf8.c_str())), wide);
    EXPECT_EQ(Utf8ToCString(nullptr).GetLength(), 0);
    // Null input gives a null result here, while Utf8ToCString turns it into an empty string.
    EXPECT_EQ(WideToAnsi(nullptr), nullptr);
    EXPECT_STREQ(WideToAnsi(L"abc").get(), "abc");
    EXPECT_STREQ(CStringToOem(CString(L"xyz")).get(), "xyz");
}
