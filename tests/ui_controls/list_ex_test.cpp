// The list that pages fill row by row from code (the macro list): built as <ListEx>, rows placed by
// InitListCtrl before the next one is added, selections from code as in every list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/DetachedTree.h"
#include "common/NotifyRecorder.h"
#include "ui/UILib.h"
#include "ui/UIListEx.h"

using namespace DuiLib;

namespace {

class ListEx : public ::testing::Test {
protected:
    void SetUp() override {
        tree.Build(
            LR"(<VerticalLayout><ListEx name="macro_name_list" height="100"/><Control/></VerticalLayout>)",
            200, 200);
        tree.pm.AddNotifier(&rec);
        list = static_cast<CListExUI*>(tree.Find(L"macro_name_list")->GetInterface(L"ListEx"));
    }
    // A row as the macro panel makes one: fixed height, the name as text, the id as user data.
    CListTextElementUI* AddRow(const wchar_t* name, const wchar_t* guid) {
        list->InitListCtrl();
        auto* row = new CListTextElementUI;
        row->SetFixedHeight(30);
        row->SetText(name);
        row->SetUserData(guid);
        list->Add(row);
        return row;
    }
    testsupport::DetachedTree tree;
    testsupport::NotifyRecorder rec;
    CListExUI* list = nullptr;
};

TEST_F(ListEx, IsAListUnderItsOwnName) {
    ASSERT_NE(list, nullptr);
    EXPECT_STREQ(list->GetClass(), L"ListEx");
    EXPECT_EQ(list->GetInterface(L"List"), static_cast<CListUI*>(list));
    EXPECT_NE(list->GetInterface(L"IListOwner"), nullptr);
}

TEST_F(ListEx, InitListCtrlPlacesTheRowsAddedSinceTheLastLayout) {
    ASSERT_NE(list, nullptr);
    CListTextElementUI* first = AddRow(L"macro_1", L"g1");
    EXPECT_EQ(first->GetHeight(), 0);  // no layout has run since it came
    AddRow(L"macro_2", L"g2");
    EXPECT_EQ(first->GetHeight(), 30);
    EXPECT_EQ(first->GetPos().top, list->GetPos().top);
}

TEST_F(ListEx, AnAddedRowSelectedFromCodeIsShownAndReported) {
    ASSERT_NE(list, nullptr);
    for (int i = 1; i <= 6; ++i) {
        const std::wstring name = L"macro_" + std::to_wstring(i);
        AddRow(name.c_str(), L"g");
    }
    rec.clear();
    ASSERT_TRUE(list->SelectItem(5, false));
    EXPECT_EQ(list->GetCurSel(), 5);
    EXPECT_EQ(rec.Tagged(), std::vector<std::wstring>{L"macro_name_list:itemselect"});
    EXPECT_EQ(rec.notes[0].wParam, 5u);
    // Six rows of 30 in a list of 100: the last one has been scrolled into view.
    const RECT& row = list->GetItemAt(5)->GetPos();
    EXPECT_GE(row.top, list->GetPos().top);
    EXPECT_LE(row.bottom, list->GetPos().bottom);
    auto* last = static_cast<CListTextElementUI*>(list->GetItemAt(5)->GetInterface(L"ListTextElement"));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetText(), L"macro_6");
}

}  // namespace
