/*
 * Runs a drop-down list through selections, removals and hidden rows, and checks that the combo's
 * current index, the notifications it sends and the state of its rows agree. The main test is a
 * table: each case builds a fresh tree from kCombo, Apply carries out its steps in order, and the
 * outcome is compared once at the end. The other tests cover selecting while the combo or a row is
 * hidden or disabled, a press delivered straight to a row, and rows added from code.
 */
#include <gtest/gtest.h>

#include "Ui2TestSupport.h"

using namespace DuiLib;
using ui2test::Detached;

namespace {

// Nothing is selected at first, so the first selection that notifies reports -1 as the old index.
const wchar_t* kCombo =
    LR"(
<VerticalLayout>
  <Combo name="combo" height="30">
    <ListLabelElement name="a" text="alpha" height="30"/>
    <ListLabelElement name="b" text="beta" height="30"/>
    <ListLabelElement name="c" text="gamma" height="30"/>
    <ListLabelElement name="d" text="delta" height="30"/>
  </Combo>
</VerticalLayout>)";

struct Step {
    // Select uses the default arguments of SelectItem and is expected to notify; SelectSilent
    // passes false for both and is expected not to.
    enum Op { Select, SelectSilent, Remove, Hide, RemoveAll } op;
    // A row index at the time the step runs, so earlier removals shift it. RemoveAll ignores it.
    int index;
};

struct Case {
    const char* what;
    std::vector<Step> steps;
    // The index expected after the last step, counted over the rows that remain, or -1 for no
    // selection.
    int curSel;
    std::vector<std::pair<WPARAM, LPARAM>> notes;  // (new, old) of each "itemselect"
    int count;
};

void Apply(CComboUI* combo, const Step& s) {
    switch (s.op) {
        case Step::Select:
            combo->SelectItem(s.index);
            break;
        case Step::SelectSilent:
            combo->SelectItem(s.index, false, false);
            break;
        case Step::Remove:
            combo->RemoveAt(s.index);
            break;
        case Step::Hide:
            combo->GetItemAt(s.index)->SetVisible(false);
            break;
        case Step::RemoveAll:
            combo->RemoveAll();
            break;
    }
}

TEST(Combo, RemovalAndSelectionTable) {
    // The old index travels in an LPARAM, so "no row" has to be -1 in that type for the pairs to
    // compare equal.
    const LPARAM none = static_cast<LPARAM>(-1);
    // Removal picks a neighbour without notifying. Selecting 1, hiding 2 and removing 1 leaves
    // alpha, gamma (hidden) and delta; gamma takes the vacant place but is skipped, and the
    // expected result is alpha at 0, not delta at 2. Hidden rows still count in the number of
    // rows, and when no visible one is left the selection becomes -1.
    const Case cases[] = {
        {"silent select sends nothing", {{Step::SelectSilent, 1}}, 1, {}, 4},
        {"select notifies new and old", {{Step::SelectSilent, 1}, {Step::Select, 2}}, 2, {{2, 1}}, 4},
        {"selecting the current row again is silent", {{Step::SelectSilent, 2}, {Step::Select, 2}}, 2, {}, 4},
        {"code selects a hidden row, which keeps its index",
         {{Step::SelectSilent, 0}, {Step::Hide, 2}, {Step::Select, 2}},
         2,
         {{2, 0}},
         4},
        {"hiding the selected row keeps it selected", {{Step::SelectSilent, 2}, {Step::Hide, 2}}, 2, {}, 4},
        {"removing the selected row selects the one taking its place silently",
         {{Step::SelectSilent, 1}, {Step::Remove, 1}},
         1,
         {},
         3},
        {"removing the selected last row selects the one before silently",
         {{Step::SelectSilent, 3}, {Step::Remove, 3}},
         2,
         {},
         3},
        {"the neighbour search skips hidden rows",
         {{Step::SelectSilent, 1}, {Step::Hide, 2}, {Step::Remove, 1}},
         0,
         {},
         3},
        {"removing a selected row the user picked sends nothing either",
         {{Step::Select, 1}, {Step::Remove, 1}},
         1,
         {{1, none}},
         3},
        {"removing a row before the selection shifts it silently",
         {{Step::SelectSilent, 2}, {Step::Remove, 0}},
         1,
         {},
         3},
        {"removing a row after the selection changes nothing",
         {{Step::SelectSilent, 1}, {Step::Remove, 3}},
         1,
         {},
         3},
        {"removing the only selectable row leaves no selection",
         {{Step::Hide, 0}, {Step::Hide, 1}, {Step::Hide, 3}, {Step::SelectSilent, 2}, {Step::Remove, 2}},
         -1,
         {},
         3},
        {"remove all clears the selection silently",
         {{Step::SelectSilent, 2}, {Step::RemoveAll, 0}},
         -1,
         {},
         0},
        {"a negative index clears silently", {{Step::SelectSilent, 2}, {Step::Select, -1}}, -1, {}, 4},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new tree for each case keeps rows, selection and recorded notes from leaking into the
        // next one.
        Detached ui(kCombo);
        auto* combo = ui.Find<CComboUI>(L"combo");
        ASSERT_NE(combo, nullptr);
        for (const Step& s : c.steps) Apply(combo, s);
        EXPECT_EQ(combo->GetCurSel(), c.curSel);
        EXPECT_EQ(combo->GetCount(), c.count);
        std::vector<std::pair<WPARAM, LPARAM>> got;
        // The type and sender of every note are checked as well as its numbers, so a stray
        // notification of another kind fails the case too.
        for (const auto& n : ui.recorder.notes) {
            EXPECT_EQ(n.type, L"itemselect");
            EXPECT_EQ(n.sender, L"combo");
            got.emplace_back(n.wParam, n.lParam);
        }
        EXPECT_EQ(got, c.notes);
        // The rows' own selected look follows the combo's selection.
        for (int i = 0; i < combo->GetCount(); ++i) {
            // With an expected selection of -1 the comparison is false for each row, so none may
            // still look selected.
            EXPECT_EQ(AsListItem(combo->GetItemAt(i))->IsSelected(), i == c.curSel) << i;
            // After a removal the rows must be renumbered without gaps, or a later press on a row
            // would report the wrong index.
            EXPECT_EQ(AsListItem(combo->GetItemAt(i))->GetIndex(), i);
        }
    }
}

TEST(Combo, HiddenRowsKeepTheirIndex) {
    Detached ui(kCombo);
    auto* combo = ui.Find<CComboUI>(L"combo");
    combo->GetItemAt(1)->SetVisible(false);
    EXPECT_EQ(combo->GetCount(), 4);
    EXPECT_EQ(combo->GetItemAt(1)->GetName(), L"b");
    EXPECT_EQ(combo->GetItemAt(2)->GetName(), L"c");
    // Index 2 still means gamma although the row before it is hidden; counting visible rows alone
    // would select delta.
    EXPECT_TRUE(combo->SelectItem(2, false, false));
    EXPECT_EQ(combo->GetText(), L"gamma");
}

TEST(Combo, SelectsFromCodeWhileItsPageOrRowIsHidden) {
    Detached ui(kCombo);
    auto* combo = ui.Find<CComboUI>(L"combo");
    // Being hidden blocks the user, not the code: the selection must work with the combo itself
    // hidden, and then with the row hidden as well.
    combo->SetVisible(false);
    EXPECT_TRUE(combo->SelectItem(3, false, false));
    EXPECT_EQ(combo->GetCurSel(), 3);
    combo->GetItemAt(1)->SetVisible(false);
    EXPECT_TRUE(combo->SelectItem(1, false, false));
    EXPECT_EQ(combo->GetCurSel(), 1);
    EXPECT_EQ(combo->GetText(), L"beta");
    // A row disabled on its own is still refused.
    combo->GetItemAt(2)->SetEnabled(false);
    EXPECT_FALSE(combo->SelectItem(2, false, false));
    EXPECT_EQ(combo->GetCurSel(), 1);
}

TEST(Combo, UserPickNotifiesBeforeTheEventReturns) {
    Detached ui(kCombo);
    auto* combo = ui.Find<CComboUI>(L"combo");
    // Row 0 is selected without a note, so the one recorded below can come from the press alone.
    combo->SelectItem1(0, true, false);
    EXPECT_TRUE(ui.recorder.notes.empty());
    // A press on a row of the drop-down reaches the row like this.
    TEventUI press;
    press.Type = UIEVENT_BUTTONDOWN;
    press.ptMouse = POINT{1, 1};
    // The event goes straight to the row with no message loop running, so the note must already be
    // recorded when DoEvent returns.
    combo->GetItemAt(3)->DoEvent(press);
    ASSERT_EQ(ui.recorder.notes.size(), 1u);
    EXPECT_EQ(ui.recorder.notes[0].type, L"itemselect");
    EXPECT_EQ(ui.recorder.notes[0].sender, L"combo");
    EXPECT_EQ(ui.recorder.notes[0].wParam, 3u);
    EXPECT_EQ(combo->GetText(), L"delta");
}

TEST(Combo, CodeAddsLabelRowsAndFindsThem) {
    Detached ui(L"<VerticalLayout><Combo name=\"combo\"/></VerticalLayout>");
    auto* combo = ui.Find<CComboUI>(L"combo");
    for (const wchar_t* name : {L"profile1", L"profile2"}) {
        auto* row = new CListLabelElementUI;
        row->SetText(name);
        row->SetUserData(name);
        row->SetFixedHeight(30);
        EXPECT_TRUE(combo->Add(row));
    }
    EXPECT_EQ(combo->GetCount(), 2);
    // Adding rows does not select one, unlike removing the selected row, which moves the selection
    // to a neighbour.
    EXPECT_EQ(combo->GetCurSel(), -1);
    EXPECT_EQ(combo->GetItemAt(1)->GetUserData(), L"profile2");
    // With two rows, index 2 is one past the end: the lookup gives null, and RemoveAt reports
    // false for an index out of range.
    EXPECT_EQ(combo->GetItemAt(2), nullptr);
    EXPECT_FALSE(combo->RemoveAt(5));
    // A click on the combo itself is the combo, not one of its rows.
    EXPECT_EQ(ui.pm.FindControl(ui.Center(L"combo")), combo);
}

}  // namespace
