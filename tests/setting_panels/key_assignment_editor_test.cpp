// Key values shown in the key editor's controls and built back from them.
#include <gtest/gtest.h>

#include <functional>

#include "FakeKeySetControls.h"
#include "KeyRoundTrips.h"
#include "panels/KeyAssignmentEditor.h"

namespace {

using namespace keytest;

class KeyAssignmentRoundTrip : public ::testing::TestWithParam<RoundTrip> {};

// Loads a row's value, checks the controls, then builds at once without touching them. A
// difference between loaded and built value therefore comes from what the controls can't express.
TEST_P(KeyAssignmentRoundTrip, ShowsAndBuildsBack) {
    const RoundTrip& c = GetParam();
    FakeKeySetControls controls;
    // Set before the key is shown, because a macro index can be selected only if the combo already
    // has that row.
    controls.counts[FakeKeySetControls::Idx(KeyCombo::Macro)] = c.macros;
    CKeyAssignmentEditor editor(controls);
    // The current value comes first and the default second; swapping them would still compile.
    editor.SetKeyAssignment(KeyAssignment{c.value, c.def});

    if (c.function == kHidden) {
        EXPECT_FALSE(controls.editorVisible);
    } else {
        EXPECT_TRUE(controls.editorVisible);
        EXPECT_EQ(editor.GetFunctionIdAt(editor.GetSelectedFunctionIndex()), c.function);
        // Swing shares the wheel page, so a row that expects FuncSwing would still expect the
        // FuncWheel page.
        EXPECT_EQ(controls.page, c.function == FuncSwing ? FuncWheel : c.function);
    }
    if (c.modifier != kAny) {
        EXPECT_EQ(controls.SelectedModifier(), c.modifier);
    }
    if (c.keyText) {
        // The double's Translate puts "T:" in front of the key, so "T:keyboard_key_C" shows that
        // the text went through translation. An empty key must leave the box empty, without the
        // prefix.
        const std::wstring shown = *c.keyText ? std::wstring(L"T:") + c.keyText : std::wstring();
        EXPECT_EQ(controls.Edit(KeyEdit::KeyboardText), shown);
    }

    const KeyAssignment built = editor.BuildKeyAssignment();
    EXPECT_TRUE(SameValue(built.Current, c.built));
    EXPECT_TRUE(SameValue(built.Default, c.def));
    // Building also updates the editor's own current value, not just the returned copy.
    EXPECT_TRUE(SameValue(editor.Current(), c.built));
}

INSTANTIATE_TEST_SUITE_P(Table, KeyAssignmentRoundTrip, ::testing::ValuesIn(kRoundTrips), CaseName);

// With two macros, index 5 has no row: no macro is selected and the cycle layout stays hidden, yet
// the play mode and the repeat count 9 are still filled in. Index 1 has a row, so the second call
// shows the cycle layout.
TEST(KeyAssignmentEditor, MacroControlsOfACycleBeyondTheList) {
    FakeKeySetControls controls;
    controls.counts[FakeKeySetControls::Idx(KeyCombo::Macro)] = 2;
    CKeyAssignmentEditor editor(controls);
    editor.SetKeyAssignment(KeyAssignment{K(0x71, 5, 9), K(0x10, 1, 0)});
    EXPECT_EQ(controls.Sel(KeyCombo::Macro), -1);
    EXPECT_FALSE(controls.cycleVisible);
    EXPECT_EQ(controls.Sel(KeyCombo::MacroOver), 4);
    EXPECT_EQ(controls.Edit(KeyEdit::MacroCycle), L"9");

    editor.SetKeyAssignment(KeyAssignment{K(0x71, 1, 9), K(0x10, 1, 0)});
    EXPECT_EQ(controls.Sel(KeyCombo::Macro), 1);
    EXPECT_TRUE(controls.cycleVisible);
}

// The first value selects media row 6. The second matches no row, and the combo keeps row 6
// instead of being cleared.
TEST(KeyAssignmentEditor, TableSearchWithoutMatchKeepsTheCombo) {
    FakeKeySetControls controls;
    CKeyAssignmentEditor editor(controls);
    editor.SetKeyAssignment(KeyAssignment{K(0x30, 0xE9, 0x00), K(0x10, 1, 0)});
    EXPECT_EQ(controls.Sel(KeyCombo::Media), 6);
    editor.SetKeyAssignment(KeyAssignment{K(0x30, 0x99, 0x09), K(0x10, 1, 0)});
    EXPECT_EQ(controls.Sel(KeyCombo::Media), 6);
}

// start is loaded first, edit then changes the controls as a user or the panel would, and built is
// what must come out.
struct EditCase {
    const char* name;
    KeyInfo start;
    std::function<void(FakeKeySetControls&, CKeyAssignmentEditor&)> edit;
    KeyInfo built;
};

// If the id has no row, FindFunctionItem gives -1 and the double clears the selection, so a wrong
// id shows up as an unchanged key.
void PickFunction(FakeKeySetControls& c, CKeyAssignmentEditor& e, int id) {
    c.SelectComboItem(KeyCombo::Function, e.FindFunctionItem(id));
}

TEST(KeyAssignmentEditor, BuildsFromEditedControls) {
    const KeyInfo def = K(0x10, 1, 0, 7);
    const EditCase cases[] = {
        {"fire 300", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             PickFunction(c, e, FuncFire);
             // The interval is stored in one byte: 300 is 0x12C, and 0x2C remains.
             c.Edit(KeyEdit::FireInterval) = L"300";
             c.Edit(KeyEdit::FireNum) = L"3";
         },
         K(0x14, 0x2C, 0x03)},
        {"fire, text not numeric", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             PickFunction(c, e, FuncFire);
             // Text without leading digits and empty text both count as 0, so both parameters come
             // out as 0.
             c.Edit(KeyEdit::FireInterval) = L"abc";
             c.Edit(KeyEdit::FireNum) = L"";
         },
         K(0x14, 0, 0)},
        {"empty key text", K(0x20, 0x01, 0x06),
         [](FakeKeySetControls& c, CKeyAssignmentEditor&) { c.Edit(KeyEdit::KeyboardText).clear(); },
         K(0x20, 0x01, 0x00)},
        {"captured key, no modifier", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             PickFunction(c, e, FuncKeyboard);
             // Clears the modifier option, so the result has no modifier bits. The key code comes
             // from the assignment set next, and the name text must not be empty, because an empty
             // box drops the code, as the case before shows.
             e.SelectModifier(-1);
             e.SetCurrentAssignment(K(0x20, 0, 0x04));
             e.SetKeyNameText(L"keyboard_key_A");
         },
         K(0x20, 0, 0x04)},
        {"Alt option", K(0x20, 0, 0x04),
         [](FakeKeySetControls&, CKeyAssignmentEditor& e) { e.SelectModifier(3); }, K(0x20, 0x04, 0x04)},
        {"swing left", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             PickFunction(c, e, FuncSwing);
             // Param1 packs two values: the delay 3 fills the upper four bits and the speed 18
             // (0x12) gives the low digit 2, which makes 0x32. In Param2 the count 5 is joined by
             // 0x80 for the left direction, which makes 0x85.
             c.Edit(KeyEdit::SwingDelay) = L"3";
             c.Edit(KeyEdit::SwingSpeed) = L"18";
             c.Edit(KeyEdit::SwingNum) = L"5";
             c.SelectComboItem(KeyCombo::MouseSwing, 1);
         },
         K(0x11, 0x32, 0x85)},
        {"swing right", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             PickFunction(c, e, FuncSwing);
             // The count has seven bits because the top one holds the direction: 200 is 0xC8, and
             // without the top bit it is 0x48.
             c.Edit(KeyEdit::SwingNum) = L"200";
             c.SelectComboItem(KeyCombo::MouseSwing, 0);
         },
         K(0x11, 0x00, 0x48)},
        {"swing without direction keeps Param2", K(0x10, 2, 0x33),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) { PickFunction(c, e, FuncSwing); },
         K(0x11, 0x00, 0x33)},
        {"macro, none selected", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             // The list has macros but none is selected, so the loaded key is kept as it was, type
             // included.
             c.counts[FakeKeySetControls::Idx(KeyCombo::Macro)] = 2;
             PickFunction(c, e, FuncMacro);
         },
         K(0x10, 2, 0)},
        {"macro, no play mode", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             c.counts[FakeKeySetControls::Idx(KeyCombo::Macro)] = 2;
             PickFunction(c, e, FuncMacro);
             c.SelectComboItem(KeyCombo::Macro, 1);
             // A play mode of -1 is stored as the byte 0xFF; the macro itself is still assigned.
             c.SelectComboItem(KeyCombo::MacroOver, -1);
         },
         K(0x70, 1, 0xFF)},
        {"macro repeat 300", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             c.counts[FakeKeySetControls::Idx(KeyCombo::Macro)] = 2;
             PickFunction(c, e, FuncMacro);
             c.SelectComboItem(KeyCombo::Macro, 0);
             // Row 4 is the mode with a repeat count, which changes the type from 0x70 to 0x71 and
             // takes Param2 from the edit box. 300 is again cut to 0x2C.
             c.SelectComboItem(KeyCombo::MacroOver, 4);
             c.Edit(KeyEdit::MacroCycle) = L"300";
         },
         K(0x71, 0, 0x2C)},
        {"media row picked", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             PickFunction(c, e, FuncMedia);
             // The double has 18 media rows, so 17 is the last one and the end of the table gets
             // tested.
             c.SelectComboItem(KeyCombo::Media, 17);
         },
         K(0x30, 0x8A, 0x01)},
        {"media without row keeps the value", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             PickFunction(c, e, FuncMedia);
             // Changing the function alone is not enough: without a selected row the old value
             // stays, even though it isn't a media key.
             c.SelectComboItem(KeyCombo::Media, -1);
         },
         K(0x10, 2, 0)},
        {"gun without row keeps the value", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             PickFunction(c, e, FuncGunKey);
             c.SelectComboItem(KeyCombo::GunKey, -1);
         },
         K(0x10, 2, 0)},
        {"ctrl shortcut", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor& e) {
             PickFunction(c, e, FuncComboKey);
             // A shortcut row is stored as an ordinary keyboard key, here the same value as the
             // "Ctrl+C" row of the round-trip table.
             c.SelectComboItem(KeyCombo::ComboKey, 4);
         },
         K(0x20, 0x01, 0x06)},
        {"no function selected", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor&) { c.SelectComboItem(KeyCombo::Function, -1); },
         K(0x10, 2, 0)},
        {"unknown function id", K(0x10, 2, 0),
         [](FakeKeySetControls& c, CKeyAssignmentEditor&) {
             // The double's rows carry the ids 0 to 11, so 12 is one the editor doesn't know. It
             // falls back to the default, unlike the case with no function selected, which keeps
             // the current value.
             c.functionData[5] = L"12";
             c.SelectComboItem(KeyCombo::Function, 5);
         },
         def},
    };
    for (const EditCase& c : cases) {
        SCOPED_TRACE(c.name);
        // New controls for each case, since the edits change row counts and row data that would
        // otherwise leak into the next one.
        FakeKeySetControls controls;
        CKeyAssignmentEditor editor(controls);
        editor.SetKeyAssignment(KeyAssignment{c.start, def});
        c.edit(controls, editor);
        const KeyAssignment built = editor.BuildKeyAssignment();
        EXPECT_TRUE(SameValue(built.Current, c.built));
        EXPECT_TRUE(SameValue(built.Default, def));
    }
}

TEST(KeyAssignmentEditor, DefaultFunctionCopiesAllSixBytesKeepingNothingElse) {
    FakeKeySetControls controls;
    CKeyAssignmentEditor editor(controls);
    const KeyInfo def{0x1234, 0x10, 0x01, 0, 0};
    editor.SetKeyAssignment(KeyAssignment{KeyInfo{0x55, 0x20, 0, 0x04, 0}, def});
    PickFunction(controls, editor, FuncDefault);
    const KeyAssignment built = editor.BuildKeyAssignment();
    // The two keys start with different ids, 0x55 and 0x1234, so this shows that the id is copied
    // from the default along with the value.
    EXPECT_EQ(built.Current.Id, 0x1234);
    EXPECT_TRUE(SameValue(built.Current, def));
}

TEST(KeyAssignmentEditor, ModifierOptionsAndFunctionItems) {
    FakeKeySetControls controls;
    controls.modifierExists[2] = false;
    CKeyAssignmentEditor editor(controls);
    editor.SelectModifier(3);
    EXPECT_EQ(editor.GetSelectedModifier(), 3);
    // Option 3 is selected at this point, so a result of -1 proves that the old choice is cleared
    // even when the new one can't be made.
    editor.SelectModifier(2);  // that option is missing: none stays selected
    EXPECT_EQ(editor.GetSelectedModifier(), -1);
    editor.SelectModifier(-1);
    EXPECT_EQ(editor.GetSelectedModifier(), -1);

    // A row without data must not count as id 0, although DecimalValue reads empty text as 0. The
    // search for that row's function then finds nothing, while later rows keep their positions.
    controls.functionData[3] = L"";
    EXPECT_EQ(editor.GetFunctionIdAt(3), -1);
    EXPECT_EQ(editor.FindFunctionItem(FuncWheel), -1);
    EXPECT_EQ(editor.FindFunctionItem(FuncComboKey), 11);
    EXPECT_EQ(editor.GetFunctionIdAt(-1), -1);
}

// Reading stops at the first character that isn't a digit, so "12ab" gives 12. Numbers too large
// for an int stop at its limits instead of wrapping around. The lowest value is written as a
// subtraction because 2147483648 itself doesn't fit in an int.
TEST(DecimalValue, ReadsLeadingDigits) {
    const struct {
        const wchar_t* text;
        int value;
    } cases[] = {
        {L"", 0},
        {L"abc", 0},
        {L"300", 300},
        {L"12ab", 12},
        {L"-5", -5},
        {L"99999999999", 2147483647},
        {L"-99999999999", -2147483647 - 1},
    };
    for (const auto& c : cases) EXPECT_EQ(DecimalValue(c.text), c.value) << c.text;
}

}  // namespace
