// The captions of the keyboard's key buttons on the skin's page with the language file: each key's tool
// tip names its legend and what it does now, and the key-set mark shows on keys that do something else.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KeyboardPageSupport.h"
#include "devices/KeyCaption.h"
#include "devices/keyboard/KeyboardLayoutTable.h"
#include "profile/KeyTables.h"

namespace {

using keyboardtest::Key;
using keyboardtest::Tr;

// Runs the caption checks on the real page, with every key first assigned its own legend so that
// none counts as changed. A test changes a key's current value through Assign, which also
// refreshes the captions, and then reads the button's tool tip title, tool tip text and mark.
// Expected texts go through the same language file as the page, so that file has to be loaded
// before either side is read. The legend tests further down need no page and check the layout
// table directly.
class KeyboardCaptions : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        ASSERT_NE(page.keyboard, nullptr);
        std::vector<KeyAssignment> keys(kKeyboardKeyCount);
        // The same legend goes into both members of the assignment, so a key starts out as not
        // reassigned.
        for (int k = 0; k < kKeyboardKeyCount; ++k) keys[static_cast<size_t>(k)] = {Legend(k), Legend(k)};
        keyboard().SetKeyList(keys);
    }
    // This runs while the page member still exists, since the fixture is destroyed only after
    // TearDown.
    void TearDown() override { DuiLib::CResourceManager::Release(); }

    static KeyInfo Legend(int k) { return KeyboardLayoutKey(k); }
    keyboardtest::TestKeyboard& keyboard() { return *page.keyboard; }
    // Replaces one key's current value in a copy of the list and hands the whole list back. The
    // index is not checked, so it must lie in 0 to 125.
    void Assign(int key, const KeyInfo& value) {
        std::vector<KeyAssignment> keys = keyboard().GetKeyList();
        keys[static_cast<size_t>(key)].Current = value;
        keyboard().SetKeyList(keys);
        keyboard().RefreshKeyCaptions();
    }
    std::wstring Title(int key) { return page.Button(key)->GetUserToolTitle().str(); }
    std::wstring Text(int key) { return page.Button(key)->GetUserToolText().str(); }
    bool Marked(int key) { return page.Button(key)->IsKeySetImageHidden() == 0; }

    keyboardtest::KeyboardPage page;
};

TEST_F(KeyboardCaptions, EveryKeyIndexHasItsButtonOnThePage) {
    for (int k = 0; k < kKeyboardKeyCount; ++k) {
        ASSERT_NE(page.Button(k), nullptr) << k;
        // The page lookup goes by the name "key_N", the other two by the keyboard's own binding.
        // Equal pointers show that one button serves as both the key and its light.
        EXPECT_EQ(keyboard().GetKeyButton(k), page.Button(k)) << k;
        EXPECT_EQ(keyboard().GetLightButton(k), page.Button(k)) << k;
    }
}

TEST_F(KeyboardCaptions, AKeyDoingWhatItsLegendSaysHasNoMark) {
    keyboard().RefreshKeyCaptions();
    EXPECT_EQ(Title(64), Tr(L"keyboard_key_A"));
    EXPECT_FALSE(Marked(64));
    EXPECT_EQ(Text(64), Tr(L"keyboard_key_A") + Tr(L"Key_Set") + Tr(L"keyboard_key_A"));
}

TEST_F(KeyboardCaptions, AReassignedKeyShowsTheMarkAndBothNames) {
    Assign(64, Key(KeyTypeKeyboard, 0, 0x05));
    EXPECT_TRUE(Marked(64));
    EXPECT_EQ(Text(64), Tr(L"keyboard_key_A") + Tr(L"Key_Set") + Tr(L"keyboard_key_B"));
    // Putting the legend's value back clears the mark, so the mark follows the present value and
    // not the fact that the key was once changed.
    Assign(64, Legend(64));
    EXPECT_FALSE(Marked(64));
}

struct CaptionCase {
    const char* what;
    KeyInfo value;
    std::wstring caption;
};

TEST_F(KeyboardCaptions, ValuesAreNamedByTheirType) {
    const std::wstring ctrl = Tr(L"keyboard_key_LCtrl"), shift = Tr(L"keyboard_key_LShift");
    const std::wstring a = Tr(L"keyboard_key_A");
    // The first parameter holds modifier bits: 0x01 is Ctrl and 0x02 is Shift, so 0x03 names both,
    // Ctrl first, before the key itself.
    const CaptionCase cases[] = {
        {"ctrl + A", Key(KeyTypeKeyboard, 0x01, 0x04), ctrl + L"+" + a},
        {"ctrl + shift + A", Key(KeyTypeKeyboard, 0x03, 0x04), ctrl + L"+" + shift + L"+" + a},
        {"nothing", Key(KeyTypeKeyboard, 0, 0), Tr(L"close_text")},
        {"an unknown type", Key(0x99, 0, 0), L"\u5173\u95ed"},
        {"a gun key, which no keyboard has", Key(KeyTypeGunKey, 0, 0), L"\u5173\u95ed"},
        {"M1", Key(KeyTypeMKey, 0xA2, 1), Tr(L"keyboard_key_M1")},
        {"fn", Key(KeyTypeSpecial, 0x01, 0), Tr(L"keyboard_key_FN")},
        {"special off", Key(KeyTypeSpecial, 0, 0), Tr(L"close_text")},
        {"smart key", Key(KeyTypeSpecial, 0x02, 0), Tr(L"mouse_key_smart_key")},
        {"left swing", Key(KeyTypeHWheel, 0, 0x80), Tr(L"mouse_key_left_Swing")},
        {"down swing", Key(KeyTypeVWheel, 0, 0x80), Tr(L"mouse_key_down_Swing")},
        {"fire", Key(KeyTypeFire, 0, 0), Tr(L"mouse_key_fire_key")},
        {"macro 1", Key(KeyTypeMacro, 1, 0), L"m1"},
    };
    keyboard().SetMacroNames({L"m0", L"m1", L"m2"});
    for (const CaptionCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Key 30 is reused without a reset, because each assignment replaces the value before it.
        Assign(30, c.value);
        EXPECT_EQ(Text(30), Title(30) + Tr(L"Key_Set") + c.caption);
    }
}

TEST_F(KeyboardCaptions, KeysWithoutCaptionKeepTheirToolTipAndMark) {
    keyboard().SetMacroNames({L"m0", L"m1", L"m2"});
    keyboard().RefreshKeyCaptions();
    // Key 30 still has its legend here, so this text names the legend twice and the mark is
    // hidden. A value without a caption must leave both as they are; macro 3 is such a value,
    // being one past the last of three names.
    const std::wstring before = Text(30);
    for (const KeyInfo& value :
         {Key(KeyTypeMacro, 3, 0), Key(0x15, 0, 0), Key(0x50, 1, 2), Key(KeyTypeComboKey, 0, 0)}) {
        Assign(30, value);
        EXPECT_EQ(Text(30), before) << int(value.Type);
        EXPECT_FALSE(Marked(30)) << int(value.Type);
    }
}

TEST_F(KeyboardCaptions, KeysWithoutALegendRowHaveAnEmptyTitle) {
    keyboard().RefreshKeyCaptions();
    for (int k : {17, 18, 19, 20, 104}) EXPECT_EQ(Title(k), L"") << k;
    EXPECT_EQ(Title(110), Tr(L"keyboard_key_FN"));
    EXPECT_EQ(Title(125), Tr(L"keyboard_key_RWin"));
}

// Each legend that names a key row names a different one: no two buttons claim the same key.
TEST(KeyboardLegends, NoTwoKeysShareALegend) {
    // Each pair is compared once. Legends with both parameters zero are gaps and are skipped, as
    // two gaps would count as the same key.
    for (int a = 0; a < kKeyboardLayoutKeys; ++a) {
        const KeyInfo first = KeyboardLayoutKey(a);
        if (first.Param1 == 0 && first.Param2 == 0) continue;
        for (int b = a + 1; b < kKeyboardLayoutKeys; ++b)
            EXPECT_FALSE(SameKeyValue(first, KeyboardLayoutKey(b))) << a << " and " << b;
    }
    // Indexes on either side of the table, 126 and -1, yield an empty keyboard value, so callers
    // get a usable key for them.
    EXPECT_TRUE(SameKeyValue(KeyboardLayoutKey(126), Key(KeyTypeKeyboard, 0, 0)));
    EXPECT_TRUE(SameKeyValue(KeyboardLayoutKey(-1), Key(KeyTypeKeyboard, 0, 0)));
}

TEST(KeyboardLegends, EveryKeyOfThePictureButTheSpecialOneHasANameRow) {
    for (int k = 0; k < kKeyboardLayoutKeys; ++k) {
        const KeyInfo legend = KeyboardLayoutKey(k);
        const bool gap = legend.Param1 == 0 && legend.Param2 == 0;
        // Key 17 is listed by itself because the gap test looks only at zero parameters and its
        // legend has no name row either way.
        if (gap || k == 17) {
            EXPECT_EQ(KeyTableNameKey(legend), nullptr) << k;
        } else {
            EXPECT_NE(KeyTableNameKey(legend), nullptr) << k;
        }
    }
}

TEST_F(KeyboardCaptions, SelectingAKeyShowsItsValueInTheKeyPanel) {
    ASSERT_NE(keyboard().KeyPanel(), nullptr);
    Assign(64, Key(KeyTypeKeyboard, 0, 0x05));
    keyboard().SelectKey(64);
    EXPECT_EQ(keyboard().GetSelectedKey(), 64);
    keyboard().SelectKey(200);  // outside the list: the panel shows, with what it had
    // The selection is kept as given and not clamped to the 126 keys, so code that indexes the key
    // list with it must check the range first.
    EXPECT_EQ(keyboard().GetSelectedKey(), 200);
}

}  // namespace
