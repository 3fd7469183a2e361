// The context menu: only a control that asks for it ("menu" attribute) hears of a right click, as "menu"
// with the key state and the point.
#include <gtest/gtest.h>
#include <windows.h>
#include <windowsx.h>

#include <string>
#include <vector>

#include "common/DetachedTree.h"
#include "common/NotifyRecorder.h"
#include "ui/UILib.h"

using namespace DuiLib;

namespace {

const wchar_t* const kLayout =
    LR"(<VerticalLayout>
    <Button name="asks" height="30" menu="true"/>
    <Button name="plain" height="30"/>
    <HorizontalLayout name="row" height="30" menu="true">
      <Label name="inside" width="50"/>
      <Button name="inside_btn" width="50" menu="false"/>
    </HorizontalLayout>
    <Button name="off" height="30" menu="true" enabled="false"/>
    <Control/>
  </VerticalLayout>)";

class ContextMenu : public ::testing::Test {
protected:
    void SetUp() override {
        tree.Build(kLayout, 200, 200);
        tree.pm.AddNotifier(&rec);
    }
    // Detached, the point of WM_CONTEXTMENU is taken as a client point.
    void RightClickOn(const wchar_t* name) {
        const POINT p = tree.Center(name);
        tree.Message(WM_CONTEXTMENU, 0, MAKELPARAM(p.x, p.y));
    }
    testsupport::DetachedTree tree;
    testsupport::NotifyRecorder rec;
};

TEST_F(ContextMenu, OnlyControlsThatAskForItHearOfIt) {
    const struct {
        const wchar_t* clicked;
        const wchar_t* hears;  // null: nobody
    } cases[] = {
        {L"asks", L"asks"},      {L"plain", nullptr}, {L"row", L"row"},
        {L"inside", L"row"},      // a control that does not ask passes it to the one holding it
        {L"inside_btn", L"row"},  // "false" is the same as not asking
        {L"off", nullptr},        // a disabled control hears nothing
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "clicked: " << std::string(c.clicked, c.clicked + wcslen(c.clicked)));
        rec.clear();
        RightClickOn(c.clicked);
        if (c.hears) {
            EXPECT_EQ(rec.Tagged(), std::vector<std::wstring>{std::wstring(c.hears) + L":menu"});
        } else {
            EXPECT_TRUE(rec.empty());
        }
    }
}

TEST_F(ContextMenu, TheNotificationCarriesKeysAndPoint) {
    const POINT p = tree.Center(L"asks");
    tree.Message(WM_CONTEXTMENU, 0, MAKELPARAM(p.x, p.y));
    ASSERT_EQ(rec.notes.size(), 1u);
    EXPECT_EQ(rec.notes[0].wParam & ~static_cast<WPARAM>(MK_CONTROL | MK_SHIFT), 0u);
    EXPECT_EQ(GET_X_LPARAM(rec.notes[0].lParam), p.x);
    EXPECT_EQ(GET_Y_LPARAM(rec.notes[0].lParam), p.y);
}

TEST_F(ContextMenu, FromTheKeyboardItGoesToTheFocusedControl) {
    tree.Message(WM_CONTEXTMENU, 0, static_cast<LPARAM>(-1));
    EXPECT_TRUE(rec.empty());  // nothing focused
    tree.Find(L"asks")->SetFocus();
    rec.clear();
    tree.Message(WM_CONTEXTMENU, 0, static_cast<LPARAM>(-1));
    EXPECT_EQ(rec.Tagged(), std::vector<std::wstring>{L"asks:menu"});
    const POINT centre = tree.Center(L"asks");
    EXPECT_EQ(GET_X_LPARAM(rec.notes[0].lParam), centre.x);
}

TEST_F(ContextMenu, TheFlagIsAnAttributeAndAProperty) {
    CControlUI* plain = tree.Find(L"plain");
    EXPECT_FALSE(plain->IsContextMenuUsed());
    EXPECT_TRUE(tree.Find(L"asks")->IsContextMenuUsed());
    plain->SetContextMenuUsed(true);
    RightClickOn(L"plain");
    EXPECT_EQ(rec.Tagged(), std::vector<std::wstring>{L"plain:menu"});
    // The button's own press and release send no menu: it comes with WM_CONTEXTMENU, which the system sends
    // after the release.
    rec.clear();
    const POINT p = tree.Center(L"asks");
    tree.Message(WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x, p.y));
    tree.Message(WM_RBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    for (const auto& n : rec.notes) EXPECT_NE(n.type, L"menu");
}

}  // namespace
