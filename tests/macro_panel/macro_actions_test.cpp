// The steps of one macro: how rows look, moving and inserting them, and what a save writes.
#include <gtest/gtest.h>

#include "MacroPanelSupport.h"

using namespace DuiLib;
using namespace macrotest;

namespace {

using MacroActions = MacroPanelTest;

// A macro "a" (guid g0) whose steps are A down 0, B up 10, C down 20, ...
class ThreeSteps : public MacroPanelTest {
protected:
    // The count check stops a test whose steps did not load, before it indexes rows that are not
    // there.
    void SetUp() override {
        MacroPanelTest::SetUp();
        WriteMacros({L"a"}, 3);
        Open(0);
        ASSERT_EQ(Actions()->GetCount(), 3);
    }
};

// A row holds its step twice, as JSON in its user data and as visible text; both must come from
// the file.
TEST_F(ThreeSteps, RowsShowTheirStepsFromTheFile) {
    EXPECT_EQ(Steps(), (std::vector<std::string>{"10/4/down/0", "10/5/up/10", "10/6/down/20"}));
    EXPECT_EQ(Delay(2), L"20");
    EXPECT_EQ(NameKey(0), L"A");
    EXPECT_EQ(Actions()->GetItemAt(0)->GetName(), MacroPanelNames::ActionRow);
    EXPECT_EQ(RowChild(0, 2)->GetName(), MacroPanelNames::DelayEdit);
}

// Key and button steps show down or up in the action label, while move steps show their distance
// there and take the direction into the name. A known type with an unknown button, or an unknown
// type, keeps its action label but gets no name; type 2 shows neither.
TEST_F(MacroActions, EachKindOfStepGetsItsNameAndStyle) {
    const struct {
        const char* event;
        const wchar_t* name;    // the translated name label
        const wchar_t* action;  // the translated action label
    } cases[] = {
        {"{\"Type\":10,\"Button\":4,\"Action\":\"down\"}", L"A", L"\x6309\x4E0B"},
        {"{\"Type\":9,\"Button\":2,\"Action\":\"up\"}", L"\x5DE6 Shift", L"\x677E\x5F00"},
        {"{\"Type\":1,\"Button\":8,\"Action\":\"down\"}", L"\x540E\x9000\x952E", L"\x6309\x4E0B"},
        {"{\"Type\":1,\"Button\":16,\"Action\":\"up\"}", L"\x524D\x8FDB\x952E", L"\x677E\x5F00"},
        {"{\"Type\":4,\"Button\":44,\"Action\":\"down\"}", L"\x9F20\x6807\x5DE6\x79FB", L"44"},
        {"{\"Type\":5,\"Button\":3,\"Action\":\"up\"}", L"\x9F20\x6807\x4E0B\x79FB", L"3"},
        {"{\"Type\":2,\"Button\":3,\"Action\":\"up\"}", L"", L""},
        {"{\"Type\":10,\"Button\":255,\"Action\":\"up\"}", L"", L"\x677E\x5F00"},
        {"{\"Type\":77,\"Button\":1,\"Action\":\"down\"}", L"", L"\x6309\x4E0B"},
    };
    WriteMacros({L"a"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        // Replaces the empty macro file written above; the list entry stays, so opening macro 0
        // again shows the new event.
        testsupport::WriteBytes(Files().MacroFilePath(L"g0"), std::string("{\"Events\":[") + c.event + "]}");
        Open(0);
        ASSERT_EQ(Actions()->GetCount(), 1);
        EXPECT_EQ(RowChild(0, 0)->GetText(), c.name);
        EXPECT_EQ(RowChild(0, 1)->GetText(), c.action);
    }
}

// The limit of 65535 is applied both when a stored delay is shown and when a typed one is saved.
// Beyond it the device's 16-bit delay field could not hold the value.
TEST_F(MacroActions, StoredDelaysShowCappedAndEmptyEditsSaveAsZero) {
    WriteMacros({L"a"});
    testsupport::WriteBytes(Files().MacroFilePath(L"g0"),
                            "{\"Events\":[{\"Type\":10,\"Button\":4,\"Action\":\"down\",\"Delay\":\"70000\"},"
                            "{\"Type\":10,\"Button\":4,\"Action\":\"up\",\"Delay\":12},"
                            "{\"Type\":10,\"Button\":5,\"Action\":\"down\",\"Delay\":\"1\"}]}");
    Open(0);
    EXPECT_EQ(Delay(0), L"65535");
    EXPECT_EQ(Delay(1), L"12");
    RowChild(1, 2)->SetText(L"");
    RowChild(2, 2)->SetText(L"999999");
    // Saving also corrects the edits, so the rows show afterwards what the file holds.
    panel->SaveMacro();
    EXPECT_EQ(Delay(1), L"0");
    EXPECT_EQ(Delay(2), L"65535");
    const Json::Value saved = SavedEvents(L"g0");
    ASSERT_EQ(saved.size(), 3u);
    // Row 0 was never edited, yet its stored 70000 is written back as the capped value. Row 1 had
    // an integer delay and is now text, the form that saving uses.
    EXPECT_EQ(saved[0]["Delay"], "65535");
    EXPECT_EQ(saved[1]["Delay"], "0");
    EXPECT_EQ(saved[2]["Delay"], "65535");
}

TEST_F(ThreeSteps, SaveWritesRowsInOrderWithTheirTypedDelays) {
    RowChild(1, 2)->SetText(L"250");
    panel->SaveMacro();
    const Json::Value document = CJsonFileHelper().LoadJsonFile(Files().MacroFilePath(L"g0").c_str());
    EXPECT_EQ(document["MacroName"], "a");
    EXPECT_EQ(document["Guid"], "g0");
    EXPECT_EQ(document["Version"], 64);
    EXPECT_EQ(document["Events"][1]["Delay"], "250");
    // The save also updates the row's own step, so a later move or rebuild of the row does not
    // bring back the old delay.
    EXPECT_EQ(Step(1)["Delay"], "250");
    // Saved again, the file stays the same.
    const std::string first = testsupport::ReadBytes(Files().MacroFilePath(L"g0"));
    // Writing must not depend on anything that changes between saves, such as a time or the member
    // order.
    panel->SaveMacro();
    EXPECT_EQ(testsupport::ReadBytes(Files().MacroFilePath(L"g0")), first);
}

// Two kinds of bad row are treated differently: text that is no JSON loses only that row, while
// empty user data ends the list there.
TEST_F(ThreeSteps, SaveSkipsARowThatIsNoStepAndStopsAtAnEmptyOne) {
    Actions()->GetItemAt(0)->SetUserData(L"not json");
    panel->SaveMacro();
    EXPECT_EQ(SavedEvents(L"g0").size(), 2u);
    // Row 0 is still skipped, and the loop now ends at row 1. Row 2 is a valid step but is not
    // reached, so the file ends up with no events.
    Actions()->GetItemAt(1)->SetUserData(L"");
    panel->SaveMacro();
    EXPECT_EQ(SavedEvents(L"g0").size(), 0u);
}

// The typed 777 was not saved, so reverting brings back the file's delay of 0.
TEST_F(ThreeSteps, RevertDropsTypedDelays) {
    RowChild(0, 2)->SetText(L"777");
    panel->RevertMacro();
    EXPECT_EQ(Delay(0), L"0");
}

// Moves at an edge, or with nothing selected, change nothing and keep the selection. Otherwise the
// selection follows the moved row, and the rows it passes keep their order: moving row 2 to the
// top gives 2, 0, 1.
TEST_F(ThreeSteps, MovesFollowTheirRules) {
    const struct {
        const char* name;
        int selected;
        void (CMacroControlUI::*move)();
        std::vector<int> order;  // former rows by new index
        int selectedAfter;
    } cases[] = {
        {"up from 0", 0, &CMacroControlUI::MoveActionUp, {0, 1, 2}, 0},
        {"down from last", 2, &CMacroControlUI::MoveActionDown, {0, 1, 2}, 2},
        {"top from 0", 0, &CMacroControlUI::MoveActionToTop, {0, 1, 2}, 0},
        {"bottom from last", 2, &CMacroControlUI::MoveActionToBottom, {0, 1, 2}, 2},
        {"up from 2", 2, &CMacroControlUI::MoveActionUp, {0, 2, 1}, 1},
        {"down from 0", 0, &CMacroControlUI::MoveActionDown, {1, 0, 2}, 1},
        {"top from 2", 2, &CMacroControlUI::MoveActionToTop, {2, 0, 1}, 0},
        {"bottom from 1", 1, &CMacroControlUI::MoveActionToBottom, {0, 2, 1}, 2},
        {"nothing selected", -1, &CMacroControlUI::MoveActionDown, {0, 1, 2}, -1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Reloads the saved order, as moves change only the shown list. The expected order is
        // worked out from this fresh state, so no case depends on the one before it.
        panel->LoadSelectedMacro();
        const std::vector<std::string> before = Steps();
        // Selected without an event, so only the move itself can change the rows. Index -1 leaves
        // nothing selected.
        Actions()->SelectItem(c.selected, false, false);
        (panel->*c.move)();
        std::vector<std::string> expected;
        for (int row : c.order) expected.push_back(before[static_cast<size_t>(row)]);
        EXPECT_EQ(Steps(), expected);
        EXPECT_EQ(Actions()->GetCurSel(), c.selectedAfter);
    }
}

// A move shows the row from its stored step, so a delay that was typed but not saved is lost: 999
// goes back to 10.
TEST_F(ThreeSteps, AMovedRowShowsItsStoredDelay) {
    RowChild(1, 2)->SetText(L"999");
    Actions()->SelectItem(1, false, false);
    panel->MoveActionUp();
    EXPECT_EQ(Delay(0), L"10");
}

TEST_F(ThreeSteps, DeleteAndClear) {
    // Opening a macro selects no step, so this first delete has nothing to remove and must leave
    // all three rows.
    panel->DeleteSelectedAction();
    EXPECT_EQ(Actions()->GetCount(), 3);
    Actions()->SelectItem(1, false, false);
    panel->DeleteSelectedAction();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"10/4/down/0", "10/6/down/20"}));
    panel->ClearActions();
    EXPECT_EQ(Actions()->GetCount(), 0);
    // The selection must not keep pointing at a row that is gone, as inserts use it to find their
    // place.
    EXPECT_EQ(Actions()->GetCurSel(), -1);
}

// The place of an insert is the selected index plus 1. With nothing selected it is index 0 in an
// empty list and index 1 otherwise.
TEST_F(MacroActions, ButtonInsertsGoAfterTheSelection) {
    WriteMacros({L"a"});
    Open(0);
    // Into an empty list: at 0, and nothing stays selected.
    panel->InsertLeftDown();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"1/1/down/50"}));
    EXPECT_EQ(Actions()->GetCurSel(), -1);
    // With one row and no selection, this goes to index 1 and becomes selected. The next insert
    // follows it at index 2, which keeps the clicks in the order they were made.
    panel->InsertLeftUp();
    panel->InsertRightDown();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"1/1/down/50", "1/1/up/50", "1/2/down/50"}));
    EXPECT_EQ(Actions()->GetCurSel(), 2);
    // Without a selection in a list of 3: at 1.
    Actions()->UnSelectAllItems();
    panel->InsertBackUp();
    // The new step takes index 1 and pushes the two rows behind it down, so the list now has four
    // rows and its last index is 3.
    EXPECT_EQ(Steps()[1], "1/8/up/50");
    EXPECT_EQ(Actions()->GetCurSel(), 1);
    // With the last row selected: at the end.
    Actions()->SelectItem(3, false, false);
    panel->InsertMiddleUp();
    EXPECT_EQ(Steps()[4], "1/4/up/50");
    EXPECT_EQ(Actions()->GetCurSel(), 4);
    EXPECT_EQ(Delay(4), L"50");
}

// Each button has its own bit in the Button value: 1 left, 2 right, 4 middle, 8 back and 16
// forward. A swapped pair would send the wrong click without any visible error.
TEST_F(MacroActions, EveryButtonInsertMakesItsStep) {
    const struct {
        void (CMacroControlUI::*insert)();
        const char* step;
    } cases[] = {
        {&CMacroControlUI::InsertLeftDown, "1/1/down/50"},
        {&CMacroControlUI::InsertLeftUp, "1/1/up/50"},
        {&CMacroControlUI::InsertRightDown, "1/2/down/50"},
        {&CMacroControlUI::InsertRightUp, "1/2/up/50"},
        {&CMacroControlUI::InsertMiddleDown, "1/4/down/50"},
        {&CMacroControlUI::InsertMiddleUp, "1/4/up/50"},
        {&CMacroControlUI::InsertForwardDown, "1/16/down/50"},
        {&CMacroControlUI::InsertForwardUp, "1/16/up/50"},
        {&CMacroControlUI::InsertBackDown, "1/8/down/50"},
        {&CMacroControlUI::InsertBackUp, "1/8/up/50"},
    };
    WriteMacros({L"a"});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        // Loads the empty file again, which drops the unsaved step of the previous case and leaves
        // one row after the insert.
        Open(0);
        (panel->*c.insert)();
        ASSERT_EQ(Actions()->GetCount(), 1);
        EXPECT_EQ(Steps()[0], c.step);
    }
}

TEST_F(MacroActions, MoveInsertsKeepTheLowByteOfTheDistance) {
    WriteMacros({L"a"});
    Open(0);
    // A step holds the distance in one byte: 300 & 0xFF = 44. The other edits cover a plain
    // number, an empty text, which counts as 0, and 12x, of which only the leading digits count.
    SetText(MacroPanelNames::MoveLeftEdit, L"300");
    SetText(MacroPanelNames::MoveRightEdit, L"7");
    SetText(MacroPanelNames::MoveUpEdit, L"");
    SetText(MacroPanelNames::MoveDownEdit, L"12x");
    // The argument picks the direction, stored in the Action text: true is left or up and gives
    // "down", false is right or down and gives "up". Type 4 is the horizontal axis, type 5 the
    // vertical.
    panel->InsertMoveX(true);
    panel->InsertMoveX(false);
    panel->InsertMoveY(true);
    panel->InsertMoveY(false);
    // Each goes after the one before it, which the insert selected.
    EXPECT_EQ(Steps(), (std::vector<std::string>{"4/44/down/50", "4/7/up/50", "5/0/down/50", "5/12/up/50"}));
    // The label shows the byte that was stored, not the 300 that was typed.
    EXPECT_EQ(RowChild(0, 1)->GetText(), L"44");
}

// Inserted steps otherwise get a delay of 50, as in the tests above. Starting a recording with a
// constant delay replaces that value, and it stays in use after the recording has stopped.
TEST_F(MacroActions, InsertsUseTheFixedDelayOfTheLastConstantRecording) {
    WriteMacros({L"a"});
    Open(0);
    SetText(MacroPanelNames::FixedDelayEdit, L"80");
    // Nothing is recorded between start and stop, so the single step below comes from the insert
    // alone.
    panel->StartRecording(DELAY_CONSTANT_TIME, 4);
    panel->StopRecording();
    panel->InsertMiddleDown();
    EXPECT_EQ(Steps(), (std::vector<std::string>{"1/4/down/80"}));
}

}  // namespace
