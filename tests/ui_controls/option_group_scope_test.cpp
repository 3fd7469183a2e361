// Option groups are kept per layout built on its own: one panel layout built twice into a window gives two
// groups of the same name; the window's own layout keeps one group across all of it.
#include <gtest/gtest.h>

#include <string>

#include "Ui2TestSupport.h"
#include "common/NotifyRecorder.h"

using namespace DuiLib;
using ui2test::Detached;

namespace {

const wchar_t* kPanel =
    LR"(<HorizontalLayout height="30"><Option name="a" group="g"/><Option name="b" group="g"/></HorizontalLayout>)";

// Builds each <Panel/> from its own layout, as a window builds its sub-layouts.
class PanelBuilder : public IDialogBuilderCallback {
public:
    CControlUI* CreateControl(LPCTSTR pstrClass) override {
        if (wcscmp(pstrClass, L"Panel") != 0 || !pm) return nullptr;
        return CDialogBuilder().Create(kPanel, nullptr, nullptr, pm);
    }
    CPaintManagerUI* pm = nullptr;
};

class GroupScope : public ::testing::Test {
protected:
    GroupScope() {
        builder.pm = &ui.pm;
        ui.Build(
            LR"(<VerticalLayout>
                  <Panel/><Panel/>
                  <HorizontalLayout height="30"><Option name="m1" group="g"/><Option name="m2" group="g"/></HorizontalLayout>
                  <Option name="m3" group="g" height="30"/>
                </VerticalLayout>)",
            400, 300, &builder);
        ui.pm.AddNotifier(&rec);
    }
    COptionUI* In(int panel, const wchar_t* name) {
        CControlUI* built = static_cast<CContainerUI*>(ui.root)->GetItemAt(panel);
        return static_cast<COptionUI*>(ui.pm.FindSubControlByName(built, name));
    }
    COptionUI* Main(const wchar_t* name) { return ui.Find<COptionUI>(name); }

    PanelBuilder builder;
    testsupport::DetachedTree ui;
    testsupport::NotifyRecorder rec;
};

TEST_F(GroupScope, EachBuiltLayoutHasItsOwnGroup) {
    ASSERT_NE(In(0, L"a"), nullptr);
    ASSERT_NE(In(1, L"a"), nullptr);
    ASSERT_NE(In(0, L"a"), In(1, L"a"));
    In(0, L"a")->Selected(true, false);
    In(1, L"b")->Selected(true, false);
    // Selecting in one panel leaves the other's choice alone.
    ui.Message(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(In(0, L"b")->GetX() + 2, In(0, L"b")->GetY() + 2));
    ui.Message(WM_LBUTTONUP, 0, MAKELPARAM(In(0, L"b")->GetX() + 2, In(0, L"b")->GetY() + 2));
    EXPECT_TRUE(In(0, L"b")->IsSelected());
    EXPECT_FALSE(In(0, L"a")->IsSelected());
    EXPECT_TRUE(In(1, L"b")->IsSelected());
    EXPECT_FALSE(In(1, L"a")->IsSelected());
    // Only the clicked panel's two options changed.
    EXPECT_EQ(rec.Tagged(),
              (std::vector<std::wstring>{L"b:setfocus", L"b:click", L"a:selectchanged", L"b:selectchanged"}));
    // Nor does the window's own group of the same name change.
    Main(L"m1")->Selected(true, false);
    In(1, L"a")->Selected(true, false);
    EXPECT_TRUE(Main(L"m1")->IsSelected());
}

TEST_F(GroupScope, TheWindowLayoutKeepsOneGroupAcrossItsContainers) {
    Main(L"m1")->Selected(true, false);
    Main(L"m3")->Selected(true, false);
    EXPECT_FALSE(Main(L"m1")->IsSelected());
    Main(L"m2")->Selected(true, false);
    EXPECT_FALSE(Main(L"m3")->IsSelected());
    EXPECT_FALSE(In(0, L"a")->IsSelected());
    EXPECT_FALSE(In(0, L"b")->IsSelected());
}

}  // namespace
