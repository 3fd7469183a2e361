// The program's own list rows: the row with a hover frame, and the editable row whose content is a layout
// file of its own and which remembers that the user changed it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ImageTestSupport.h"
#include "common/MainElementCallback.h"
#include "Ui2TestSupport.h"
#include "base/ProgramFolder.h"
#include "controls/CloudShareListItemUI.h"
#include "controls/ComboEditContainerElementUI.h"
#include "ui/UIControlFactory.h"
#include "ui/UIImage.h"
#include "ui/UISkinLog.h"

using namespace DuiLib;
using ui2test::Count;
using ui2test::Detached;

namespace {

// Hands the control a hand-made event directly, past the paint manager's hit testing. The fixed 7
// and 9 are marker values that the menu check reads back from the notification.
void Send(CControlUI* control, int type, WORD keys = 0, wchar_t key = 0) {
    TEventUI event;
    event.Type = type;
    event.pSender = control;
    event.wKeyState = keys;
    event.chKey = key;
    event.wParam = 7;
    event.lParam = 9;
    control->DoEvent(event);
}

// ---- the row with a hover frame

const wchar_t* kShareLayout =
    LR"(<VerticalLayout>
  <List name="list" itemhotimage="hot.png" itemlinecolor="#FFFF0000" itemhotbkcolor="#FF202020" itemselectedbkcolor="#FF0000FF" bkcolor="#FF202020">
    <CCloudShareListItemUI name="row_0" height="30"/>
    <CCloudShareListItemUI name="row_1" height="30"/>
  </List>
</VerticalLayout>)";

// Tests call Build themselves, since the frame depends on the attributes of the list. The rows are
// then driven with Send, and the frame is judged by the colour of one painted pixel.
class ShareRows : public ::testing::Test {
protected:
    // The row class has to be registered with the factory before Build, because the layouts name
    // it as an element.
    ShareRows() {
        EnsureGdiplus();
        CControlFactory::GetInstance()->RegistControl(kCloudShareListItemFactory,
                                                      &CCloudShareListItemUI::CreateControl);
    }
    void Build(const wchar_t* layout) { ui = std::make_unique<Detached>(layout, 200, 100); }
    CCloudShareListItemUI* Row(const wchar_t* name) {
        // A name that is not in the layout gives null, which the cast keeps, so tests check the
        // result before using it.
        return static_cast<CCloudShareListItemUI*>(ui->pm.FindControl(name));
    }
    // The colour of the row's top edge after painting it.
    DWORD TopEdge(CCloudShareListItemUI* row) {
        // Paints on a fresh canvas each time, so an earlier frame cannot leak into the next
        // reading. The sample is the middle of the row's first pixel line: a row from 0 to 200 at
        // top 0 reads index 0 * 200 + 100. The mask drops the top byte, so the line colour
        // #FFFF0000 compares as 0xFF0000.
        imagetest::Canvas canvas(200, 100);
        const RECT all = {0, 0, 200, 100};
        row->DoPaint(canvas.dc(), all);
        const RECT& rc = row->GetPos();
        return canvas.Pixels()[rc.top * 200 + (rc.left + rc.right) / 2] & 0xFFFFFF;
    }
    std::unique_ptr<Detached> ui;
};

TEST_F(ShareRows, AHotRowThatIsNotSelectedIsFramedInTheLineColour) {
    Build(kShareLayout);
    CCloudShareListItemUI* row = Row(L"row_0");
    ASSERT_NE(row, nullptr);
    EXPECT_STREQ(row->GetClass(), kCloudShareListItemClass);
    EXPECT_NE(TopEdge(row), 0xFF0000u) << "not hot: no frame";
    Send(row, UIEVENT_MOUSEENTER);
    EXPECT_TRUE(row->IsHot());
    EXPECT_EQ(TopEdge(row), 0xFF0000u);
    // The row stays hot here and only the selection changes, so the lost frame is due to that
    // alone.
    static_cast<CListUI*>(ui->pm.FindControl(L"list"))->SelectItem(0, false, false);
    EXPECT_NE(TopEdge(row), 0xFF0000u) << "selected: no frame";
    Send(row, UIEVENT_MOUSELEAVE);
    EXPECT_FALSE(row->IsHot());
}

TEST_F(ShareRows, WithoutAHotImageInTheListNoFrameIsDrawn) {
    // Same line colour as in the shared layout but no itemhotimage: the colour alone does not
    // bring a frame, even on a hot row.
    Build(
        LR"(<VerticalLayout>
  <List name="list" itemlinecolor="#FFFF0000" bkcolor="#FF202020" itemhotbkcolor="#FF202020">
    <CCloudShareListItemUI name="row_0" height="30"/>
  </List>
</VerticalLayout>)");
    CCloudShareListItemUI* row = Row(L"row_0");
    ASSERT_NE(row, nullptr);
    Send(row, UIEVENT_MOUSEENTER);
    EXPECT_NE(TopEdge(row), 0xFF0000u);
}

TEST_F(ShareRows, ActivationSendsOneItemActivateAndTheMenuOnlyWhenAskedFor) {
    Build(kShareLayout);
    CCloudShareListItemUI* row = Row(L"row_1");
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->Activate());
    EXPECT_EQ(Count(ui->recorder.Of(L"row_1"), L"itemactivate"), 1);
    Send(row, UIEVENT_CONTEXTMENU);
    EXPECT_EQ(Count(ui->recorder.Of(L"row_1"), L"menu"), 0);
    // The same event sent nothing before this flag was set. The count of exactly one afterwards
    // also shows that the earlier event was dropped, not kept for later.
    row->SetContextMenuUsed(true);
    Send(row, UIEVENT_CONTEXTMENU);
    ASSERT_EQ(Count(ui->recorder.Of(L"row_1"), L"menu"), 1);
    EXPECT_EQ(ui->recorder.notes.back().wParam, 7u);
    EXPECT_EQ(ui->recorder.notes.back().lParam, 9);
    row->SetEnabled(false);
    EXPECT_FALSE(row->Activate());
    Send(row, UIEVENT_MOUSEENTER);
    EXPECT_FALSE(row->IsHot()) << "a disabled row does not light up";
}

// ---- the editable row

const wchar_t* kEditLayout =
    LR"(<VerticalLayout>
  <List name="list" multiselect="true">
    <ComboEditContainerElement name="row_0" height="30" normalimage="n.png" hotimage="h.png" selectedimage="s.png"/>
    <ComboEditContainerElement name="row_1" height="30"/>
  </List>
  <Option name="elsewhere" height="20"/>
  <Edit name="other_edit" height="20"/>
</VerticalLayout>)";

// Each test gets a list of two rows, plus an Option and an Edit outside the list that serve as
// foreign senders. The rows' content comes from the skin folder under the program folder, so these
// tests need that folder in place.
class EditRows : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the tree is built, because the rows load their own layout file while it
        // is being made.
        CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
        // Emptied first, so that any name found later was reported by this test's tree.
        ForgetReportedSkinNames();
        ui = std::make_unique<Detached>(kEditLayout, 400, 200, &callback);
    }
    void TearDown() override {
        // The reported names and the resource path are shared by the whole process, so both are
        // reset for the tests that follow.
        ForgetReportedSkinNames();
        CPaintManagerUI::SetResourcePath(L"");
    }
    CComboEditContainerElementUI* Row(const wchar_t* name) {
        CControlUI* control = ui->pm.FindControl(name);
        // Asking for the interface lets the control itself confirm that it is such a row, where a
        // plain cast would accept anything. A missing name gives null.
        return control ? static_cast<CComboEditContainerElementUI*>(
                             control->GetInterface(kComboEditContainerElementClass))
                       : nullptr;
    }
    CListUI* List() { return static_cast<CListUI*>(ui->pm.FindControl(L"list")); }

    // Declared before ui, so it is destroyed after the tree that was given its address.
    testsupport::MainElementCallback callback;
    std::unique_ptr<Detached> ui;
};

TEST_F(EditRows, EachRowLoadsItsOwnContentAndKeepsNoImagesOfItsOwn) {
    for (const wchar_t* name : {L"row_0", L"row_1"}) {
        CComboEditContainerElementUI* row = Row(name);
        ASSERT_NE(row, nullptr);
        EXPECT_STREQ(row->GetClass(), kComboEditContainerElementClass);
        ASSERT_NE(row->GetText1(), nullptr);
        ASSERT_NE(row->GetText2(), nullptr);
        ASSERT_NE(row->GetDelayEdit(), nullptr);
        EXPECT_NE(row->GetDelayEdit()->GetInterface(L"Edit"), nullptr);
        // The wstring makes this a comparison of characters; two bare pointers would compare
        // addresses. For row_0 it picks the content of row_1, and the other way round.
        EXPECT_NE(row->GetText1(), Row(name == std::wstring(L"row_0") ? L"row_1" : L"row_0")->GetText1())
            << "each row holds its own content";
        EXPECT_FALSE(row->IsChanged());
    }
    // row_0 names n.png, h.png and s.png in its markup, so an entry for one of them would show
    // that the row had passed it on.
    EXPECT_TRUE(ReportedSkinNames().empty()) << "the row's images are dropped, not passed on as unknown";
}

TEST_F(EditRows, PointerAndKeysSelectActivateAndReport) {
    CComboEditContainerElementUI* row = Row(L"row_1");
    ASSERT_NE(row, nullptr);
    Send(row, UIEVENT_BUTTONDOWN);
    EXPECT_EQ(List()->GetCurSel(), 1);
    Send(row, UIEVENT_BUTTONUP);
    Send(row, UIEVENT_DBLCLICK);
    Send(row, UIEVENT_KEYDOWN, 0, VK_RETURN);
    Send(row, UIEVENT_TIMER);
    Send(row, UIEVENT_CONTEXTMENU);
    row->SetContextMenuUsed(true);
    Send(row, UIEVENT_CONTEXTMENU);
    const std::vector<std::wstring> types = ui->recorder.Of(L"row_1");
    EXPECT_EQ(Count(types, L"itemclick"), 1);
    // One comes from the double click and one from Return, which sends its own "return"
    // notification besides.
    EXPECT_EQ(Count(types, L"itemactivate"), 2);
    EXPECT_EQ(Count(types, L"return"), 1);
    EXPECT_EQ(Count(types, L"timer"), 1);
    EXPECT_EQ(Count(types, L"menu"), 1) << "only once the row asks for its menu";

    // row_1 is still selected from the first press, and the layout turns multiselect on, so both
    // rows can be selected at once.
    Send(Row(L"row_0"), UIEVENT_BUTTONDOWN, MK_CONTROL);
    EXPECT_TRUE(Row(L"row_0")->IsSelected());
    EXPECT_TRUE(row->IsSelected()) << "Ctrl adds to the selection";
    Send(Row(L"row_0"), UIEVENT_BUTTONDOWN, MK_CONTROL);
    EXPECT_FALSE(Row(L"row_0")->IsSelected()) << "and takes away again";

    Send(row, UIEVENT_MOUSEENTER);
    EXPECT_TRUE(row->IsHot());
    Send(row, UIEVENT_MOUSELEAVE);
    EXPECT_FALSE(row->IsHot());
}

TEST_F(EditRows, ADisabledRowNeitherSelectsNorReports) {
    CComboEditContainerElementUI* row = Row(L"row_0");
    ASSERT_NE(row, nullptr);
    row->SetEnabled(false);
    Send(row, UIEVENT_BUTTONDOWN);
    Send(row, UIEVENT_BUTTONUP);
    Send(row, UIEVENT_DBLCLICK);
    Send(row, UIEVENT_KEYDOWN, 0, VK_RETURN);
    // row_0 has index 0, so a current selection of 0 would mean that the press got through.
    EXPECT_NE(List()->GetCurSel(), 0);
    EXPECT_TRUE(ui->recorder.Of(L"row_0").empty());
}

TEST_F(EditRows, WhileTheMouseIsOffTheRowItsMouseEventsGoToTheList) {
    CComboEditContainerElementUI* row = Row(L"row_0");
    ASSERT_NE(row, nullptr);
    // Unlike SetEnabled(false), this takes away only the mouse: the four events below neither
    // light, select nor report the row, while Return is still reported.
    row->SetMouseEnabled(false);
    Send(row, UIEVENT_MOUSEENTER);
    Send(row, UIEVENT_BUTTONDOWN);
    Send(row, UIEVENT_BUTTONUP);
    Send(row, UIEVENT_DBLCLICK);
    EXPECT_FALSE(row->IsHot());
    EXPECT_NE(List()->GetCurSel(), 0);
    EXPECT_TRUE(ui->recorder.Of(L"row_0").empty());
    Send(row, UIEVENT_KEYDOWN, 0, VK_RETURN);
    EXPECT_EQ(Count(ui->recorder.Of(L"row_0"), L"return"), 1) << "keys are still the row's";
}

TEST_F(EditRows, OnlyItsOwnOptionsAndDelayEditMarkTheRowChanged) {
    CComboEditContainerElementUI* row = Row(L"row_0");
    CComboEditContainerElementUI* other = Row(L"row_1");
    ASSERT_NE(row, nullptr);
    ASSERT_NE(other, nullptr);
    // None of these four may mark row_0: two senders lie outside both rows, one is the edit of
    // row_1, and the last is row_0's own edit reporting a text change instead of Return. The third
    // does mark row_1, which the final check relies on.
    ui->pm.SendNotify(ui->pm.FindControl(L"elsewhere"), DUI_MSGTYPE_SELECTCHANGED);
    ui->pm.SendNotify(ui->pm.FindControl(L"other_edit"), DUI_MSGTYPE_RETURN);
    ui->pm.SendNotify(other->GetDelayEdit(), DUI_MSGTYPE_RETURN);
    ui->pm.SendNotify(row->GetDelayEdit(), DUI_MSGTYPE_TEXTCHANGED);
    EXPECT_FALSE(row->IsChanged());
    ui->pm.SendNotify(row->GetDelayEdit(), DUI_MSGTYPE_RETURN);
    EXPECT_TRUE(row->IsChanged());
    // Cleared so that the next check can pass only through the select change sent for GetText2.
    row->SetChanged(false);
    ui->pm.SendNotify(row->GetText2(), DUI_MSGTYPE_SELECTCHANGED);
    EXPECT_TRUE(row->IsChanged());
    EXPECT_TRUE(other->IsChanged()) << "the other row's own edit marked it";
}

TEST(EditRowFactory, CreatesTheRowUnderItsClassName) {
    // No tree takes this row over, so the unique_ptr has to delete it.
    std::unique_ptr<CControlUI> control(CComboEditContainerElementUI::CreateControl());
    EXPECT_STREQ(control->GetClass(), kComboEditContainerElementClass);
    EXPECT_NE(control->GetInterface(L"ListItem"), nullptr);
}

}  // namespace
