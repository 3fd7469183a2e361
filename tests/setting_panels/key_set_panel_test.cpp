// The key assignment panel built from its skin layout.
#include <gtest/gtest.h>

#include "KeyRoundTrips.h"
#include "PanelTestSupport.h"
#include "base/DeviceKind.h"
#include "panels/KeySetControlUI.h"

using namespace DuiLib;
using namespace keytest;

namespace {

// Drives the key assignment panel through its public calls and checks the result on the skin's own
// controls. The fixture builds the panel from the layout, binds its controls, makes it a mouse
// panel and hides the key layout before a test body runs. The round-trip cases then show a
// KeyAssignment, compare the combo, tab page, modifier and key text, and build the assignment back
// from the panel. The remaining tests cover translated names, byte limits, item visibility, macro
// list edits and a layout that lacks the controls.
const wchar_t* const kLayout = KeySetPanelNames::LayoutFile;

class KeySetPanel : public ::testing::Test {
protected:
    void SetUp() override {
        // ASSERT_NE ends the setup when the layout yields no such control, so the calls below
        // never run on a null pointer.
        panel = skin.Panel<CKeySetControlUI>(KeySetPanelNames::Class);
        ASSERT_NE(panel, nullptr);
        panel->BindControls();
        panel->SetDeviceKind(KindMouse);
        panel->ShowKeySetLayout(false);
    }
    CComboUI* Combo(const wchar_t* name) { return skin.Find<CComboUI>(name, L"Combo"); }
    CDuiString EditText(const wchar_t* name) { return skin.Find(name)->GetText(); }

    paneltest::SkinPanel skin{kLayout};
    CKeySetControlUI* panel = nullptr;
};

// Adds a table row to the fixture, so each RoundTrip gets a newly built panel and no selection
// carries over from the row before.
class KeySetPanelRoundTrip : public KeySetPanel, public ::testing::WithParamInterface<RoundTrip> {};

TEST_P(KeySetPanelRoundTrip, ShowsAndBuildsBack) {
    const RoundTrip& c = GetParam();
    std::vector<CDuiString> macros;
    // The macro list has to be in place before the assignment is shown, because a macro can only
    // be selected among existing items. A count of 2 gives macro0 and macro1; a count of 0 fills
    // the combo with nothing.
    for (int i = 0; i < c.macros; ++i)
        macros.push_back(CDuiString(L"macro") + CDuiString(std::to_wstring(i)));
    panel->FillMacroCombo(macros);
    panel->SetKeyAssignment(KeyAssignment{c.value, c.def});

    CControlUI* layout = skin.Find(L"keyset_layout");
    // kHidden in the function column marks values for which the whole key layout must disappear;
    // the combo and tab page are not compared then.
    if (c.function == kHidden) {
        EXPECT_FALSE(layout->IsVisible());
    } else {
        EXPECT_TRUE(layout->IsVisible());
        // The combo position is turned into a function id first, while the tab page index is
        // compared with the id directly. Pages therefore have to stay in function id order,
        // whatever the order of the combo.
        EXPECT_EQ(panel->GetFunctionIdAt(panel->GetSelectedFunctionIndex()), c.function);
        EXPECT_EQ(skin.Find<CTabLayoutUI>(L"function_switch_tablayout", L"TabLayout")->GetCurSel(),
                  c.function);
    }
    if (c.modifier != kAny) {
        EXPECT_EQ(panel->GetSelectedModifier(), c.modifier);
    }
    // A null keyText skips the check, an empty one demands an empty edit, and anything else is a
    // text name looked up in the skin before comparing.
    if (c.keyText) {
        const CDuiString shown = *c.keyText ? paneltest::SkinPanel::Text(c.keyText) : CDuiString();
        EXPECT_EQ(EditText(L"keyset_keyboard_text_edit"), shown);
    }
    const KeyAssignment built = panel->BuildKeyAssignment();
    // The rebuilt value has its own column because it need not equal the one shown; the default
    // must come back exactly as it went in.
    EXPECT_TRUE(SameValue(built.Current, c.built));
    EXPECT_TRUE(SameValue(built.Default, c.def));
    // Showing a value never talks to the owner: every selection is silent.
    for (const std::wstring& note : skin.notes.Tagged())
        ADD_FAILURE() << std::string(note.begin(), note.end());
}

INSTANTIATE_TEST_SUITE_P(Skin, KeySetPanelRoundTrip, ::testing::ValuesIn(kRoundTrips), CaseName);

TEST_F(KeySetPanel, KeyNamesAreTranslatedThroughTheHiddenLabel) {
    // Usage 0x2C is shown as Space, and the modifier bit 0x04 in the first parameter reads back as
    // combo index 3.
    panel->SetKeyAssignment(KeyAssignment{K(0x20, 0x04, 0x2C), K(0x10, 1, 0)});
    EXPECT_EQ(EditText(L"keyset_keyboard_text_edit"), L"Space");
    EXPECT_EQ(panel->GetSelectedModifier(), 3);
    panel->SetKeyNameText(L"keyboard_key_LCtrl");
    // The hex escape stops at the space. A hex digit placed directly after 5DE6 would be read as
    // part of the character.
    EXPECT_EQ(EditText(L"keyset_keyboard_text_edit"), L"\x5DE6 Ctrl");
    panel->SetKeyNameText(L"");
    EXPECT_TRUE(EditText(L"keyset_keyboard_text_edit").IsEmpty());
}

TEST_F(KeySetPanel, FireIntervalOf300KeepsItsLowByte) {
    // The first parameter is the interval itself: 0x50 is shown as 80.
    panel->SetKeyAssignment(KeyAssignment{K(0x14, 0x50, 2), K(0x10, 1, 0)});
    EXPECT_EQ(EditText(L"keyset_mousefire_interval_edit"), L"80");
    skin.Find(L"keyset_mousefire_interval_edit")->SetText(L"300");
    // The interval is read from the edit when the value is built and has one byte to live in: 300
    // is 0x12C, so 0x2C (44) remains. The 2 in the second parameter is untouched.
    EXPECT_TRUE(SameValue(panel->BuildKeyAssignment().Current, K(0x14, 0x2C, 2)));
}

TEST_F(KeySetPanel, KeyboardHidesDpiAndGunFunctions) {
    panel->SetDeviceKind(KindKeyboard);
    // In DuiLib a child of a hidden container reports itself invisible, so the layout is shown
    // first; otherwise the macro item could not pass its visibility check.
    panel->ShowKeySetLayout(true);
    CComboUI* functions = Combo(L"keyset_function_combo");
    // Unsuitable functions stay in the combo as hidden items, which is why FindFunctionItem still
    // returns an index for them.
    EXPECT_FALSE(functions->GetItemAt(panel->FindFunctionItem(FuncDpi))->IsVisible());
    EXPECT_FALSE(functions->GetItemAt(panel->FindFunctionItem(FuncGunKey))->IsVisible());
    EXPECT_TRUE(functions->GetItemAt(panel->FindFunctionItem(FuncMacro))->IsVisible());
    panel->ShowMacroFunction(false);
    EXPECT_FALSE(functions->GetItemAt(panel->FindFunctionItem(FuncMacro))->IsVisible());
}

TEST_F(KeySetPanel, MacroItemsFollowTheMacroList) {
    panel->FillMacroCombo({L"a", L"b"});
    CComboUI* macros = Combo(L"keyset_macro_combo");
    EXPECT_EQ(macros->GetCount(), 2);
    EXPECT_EQ(macros->GetCurSel(), -1);
    panel->AddMacroItem(L"keyboard_key_A");  // a user's name that happens to be a key stays as typed
    EXPECT_EQ(macros->GetItemAt(2)->GetText(), L"keyboard_key_A");
    panel->RenameMacroItem(0, L"first");
    // An empty name and an index of -1 are both ignored, so item 1 is still b afterwards.
    panel->RenameMacroItem(1, L"");
    panel->RenameMacroItem(-1, L"x");
    EXPECT_EQ(macros->GetItemAt(0)->GetText(), L"first");
    EXPECT_EQ(macros->GetItemAt(1)->GetText(), L"b");
    panel->RemoveMacroItem(-1);
    // Removing index 1 drops b from the three items, and the item added last moves up from 2 to 1.
    panel->RemoveMacroItem(1);
    EXPECT_EQ(macros->GetCount(), 2);
    EXPECT_EQ(macros->GetItemAt(1)->GetText(), L"keyboard_key_A");
}

TEST_F(KeySetPanel, EditButtonsAndCycleLayout) {
    panel->EnableEditButtons(false);
    for (const wchar_t* name : {L"key_butt_keysave", L"key_butt_keycancel", L"key_butt_prosave"}) {
        EXPECT_FALSE(skin.Find(name)->IsEnabled()) << name;
    }
    // The default button is outside the group that EnableEditButtons switches.
    EXPECT_TRUE(skin.Find(L"key_butt_keydefalut")->IsEnabled());
    panel->ShowKeySetLayout(true);
    panel->SelectFunctionPage(FuncMacro);
    panel->ShowMacroCycleLayout(true);
    EXPECT_TRUE(skin.Find(L"keyset_macro_cycle_layout")->IsVisible());
}

TEST_F(KeySetPanel, DefaultAndCancelShowTheirValues) {
    panel->SetKeyAssignment(KeyAssignment{K(0x30, 0xE2, 0), K(0x10, 0x02, 0)});
    panel->ShowDefaultAssignment();
    EXPECT_EQ(panel->GetFunctionIdAt(panel->GetSelectedFunctionIndex()), FuncDefault);
    // Showing the default does not overwrite the current value, so the media key 0x30, 0xE2 can be
    // brought back.
    panel->ShowCurrentAssignment();
    EXPECT_EQ(panel->GetFunctionIdAt(panel->GetSelectedFunctionIndex()), FuncMedia);
    EXPECT_EQ(Combo(L"keyset_media_combo")->GetCurSel(), 7);
}

// Runs the panel on a layout holding one label, given as XML text instead of a file name. Calls
// that would touch the missing combos must do nothing.
TEST(KeySetPanelWithoutControls, DegradesWithoutCrashing) {
    paneltest::SkinPanel skin(L"<KeySetControl><Label name=\"text_test\"/></KeySetControl>");
    auto* panel = skin.Panel<CKeySetControlUI>(KeySetPanelNames::Class);
    ASSERT_NE(panel, nullptr);
    panel->BindControls();
    panel->SetDeviceKind(KindKeyboard);
    panel->FillMacroCombo({L"a"});
    panel->SetKeyAssignment(KeyAssignment{K(0x20, 0x01, 0x06), K(0x10, 1, 0)});
    panel->SelectModifier(2);
    // Without a modifier combo there is nowhere to store the 2, so the getter answers -1.
    EXPECT_EQ(panel->GetSelectedModifier(), -1);
    EXPECT_EQ(panel->GetSelectedFunctionIndex(), -1);
    // With no controls to read, the build returns the current value that was set.
    EXPECT_TRUE(SameValue(panel->BuildKeyAssignment().Current, K(0x20, 0x01, 0x06)));
}

}  // namespace
