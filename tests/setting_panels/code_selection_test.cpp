// What the panels select or remove from code reaches no handler, and a row hidden in the drop-down can still
// be the one a panel shows.
#include <gtest/gtest.h>

#include "FakeKeySetControls.h"
#include "KeyRoundTrips.h"
#include "PanelTestSupport.h"
#include "base/DeviceKind.h"
#include "common/NotifyRecorder.h"
#include "common/TempDir.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeyAssignmentEditor.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "profile/JsonFileHelper.h"

using namespace DuiLib;
using namespace keytest;

namespace {

// The panel comes from the real skin layout and is filled with three macros before a test starts.
class KeyPanel : public ::testing::Test {
protected:
    void SetUp() override {
        panel = skin.Panel<CKeySetControlUI>(L"KeySetControl");
        ASSERT_NE(panel, nullptr);
        // Binding comes first so that the device kind and the macro list reach controls the panel
        // has already looked up.
        panel->BindControls();
        panel->SetDeviceKind(KindMouse);
        panel->FillMacroCombo({L"m0", L"m1", L"m2"});
        // The recorder joins last, so nothing sent while the panel is being set up can end up in
        // it, and a test may treat any entry as the result of its own calls.
        skin.pm.AddNotifier(&rec);
    }
    CComboUI* Macros() { return skin.Find<CComboUI>(L"keyset_macro_combo", L"Combo"); }

    paneltest::SkinPanel skin{L"XML\\CustomControlXML\\KeySetControl.xml"};
    CKeySetControlUI* panel = nullptr;
    testsupport::NotifyRecorder rec;
};

TEST_F(KeyPanel, RemovingTheShownMacroSendsNothing) {
    // Type 0x70 with Param1 = 1 refers to macro row 1, so "m1" is the row shown.
    panel->SetKeyAssignment(KeyAssignment{K(0x70, 1, 2), K(0x10, 1, 0)});
    ASSERT_EQ(Macros()->GetCurSel(), 1);
    rec.clear();
    panel->RemoveMacroItem(1);
    // No key-assignment handler runs: the key is not rebound to another macro behind the user's back.
    EXPECT_TRUE(rec.empty()) << (rec.empty() ? std::wstring() : rec.Tagged().front());
    // Rows m0 and m2 remain. The selected index is still 1, but m2 has moved up into that place,
    // so the text changes although the index does not.
    EXPECT_EQ(Macros()->GetCount(), 2);
    EXPECT_EQ(Macros()->GetCurSel(), 1);
    EXPECT_EQ(Macros()->GetText(), L"m2");
}

// The row is hidden before the key is set and shown again afterwards, so the selection must have
// been made while the row was out of the list.
TEST_F(KeyPanel, MacroKeyShownWhileTheMacroRowIsHidden) {
    panel->ShowMacroFunction(false);
    const KeyInfo macro = K(0x70, 1, 2);
    panel->SetKeyAssignment(KeyAssignment{macro, K(0x10, 1, 0)});
    panel->ShowMacroFunction(true);
    EXPECT_EQ(panel->GetFunctionIdAt(panel->GetSelectedFunctionIndex()), FuncMacro);
    // Saving without an edit writes the key back as it was.
    EXPECT_TRUE(SameValue(panel->BuildKeyAssignment().Current, macro));
    EXPECT_TRUE(rec.empty());
}

// Checks the test double itself: other tests rely on it treating a selection from code and a pick
// by the user differently.
TEST(KeyEditorDouble, HiddenRowsAreSelectedFromCodeButNotOffered) {
    FakeKeySetControls controls;
    // The double starts with an empty macro list, so it needs rows before macro 1 can be selected.
    controls.counts[FakeKeySetControls::Idx(KeyCombo::Macro)] = 3;
    CKeyAssignmentEditor editor(controls);
    const int macroRow = editor.FindFunctionItem(FuncMacro);
    ASSERT_GE(macroRow, 0);
    controls.SetFunctionItemVisible(macroRow, false);
    editor.SetKeyAssignment(KeyAssignment{K(0x70, 1, 2), K(0x10, 1, 0)});
    EXPECT_EQ(controls.Sel(KeyCombo::Function), macroRow);
    EXPECT_FALSE(controls.Offered(KeyCombo::Function, macroRow));
    EXPECT_FALSE(controls.UserPick(KeyCombo::Function, macroRow));
    EXPECT_TRUE(SameValue(editor.BuildKeyAssignment().Current, K(0x70, 1, 2)));
}

// The recorder is attached before the modes are filled in, so the silence checked at the end
// covers filling the list, SelectMode and SetLightSettings alike. That check looks at the mode
// combo alone.
TEST(LightPanelModes, AModeHiddenInTheListIsShownWhenTheDeviceReportsIt) {
    paneltest::SkinPanel skin(L"XML\\CustomControlXML\\LightControl.xml");
    auto* panel = skin.Panel<CLightControlUI>(L"LightControl");
    ASSERT_NE(panel, nullptr);
    testsupport::NotifyRecorder rec;
    skin.pm.AddNotifier(&rec);
    panel->SetDeviceKind(KindMousePad);
    std::vector<CDuiString> names;
    for (int i = 0; i < 9; ++i) names.push_back(CDuiString(L"mode") + CDuiString(std::to_wstring(i)));
    std::vector<int> visible(9, 1);
    visible[4] = 0;
    panel->InitModes(names, visible, 4, 4);
    // Starts from another mode, so that finding mode 4 selected later proves SetLightSettings
    // moved the selection.
    panel->SelectMode(3);
    LightSettings s{};
    s.Mode = 4;
    panel->SetLightSettings(s);
    EXPECT_EQ(panel->GetSelectedMode(), 4);
    EXPECT_EQ(skin.Find(L"light_combo_modeSelect")->GetText(), L"mode4");
    // The row stays hidden in the list even while it is the selected one.
    EXPECT_FALSE(skin.Find<CComboUI>(L"light_combo_modeSelect", L"Combo")->GetItemAt(4)->IsVisible());
    EXPECT_TRUE(rec.Of(L"light_combo_modeSelect").empty());
}

// The profile bar wants its owner to load the profile now shown after a delete: it reports that pick
// itself, now that removing the combo's row is silent.
TEST(ProfileDelete, ReportsTheNeighbourOnceWhicheverRowGoes) {
    // Each pass uses a new panel and a new temporary folder, so profiles deleted in one pass can't
    // affect the next. The first, middle and last of three rows are deleted in turn.
    for (int deleted = 0; deleted < 3; ++deleted) {
        SCOPED_TRACE(deleted);
        paneltest::SkinPanel skin(L"XML\\CustomControlXML\\DeviceProfile.xml");
        auto* panel = skin.Panel<CDeviceProfileUI>(L"DeviceProfile");
        ASSERT_NE(panel, nullptr);
        testsupport::TempDir dir;
        const std::wstring templatePath = dir.File(L"template.Json");
        // New profiles need a template file to exist; an empty JSON object is enough for this
        // test.
        CJsonFileHelper().SaveJsonFile(templatePath.c_str(), Json::Value(Json::objectValue));
        panel->SetDeviceKind(KindMouse);
        panel->SetProfilePaths((dir.Path() + L"\\").c_str(), templatePath.c_str());
        panel->InitProfileList();
        panel->NewProfile();
        panel->NewProfile();
        panel->SelectProfile(deleted, false);
        testsupport::NotifyRecorder rec;
        skin.pm.AddNotifier(&rec);
        panel->DeleteProfile();
        // The row above takes over, except that deleting row 0 leaves the selection at 0: deleting
        // 0, 1 or 2 shows 0, 0 or 1.
        const int shown = deleted == 0 ? 0 : deleted - 1;
        // An assertion that stops the test, because the next checks index the first note.
        ASSERT_EQ(rec.notes.size(), 1u);
        EXPECT_EQ(rec.Tagged()[0], L"device_profile_combo:itemselect");
        EXPECT_EQ(rec.notes[0].wParam, static_cast<WPARAM>(shown));
        EXPECT_EQ(panel->GetSelectedProfileIndex(), shown);
    }
}

}  // namespace
