// The installed application's version from its uninstall entry, as an installer leaves it.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "ScratchUserHive.h"
#include "app/update/UpdateClient.h"

namespace {

// Relative to HKEY_CURRENT_USER, which leads to the scratch key while the hive member lives.
constexpr wchar_t kUninstallKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\RX7KA Driver";
constexpr wchar_t kValue[] = L"DisplayVersion";

class InstalledVersionTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Stops before any write if the redirection failed, since the entry would otherwise land
        // in the real user's registry.
        ASSERT_TRUE(hive.Ready());
        ASSERT_EQ(::RegCreateKeyExW(HKEY_CURRENT_USER, kUninstallKey, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                                    &key, nullptr),
                  ERROR_SUCCESS);
    }
    void TearDown() override {
        // Null when SetUp stopped early or a test has closed the key itself.
        if (key) ::RegCloseKey(key);
    }
    void SetText(const std::wstring& text) {
        // The registry wants the size in bytes with the terminator included: L"2.10" is (4 + 1) *
        // 2 = 10.
        ASSERT_EQ(::RegSetValueExW(key, kValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                                   static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))),
                  ERROR_SUCCESS);
    }

    // The uninstall entry is written where the program reads it, under a stand-in for the user's hive.
    ScratchUserHive hive{L"installed_version"};
    HKEY key = nullptr;
};

struct VersionCase {
    const wchar_t* text;
    int32_t version;
};

// With its dots removed, "2.10" becomes 210, and "1.2beta3" becomes "12beta3", read as 12 up to
// the first letter. A leading space or minus sign is accepted, and a number too large for an int
// stops at 2147483647.
const VersionCase kVersionCases[] = {
    {L"1.2.3", 123}, {L"2.10", 210},    {L"1.0.5", 105}, {L"7", 7},      {L"", 0},
    {L"abc", 0},     {L"1.2beta3", 12}, {L" 3.4", 34},   {L"-1.5", -15}, {L"99999999999", 2147483647},
};

TEST_F(InstalledVersionTest, DotsDroppedLeadingDigitsRead) {
    for (const VersionCase& c : kVersionCases) {
        SetText(c.text);
        EXPECT_EQ(GetInstalledAppVersion(), c.version) << std::string(c.text, c.text + wcslen(c.text));
    }
}

TEST_F(InstalledVersionTest, MissingValueGivesZero) {
    ::RegDeleteValueW(key, kValue);
    EXPECT_EQ(GetInstalledAppVersion(), 0);
}

TEST_F(InstalledVersionTest, MissingEntryGivesZero) {
    ::RegCloseKey(key);
    // Cleared so that TearDown does not close the same handle twice.
    key = nullptr;
    ASSERT_EQ(::RegDeleteTreeW(HKEY_CURRENT_USER, kUninstallKey), ERROR_SUCCESS);
    EXPECT_EQ(GetInstalledAppVersion(), 0);
}

TEST_F(InstalledVersionTest, TextBytesOfAnotherTypeAreNoVersion) {
    const wchar_t text[] = L"1.0.5";
    // The bytes are those of a valid "1.0.5", terminator included, so only the value's type can
    // make the result 0.
    ASSERT_EQ(::RegSetValueExW(key, kValue, 0, REG_BINARY, reinterpret_cast<const BYTE*>(text), sizeof(text)),
              ERROR_SUCCESS);
    EXPECT_EQ(GetInstalledAppVersion(), 0);
}

TEST_F(InstalledVersionTest, NumberIsNoVersion) {
    // 105 is what the text "1.0.5" would give, so a number taken as it stands would be noticed.
    const DWORD number = 105;
    ASSERT_EQ(
        ::RegSetValueExW(key, kValue, 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof(number)),
        ERROR_SUCCESS);
    EXPECT_EQ(GetInstalledAppVersion(), 0);
}

struct LengthCase {
    std::wstring text;
    int32_t version;
};

// The second and third cases differ by a single zero: 260 characters need 261 places and give 0,
// while 259 just fit and give 5. The first case shows that long text is dropped and not cut short,
// because its first 259 characters would read as 2147483647.
TEST_F(InstalledVersionTest, TextLongerThanItsBufferGivesZero) {
    // 260 characters hold 259 and the terminator; leading digits beyond int range saturate as the C
    // library's reading does.
    const LengthCase cases[] = {
        {L"1." + std::wstring(298, L'2'), 0},
        {std::wstring(259, L'0') + L"5", 0},
        {std::wstring(258, L'0') + L"5", 5},
        {L"1." + std::wstring(257, L'0'), 2147483647},
    };
    for (const LengthCase& c : cases) {
        SetText(c.text);
        EXPECT_EQ(GetInstalledAppVersion(), c.version) << c.text.size();
    }
}

}  // namespace
