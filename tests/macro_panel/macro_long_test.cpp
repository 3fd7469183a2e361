// A macro file longer than the rows the editor holds: its first rows are shown, and nothing the panel
// offers changes, records into or saves it, so the file stays as it is. Any other macro is edited as before.
#include <gtest/gtest.h>

#include <string>

#include "MacroPanelSupport.h"

using namespace DuiLib;
using namespace macrotest;

namespace {

// The controls that change or save the shown steps.
constexpr const wchar_t* kEditControls[] = {MacroPanelNames::ActionLayout, MacroPanelNames::MoveLayout,
                                            MacroPanelNames::SaveButton, MacroPanelNames::CancelButton,
                                            MacroPanelNames::RecordButton};
// The controls that work on the macro as a whole.
constexpr const wchar_t* kWholeMacroControls[] = {
    MacroPanelNames::ExportButton, MacroPanelNames::DeleteButton, MacroPanelNames::RenameButton};

class LongMacro : public MacroPanelTest {
protected:
    // Macro "long" (g0) with `steps` steps, as another program could have written it, and "short" (g1).
    void WriteLong(int steps) {
        WriteMacros({L"long", L"short"}, 2);
        std::string text = "{\"Events\":[";
        for (int i = 0; i < steps; ++i)
            text += std::string(i ? "," : "") + "{\"Type\":10,\"Button\":4,\"Action\":\"" +
                    (i % 2 ? "up" : "down") + "\",\"Delay\":\"" + std::to_string(i % 1000) + "\"}";
        text += "],\"Guid\":\"g0\",\"MacroName\":\"long\",\"Version\":64}";
        testsupport::WriteBytes(Files().MacroFilePath(L"g0"), text);
        bytes = text;
    }
    std::string OnDisk() { return testsupport::ReadBytes(Files().MacroFilePath(L"g0")); }
    bool Enabled(const wchar_t* name) { return Find(name) && Find(name)->IsEnabled(); }

    std::string bytes;
};

TEST_F(LongMacro, OnlyTheFirstRowsAreShownAndNothingCanChangeThem) {
    WriteLong(MAX_MACRO_ROWS + 1);
    Open(0);
    ASSERT_EQ(Actions()->GetCount(), MAX_MACRO_ROWS);
    EXPECT_FALSE(panel->IsMacroEditable());
    EXPECT_EQ(Delay(MAX_MACRO_ROWS - 1), std::to_wstring((MAX_MACRO_ROWS - 1) % 1000));
    for (const wchar_t* name : kEditControls) EXPECT_FALSE(Enabled(name)) << Utf8(name);
    for (const wchar_t* name : kWholeMacroControls) EXPECT_TRUE(Enabled(name)) << Utf8(name);
    // Locked rows: not selectable nor opened, and their delays take no typing.
    EXPECT_FALSE(Actions()->GetItemAt(0)->IsEnabled());
    EXPECT_FALSE(RowChild(0, 2)->IsEnabled());

    // Whatever still reaches the panel (a typed delay saved when its edit loses focus, a menu command)
    // changes neither the rows nor the file.
    RowChild(3, 2)->SetText(L"7");
    Actions()->GetItemAt(3)->SetEnabled(true);
    ASSERT_TRUE(Actions()->SelectItem(3, false, false));
    const struct {
        const char* name;
        void (CMacroControlUI::*step)();
    } steps[] = {
        {"SaveMacro", &CMacroControlUI::SaveMacro},
        {"MoveActionToTop", &CMacroControlUI::MoveActionToTop},
        {"MoveActionUp", &CMacroControlUI::MoveActionUp},
        {"MoveActionDown", &CMacroControlUI::MoveActionDown},
        {"MoveActionToBottom", &CMacroControlUI::MoveActionToBottom},
        {"DeleteSelectedAction", &CMacroControlUI::DeleteSelectedAction},
        {"ClearActions", &CMacroControlUI::ClearActions},
        {"InsertLeftDown", &CMacroControlUI::InsertLeftDown},
        {"InsertBackUp", &CMacroControlUI::InsertBackUp},
    };
    for (const auto& s : steps) {
        SCOPED_TRACE(s.name);
        (panel->*s.step)();
        panel->SaveMacro();
        EXPECT_EQ(Actions()->GetCount(), MAX_MACRO_ROWS);
        EXPECT_EQ(Step(3)["Delay"].asString(), "3");
        EXPECT_TRUE(OnDisk() == bytes);
    }
    panel->InsertMoveX(true);
    panel->StartRecording(DELAY_IGNORE_TIME, 0);
    const KBDLLHOOKSTRUCT b = Key(0x30);
    panel->AppendKeyEvent(WM_KEYDOWN, &b);
    panel->ReplaceKeyEvent(WM_KEYDOWN, &b);
    panel->StopRecording();
    panel->SaveMacro();
    EXPECT_EQ(Actions()->GetCount(), MAX_MACRO_ROWS);
    EXPECT_EQ(Step(3)["Button"].asInt(), 4);
    EXPECT_TRUE(OnDisk() == bytes);
}

// The list is the file's: its row and "macro.config" stay as they were.
TEST_F(LongMacro, ItsListRowAndListFileStay) {
    WriteLong(MAX_MACRO_ROWS + 1);
    const std::string list = testsupport::ReadBytes(Files().ListPath());
    Open(0);
    panel->SaveMacro();
    EXPECT_EQ(Shown(), (std::vector<std::wstring>{L"long", L"short"}));
    EXPECT_TRUE(testsupport::ReadBytes(Files().ListPath()) == list);
    EXPECT_EQ(Macros()->GetItemAt(0)->GetUserData(), L"g0");
}

// Every other macro, before and after the long one, is shown and saved as always.
TEST_F(LongMacro, TheNextMacroIsEditedAndSavedAgain) {
    WriteLong(MAX_MACRO_ROWS + 1);
    Open(0);
    Macros()->SelectItem(1, false, false);
    panel->LoadSelectedMacro();
    EXPECT_TRUE(panel->IsMacroEditable());
    for (const wchar_t* name : kEditControls) EXPECT_TRUE(Enabled(name)) << Utf8(name);
    ASSERT_EQ(Actions()->GetCount(), 2);
    EXPECT_TRUE(Actions()->GetItemAt(0)->IsEnabled());
    panel->InsertLeftDown();
    panel->SaveMacro();
    EXPECT_EQ(SavedEvents(L"g1").size(), 3u);
}

// At the limit the file is all shown, so it stays a macro like any other.
TEST_F(LongMacro, AMacroOfExactlyTheLimitIsEditable) {
    WriteLong(MAX_MACRO_ROWS);
    Open(0);
    ASSERT_EQ(Actions()->GetCount(), MAX_MACRO_ROWS);
    EXPECT_TRUE(panel->IsMacroEditable());
    for (const wchar_t* name : kEditControls) EXPECT_TRUE(Enabled(name)) << Utf8(name);
    Actions()->SelectItem(0, false, false);
    panel->DeleteSelectedAction();
    panel->SaveMacro();
    EXPECT_EQ(SavedEvents(L"g0").size(), static_cast<Json::ArrayIndex>(MAX_MACRO_ROWS - 1));
}

// Deleting it shows the next macro, with nothing of the long one's locking left behind.
TEST_F(LongMacro, DeletingItLeavesTheNextMacroEditable) {
    WriteLong(MAX_MACRO_ROWS + 1);
    Open(0);
    EXPECT_EQ(panel->DeleteSelectedMacro(), 0);
    EXPECT_TRUE(panel->IsMacroEditable());
    EXPECT_TRUE(Enabled(MacroPanelNames::SaveButton));
    EXPECT_FALSE(testsupport::ReadBytes(Files().MacroFilePath(L"g1")).empty());
}

}  // namespace
