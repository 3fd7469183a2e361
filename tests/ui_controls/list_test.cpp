/*
 * Drives a list through calls from code and simulated mouse input, then checks selection,
 * scrolling and the notifications sent. A Detached tree is built anew for each run, and its
 * recorder keeps the notifications in order, so a test clears it before an action to see exactly
 * what that action sent. Selection is held by index, and the index has to follow its row when
 * other rows are added, moved or removed. The last test empties the list from inside a
 * notification, using rows whose memory is spoiled on deletion.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <new>

#include "Ui2TestSupport.h"

using namespace DuiLib;
using ui2test::Detached;
using Types = std::vector<std::wstring>;

namespace {

// Five rows of 30 need 150 in a list 100 high, so the list can scroll; r4, from 120 to 150, starts
// out of view.
const wchar_t* kList =
    LR"(
<VerticalLayout>
  <List name="list" height="100" itemhotimage="hot.png" itemlinecolor="#FF445566">
    <ListContainerElement name="r0" height="30" childvalign="center">
      <Label name="r0label" width="80" height="10"/>
      <Edit name="r0edit" width="60" height="20"/>
    </ListContainerElement>
    <ListContainerElement name="r1" height="30"/>
    <ListTextElement name="r2" text="two" height="30"/>
    <ListLabelElement name="r3" text="three" height="30"/>
    <ListLabelElement name="r4" text="four" height="30"/>
  </List>
</VerticalLayout>)";

// Despite its name, SelectItemActivate is expected to send itemselect and no itemactivate.
TEST(List, SelectingFromCodeNeverActivates) {
    Detached ui(kList);
    auto* list = ui.Find<CListUI>(L"list");
    ASSERT_NE(list, nullptr);
    EXPECT_TRUE(list->SelectItemActivate(1));
    // Synchronous: the notification is there as soon as the call returns; the row takes the focus.
    EXPECT_EQ(ui.recorder.Types(), (Types{L"setfocus", L"itemselect"}));
    EXPECT_EQ(list->GetCurSel(), 1);
    ui.recorder.notes.clear();
    // With both flags false this call sends nothing, so the single itemselect found below belongs
    // to SelectItem(3).
    EXPECT_TRUE(list->SelectItem(2, false, false));
    EXPECT_TRUE(list->SelectItem(3));
    for (const auto& n : ui.recorder.notes) EXPECT_NE(n.type, L"itemactivate");
    EXPECT_EQ(ui.recorder.Types(), (Types{L"itemselect"}));
}

TEST(List, RowsSelectOnPressAndActivateOnDoubleClick) {
    Detached ui(kList);
    auto* list = ui.Find<CListUI>(L"list");
    ui.Click(ui.Center(L"r1"));
    EXPECT_EQ(list->GetCurSel(), 1);
    EXPECT_EQ(ui.recorder.Types(), (Types{L"setfocus", L"itemselect", L"itemclick"}));
    ui.recorder.notes.clear();
    ui.DoubleClick(ui.Center(L"r1"));
    ui.Release(ui.Center(L"r1"));
    // There is no second itemselect, because the first click had already selected the row.
    EXPECT_EQ(ui.recorder.Types(), (Types{L"itemactivate", L"itemclick"}));
    EXPECT_EQ(ui.recorder.notes[0].sender, L"r1");
}

TEST(List, LabelsInARowSelectTheRowAndEditsKeepTheMouse) {
    Detached ui(kList);
    auto* list = ui.Find<CListUI>(L"list");
    // Hit testing passes over the label and yields the row, which is why a click on the label
    // selects it. The edit is found as itself.
    EXPECT_EQ(ui.pm.FindControl(ui.Center(L"r0label")), ui.Find(L"r0"));
    EXPECT_EQ(ui.pm.FindControl(ui.Center(L"r0edit")), ui.Find(L"r0edit"));
    ui.Click(ui.Center(L"r0label"));
    EXPECT_EQ(list->GetCurSel(), 0);
    // Children shorter than a row centred on it stay centred.
    const RECT row = ui.Find(L"r0")->GetPos();
    const RECT label = ui.Find(L"r0label")->GetPos();
    EXPECT_EQ(label.top - row.top, row.bottom - label.bottom);
}

TEST(List, RemovingTheSelectedRowLeavesNoSelectionAndSendsNothing) {
    Detached ui(kList);
    auto* list = ui.Find<CListUI>(L"list");
    list->SelectItem(2, false, false);
    // Row 2 is selected, so taking row 0 away shifts the selection to 1. RemoveAt(1) then takes
    // the selected row itself and leaves -1.
    EXPECT_TRUE(list->RemoveAt(0));
    EXPECT_EQ(list->GetCurSel(), 1);  // the selection moves with its row
    EXPECT_TRUE(list->RemoveAt(1));
    EXPECT_EQ(list->GetCurSel(), -1);
    EXPECT_TRUE(ui.recorder.notes.empty());
    // The three rows left must carry their new positions, not the ones they had among five.
    for (int i = 0; i < list->GetCount(); ++i) EXPECT_EQ(AsListItem(list->GetItemAt(i))->GetIndex(), i);
}

TEST(List, SelectionFollowsMovedAndInsertedRows) {
    Detached ui(kList);
    auto* list = ui.Find<CListUI>(L"list");
    list->SelectItem(1, false, false);
    auto* row = new CListLabelElementUI;
    row->SetFixedHeight(30);
    // Inserting at 0 pushes r1 from 1 to 2. The list now has six rows, so moving r1 to 5 makes it
    // the last.
    list->AddAt(row, 0);
    EXPECT_EQ(list->GetCurSel(), 2);
    EXPECT_EQ(AsListItem(row)->GetIndex(), 0);
    list->SetItemIndex(list->GetItemAt(2), 5);
    EXPECT_EQ(list->GetCurSel(), 5);
    EXPECT_EQ(list->GetItemAt(5)->GetName(), L"r1");
}

TEST(List, SelectionScrollsTheRowIntoView) {
    Detached ui(kList);
    auto* list = ui.Find<CListUI>(L"list");
    EXPECT_GT(list->GetScrollRange(), 0);
    list->SelectItem(4, false, false);
    ui.pm.UpdateLayout();
    const RECT view = list->GetPos();
    const RECT last = list->GetItemAt(4)->GetPos();
    EXPECT_LE(last.bottom, view.bottom);
    EXPECT_GE(last.top, view.top);
    list->SelectItem(0, false, false);
    EXPECT_EQ(list->GetScrollPos(), 0);
    // The wheel over a row scrolls the list.
    ui.Send(WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), MAKELPARAM(20, 20));
    EXPECT_GT(list->GetScrollPos(), 0);
}

TEST(List, RowStyleComesFromTheListAndTextColumnsSplit) {
    Detached ui(kList);
    auto* list = ui.Find<CListUI>(L"list");
    EXPECT_EQ(list->GetListInfo()->sHotImage, L"hot.png");
    EXPECT_EQ(list->GetListInfo()->dwLineColor, 0xFF445566u);
    auto* text = ui.Find<CListTextElementUI>(L"r2");
    // Writing column 2 of a row that has only column 0 creates an empty column 1 in between.
    // Reading column 7 gives empty text and adds nothing, so the count stays 3.
    text->SetText(2, L"col2");
    EXPECT_EQ(text->GetText(0), L"two");
    EXPECT_EQ(text->GetText(1), L"");
    EXPECT_EQ(text->GetText(2), L"col2");
    EXPECT_EQ(text->GetText(7), L"");
    EXPECT_EQ(text->GetColumnCount(), 3);
}

TEST(List, MultiSelectWithControl) {
    Detached ui(kList);
    auto* list = ui.Find<CListUI>(L"list");
    list->SetMultiSelect(true);
    ui.Click(ui.Center(L"r1"));
    ui.Click(ui.Center(L"r2"));
    ui.Press(ui.Center(L"r1"), MK_LBUTTON | MK_CONTROL);
    ui.Release(ui.Center(L"r1"));
    // The order is that of selecting, not of the rows: the plain click on r2 replaced r1, then
    // Ctrl added r1 behind it.
    EXPECT_EQ(list->GetSelectedItems(), (std::vector<int>{2, 1}));
    ui.Press(ui.Center(L"r1"), MK_LBUTTON | MK_CONTROL);
    ui.Release(ui.Center(L"r1"));
    EXPECT_EQ(list->GetSelectedItems(), (std::vector<int>{2}));
    EXPECT_EQ(list->GetCurSel(), 2);
}

// A row whose memory is spoiled, not given back, when it is deleted: touching it afterwards crashes
// at once instead of reading stale values that happen to look right.
class SpoiledOnDeleteRow : public CListLabelElementUI {
public:
    static void* operator new(size_t size) { return ::operator new(size); }
    // The block is never returned to the heap, so its address is not reused. The fill covers the
    // virtual table pointer too, so a virtual call on a deleted row fails.
    static void operator delete(void* p, size_t size) { memset(p, 0xFE, size); }
};

class SpoiledRows : public IDialogBuilderCallback {
public:
    CControlUI* CreateControl(LPCTSTR pstrClass) override {
        // Null leaves the other element names to the builder.
        return wcscmp(pstrClass, L"SpoiledRow") == 0 ? new SpoiledOnDeleteRow : nullptr;
    }
};

// A handler that empties the list when it hears the given notification.
class EmptyListOn : public INotifyUI {
public:
    EmptyListOn(CListUI* list, const wchar_t* type) : m_list(list), m_type(type) {}
    void Notify(TNotifyUI& msg) override {
        // Runs while the notification is still being delivered, so the row that raised it is
        // deleted with its own event handling unfinished.
        if (msg.sType == m_type.c_str()) m_list->RemoveAll();
    }

private:
    CListUI* m_list;
    std::wstring m_type;
};

TEST(List, AHandlerMayRemoveTheRowThatRaisedItsNotification) {
    const wchar_t* xml =
        LR"(
<VerticalLayout>
  <List name="list" height="100">
    <SpoiledRow name="a" text="a" height="30"/>
    <SpoiledRow name="b" text="b" height="30"/>
  </List>
</VerticalLayout>)";
    struct Case {
        const wchar_t* type;
        bool doubleClick;
    };
    for (const Case& c : {Case{L"itemselect", false}, Case{L"itemactivate", true}}) {
        SCOPED_TRACE(testing::Message() << c.type);
        SpoiledRows rows;
        Detached ui(xml, 400, 300, &rows);
        auto* list = ui.Find<CListUI>(L"list");
        ASSERT_NE(list, nullptr);
        ASSERT_EQ(list->GetCount(), 2);
        EmptyListOn emptier(list, c.type);
        ui.pm.AddNotifier(&emptier);
        const POINT p = ui.Center(L"b");
        // The first click sends itemselect, which is not the awaited type here, so the rows
        // survive until the double click activates one.
        if (c.doubleClick) {
            ui.Click(p);
            ui.DoubleClick(p);
        } else {
            ui.Press(p);
        }
        // The button comes up after the rows are gone, so this also checks that mouse handling
        // keeps no pointer to a deleted row.
        ui.Release(p);
        EXPECT_EQ(list->GetCount(), 0);
        EXPECT_EQ(list->GetCurSel(), -1);
        // The handler is destroyed before ui, so it must be unregistered while both still exist.
        ui.pm.RemoveNotifier(&emptier);
    }
}

}  // namespace
