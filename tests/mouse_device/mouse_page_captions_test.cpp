// The captions of the mouse buttons on the skin's page with the language file: each button's tool tip,
// the page's button list, and the logo's tool tip.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MousePageSupport.h"
#include "devices/KeyCaption.h"
#include "devices/mouse/MouseSettingNames.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "profile/KeyTables.h"
#include "ui/UIList.h"

namespace {

using DuiLib::CDuiString;
using mousetest::Key;
using mousetest::MousePage;

// Falls back to the key when the language file has no text for it, because building a wstring from
// a null pointer is undefined.
std::wstring Tr(const wchar_t* key) {
    const wchar_t* text = DuiLib::CResourceManager::GetInstance()->GetText(key);
    return text ? text : key;
}

class MouseCaptions : public ::testing::Test {
protected:
    // The language and the macros come before the page is set up, and the profile is loaded before
    // the refresh that turns its keys into captions. A failed assertion here skips the test body,
    // so mouse() never dereferences a null pointer there; TearDown still runs.
    void SetUp() override {
        ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        ASSERT_NE(page.mouse, nullptr);
        mousetest::WriteMacros(page.roots, {2, 3});  // "m0" and "m1"
        mousetest::SetUpMousePage(mouse(), nullptr);
        mouse().LoadProfile();
        mouse().RefreshPage();
    }
    void TearDown() override { DuiLib::CResourceManager::Release(); }

    CTavrinMouseDevice& mouse() { return *page.mouse; }
    DuiLib::CListUI* List() { return page.Find<DuiLib::CListUI>(kMouseKeyInfoList); }
    // The cast is unchecked and the row must exist, so tests check the list's count or fill it
    // first.
    DuiLib::CContainerUI* Row(int n) { return static_cast<DuiLib::CContainerUI*>(List()->GetItemAt(n)); }
    // Column 0 holds the button's position name, column 1 the caption of what it does.
    std::wstring RowText(int n, int column) { return Row(n)->GetItemAt(column)->GetText().str(); }
    // Entry p goes to button p, and surplus entries on either side are ignored. Only Current
    // changes; the rest of each assignment is kept.
    void AssignAll(const std::vector<KeyInfo>& keys) {
        std::vector<KeyAssignment> list = mouse().GetKeyList();
        for (size_t p = 0; p < keys.size() && p < list.size(); ++p) list[p].Current = keys[p];
        mouse().SetKeyList(list);
        mouse().RefreshKeyCaptions();
    }

    MousePage page;
};

TEST_F(MouseCaptions, EachButtonShowsWhatItDoes) {
    // Entry 0 is left Ctrl, bit 0x01 of the first parameter; entry 8 is A, usage 0x04 in the
    // second.
    const std::wstring ctrlA = Tr(KeyNameTable[0]) + L"+" + Tr(KeyNameTable[8]);
    struct Case {
        KeyInfo key;
        std::wstring caption;
    };
    // The index in this table is the button position, so it needs an entry for each of the eleven
    // positions. Macro and gun numbers count from 0: gun parameter 2 is the third gun. For the
    // wheels the second parameter picks the direction: 0xFF swings left, 0x01 up.
    const Case cases[] = {
        {Key(KeyTypeKeyboard, 0x01, 0x04), ctrlA},            // left Ctrl with A
        {Key(KeyTypeKeyboard, 0, 0), Tr(kKeyNoFunctionKey)},  // both parameters 0
        {Key(0x99, 1, 2), kUnknownKeyCaption},                // a type no table knows
        {Key(KeyTypeMacro, 1, 0), L"m1"},                     // the macro's own name
        {Key(KeyTypeGunKey, 2, 0), Tr(GunKeyNameTable[2])},   // gun 3
        {Key(KeyTypeMouseButton, 0x04, 0), Tr(L"mouse_key_middle")},
        {Key(KeyTypeHWheel, 0x2A, 0xFF), Tr(L"mouse_key_left_Swing")},
        {Key(KeyTypeVWheel, 0x2A, 0x01), Tr(L"mouse_key_up_Swing")},
        {Key(KeyTypeFire, 0x50, 0x02), Tr(L"mouse_key_fire_key")},
        {Key(KeyTypeKeyboard, 0, 0x04), Tr(KeyNameTable[8])},  // A alone
        {MediaKeyTable[0], Tr(MediaNameTable[0])},
    };
    std::vector<KeyInfo> keys;
    for (const Case& c : cases) keys.push_back(c.key);
    mouse().ShowOptionPage(1);  // the picture's tab hidden: its buttons still have their rows
    AssignAll(keys);
    ASSERT_EQ(List()->GetCount(), kMouseButtonPositionCount);
    for (int p = 0; p < kMouseButtonPositionCount; ++p) {
        SCOPED_TRACE(p);
        const Case& c = cases[p];
        CDeviceKeyButtonUI* button = mouse().GetKeyButton(p);
        EXPECT_EQ(button->GetUserToolTitle().str(), Tr(kMouseButtonPositionKeys[p]));
        EXPECT_EQ(button->GetUserToolText().str(), c.caption);
        EXPECT_EQ(RowText(p, 0), Tr(kMouseButtonPositionKeys[p]));
        EXPECT_EQ(RowText(p, 1), c.caption);
        // Own visibility is the control's own flag, which a hidden parent tab does not change.
        EXPECT_TRUE(Row(p)->IsOwnVisible());
        EXPECT_FALSE(Row(p)->IsEnabled());
    }
    EXPECT_TRUE(List()->IsOwnVisible());
}

// A key without caption keeps its button's tool tip; its new row stays hidden and empty.
TEST_F(MouseCaptions, KeysWithoutCaptionLeaveTheirButtonAsItWas) {
    const std::wstring before = mouse().GetKeyButton(4)->GetUserToolText().str();
    // With an empty tool tip to start from, the comparison below would not show that the old text
    // was kept.
    ASSERT_FALSE(before.empty());
    // Gun 5, a macro the list does not have, a type without caption, a usage no key has (its parameter 1
    // of 0 names no modifier).
    const KeyInfo none[] = {Key(KeyTypeGunKey, 5, 0), Key(KeyTypeMacroCycle, 2, 0), Key(0xB0, 1, 1),
                            Key(KeyTypeKeyboard, 0, 0xE9)};
    for (const KeyInfo& key : none) {
        SCOPED_TRACE(testing::Message() << "type " << int(key.Type) << " param " << int(key.Param1));
        std::vector<KeyAssignment> list = mouse().GetKeyList();
        list[4].Current = key;
        mouse().SetKeyList(list);
        mouse().RefreshKeyCaptions();
        EXPECT_EQ(mouse().GetKeyButton(4)->GetUserToolText().str(), before);
        // SetUp had given this row a caption, so the refresh must not carry old text over into the
        // list, although the button's tool tip keeps it. Row 5 shows that the neighbours are
        // unaffected.
        EXPECT_FALSE(Row(4)->IsOwnVisible());
        EXPECT_EQ(RowText(4, 1), L"");
        EXPECT_TRUE(Row(5)->IsOwnVisible());
    }
}

// Two modifier bits without a key name each modifier whose bit is set, as on the keyboard.
TEST_F(MouseCaptions, ModifiersWithoutAKeyNameEachModifier) {
    std::vector<KeyAssignment> list = mouse().GetKeyList();
    // 0x03 is 0x01 | 0x02, left Ctrl and left Shift, named in bit order. A second parameter of 0
    // means "no function" only when the first is 0 too.
    list[4].Current = Key(KeyTypeKeyboard, 0x03, 0);
    mouse().SetKeyList(list);
    mouse().RefreshKeyCaptions();
    const std::wstring caption = Tr(L"keyboard_key_LCtrl") + L"+" + Tr(L"keyboard_key_LShift");
    EXPECT_EQ(mouse().GetKeyButton(4)->GetUserToolText().str(), caption);
    EXPECT_TRUE(Row(4)->IsOwnVisible());
    EXPECT_EQ(RowText(4, 1), caption);
}

TEST(MouseCaptionRows, TheFirstCaptionForButtonTenMakesElevenRows) {
    MousePage page;
    ASSERT_NE(page.mouse, nullptr);
    mousetest::SetUpMousePage(*page.mouse, nullptr);
    auto* list = page.Find<DuiLib::CListUI>(kMouseKeyInfoList);
    // No profile is loaded here, so the list starts without rows and the next call has to create
    // them all.
    ASSERT_EQ(list->GetCount(), 0);
    // A row's index must equal its button's number, so row 10 needs rows 0 to 9 in front of it;
    // these stay hidden until they get a caption.
    page.mouse->AddKeyInfoRow(10, L"x");
    ASSERT_EQ(list->GetCount(), 11);
    for (int n = 0; n < 11; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(list->GetItemAt(n)->IsOwnVisible(), n == 10);
        EXPECT_FALSE(list->GetItemAt(n)->IsEnabled());
        EXPECT_EQ(list->GetItemAt(n)->GetFixedHeight(), 25);
    }
    auto* row = static_cast<DuiLib::CContainerUI*>(list->GetItemAt(10));
    EXPECT_EQ(row->GetItemAt(1)->GetText().str(), L"x");
    EXPECT_EQ(page.mouse->GetKeyButton(10)->GetUserToolText().str(), L"x");

    page.mouse->GetKeyButton(10)->SetVisible(false);
    // The second call reuses the row: the count stays at 11 and the text is replaced through the
    // same pointer. The row also follows its button, which is now hidden.
    page.mouse->AddKeyInfoRow(10, L"y");
    EXPECT_FALSE(list->GetItemAt(10)->IsOwnVisible());
    EXPECT_EQ(row->GetItemAt(1)->GetText().str(), L"y");
    page.mouse->AddKeyInfoRow(11, L"z");  // no such button
    EXPECT_EQ(list->GetCount(), 11);
}

TEST_F(MouseCaptions, TheLogoNamesTheLightMode) {
    struct Case {
        uint8_t mode;
        std::wstring name;
    };
    const std::vector<CDuiString>& modes = mouse().GetNameLists().lightModeNames;
    ASSERT_GT(modes.size(), 2u);
    // The mode is used directly as an index into the names, which is why more than two are
    // required above. Mode 60 has no name and gives an empty one.
    for (const Case& c : {Case{2, Tr(modes[2])}, Case{0, Tr(modes[0])}, Case{60, L""}}) {
        SCOPED_TRACE(int(c.mode));
        LightSettings light = mouse().GetLightSettings();
        light.Mode = c.mode;
        mouse().SetLightSettings(light);
        mouse().ApplyLightSettings();
        // The caption is built from the current mode, so it is set after the new settings have
        // been stored and applied.
        mouse().SetKeyCaptions();
        CDeviceKeyButtonUI* logo = mouse().GetLogoButton();
        EXPECT_EQ(logo->GetUserToolTitle().str(), kLogoToolTitle);
        // The name follows its label with no separator, so for mode 60 the second line is the
        // label alone.
        EXPECT_EQ(logo->GetUserToolText().str(), Tr(kLightSetKey) + L"\n" + Tr(kOverallLightSetKey) + c.name);
    }
}

}  // namespace
