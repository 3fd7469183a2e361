// Two profile bars and two lighting panels in one window, each built from its own layout as the main window
// builds its sub-layouts: the fixed group names of the skin ("device_op_tab", "light_direction") belong to
// each panel, so a choice in one panel leaves the other's alone.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "common/NotifyRecorder.h"
#include "panels/DeviceProfileUI.h"
#include "panels/LightControlUI.h"

using namespace DuiLib;

namespace {

// The main window's sub-layout rows for the two panels.
class SubLayouts : public IDialogBuilderCallback {
public:
    CControlUI* CreateControl(LPCTSTR pstrClass) override {
        const wchar_t* file = nullptr;
        if (wcscmp(pstrClass, L"DeviceProfileUI") == 0) file = L"XML\\CustomControlXML\\DeviceProfile.xml";
        if (wcscmp(pstrClass, L"LightSetControlUI") == 0) file = L"XML\\CustomControlXML\\LightControl.xml";
        return file ? CDialogBuilder().Create(file, nullptr, nullptr, pm) : nullptr;
    }
    CPaintManagerUI* pm = nullptr;
};

class TwoPages : public ::testing::Test {
protected:
    TwoPages() {
        CPaintManagerUI::SetResourcePath(paneltest::SkinFolder());
        CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml");
        RegisterPanelControls();
        layouts.pm = &tree.pm;
        tree.Build(
            LR"(<HorizontalLayout>
                  <VerticalLayout name="page0"><DeviceProfileUI/><LightSetControlUI/></VerticalLayout>
                  <VerticalLayout name="page1"><DeviceProfileUI/><LightSetControlUI/></VerticalLayout>
                </HorizontalLayout>)",
            1800, 800, &layouts);
        tree.pm.AddNotifier(&rec);
    }
    ~TwoPages() override { CResourceManager::Release(); }

    COptionUI* Option(int page, const wchar_t* name) {
        CControlUI* root = tree.pm.FindControl(page == 0 ? L"page0" : L"page1");
        CControlUI* found = tree.pm.FindSubControlByName(root, name);
        return found ? static_cast<COptionUI*>(found->GetInterface(L"Option")) : nullptr;
    }
    template <class T>
    T* Panel(int page, const wchar_t* name, const wchar_t* iface) {
        CControlUI* root = tree.pm.FindControl(page == 0 ? L"page0" : L"page1");
        CControlUI* found = tree.pm.FindSubControlByName(root, name);
        return found ? static_cast<T*>(found->GetInterface(iface)) : nullptr;
    }
    void Click(COptionUI* option) {
        const RECT& rc = option->GetPos();
        const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        tree.Message(WM_LBUTTONDOWN, MK_LBUTTON, at);
        tree.Message(WM_LBUTTONUP, 0, at);
    }

    SubLayouts layouts;
    testsupport::DetachedTree tree;
    testsupport::NotifyRecorder rec;
};

TEST_F(TwoPages, BothPanelsOfEachKindAreThere) {
    for (int page : {0, 1}) {
        SCOPED_TRACE(page);
        EXPECT_NE((Panel<CDeviceProfileUI>(page, L"DeviceProfileItem", L"DeviceProfile")), nullptr);
        EXPECT_NE((Panel<CLightControlUI>(page, L"LightControlItem", L"LightControl")), nullptr);
        ASSERT_NE(Option(page, L"key_Op_tab"), nullptr);
        ASSERT_NE(Option(page, L"deng_FXR_check"), nullptr);
    }
    EXPECT_NE(Option(0, L"key_Op_tab"), Option(1, L"key_Op_tab"));
}

TEST_F(TwoPages, ATabClickedOnOnePageLeavesTheOtherPagesTab) {
    ASSERT_TRUE(Option(0, L"deng_Op_tab")->IsSelected());
    ASSERT_TRUE(Option(1, L"deng_Op_tab")->IsSelected());
    Click(Option(0, L"key_Op_tab"));
    EXPECT_TRUE(Option(0, L"key_Op_tab")->IsSelected());
    EXPECT_FALSE(Option(0, L"deng_Op_tab")->IsSelected());
    EXPECT_TRUE(Option(1, L"deng_Op_tab")->IsSelected());
    EXPECT_FALSE(Option(1, L"key_Op_tab")->IsSelected());
    // Only the clicked page's two tabs report a change: the other page's light tab stays on, silently.
    EXPECT_EQ(rec.Tagged(),
              (std::vector<std::wstring>{L"key_Op_tab:setfocus", L"key_Op_tab:click",
                                         L"deng_Op_tab:selectchanged", L"key_Op_tab:selectchanged"}));
    // The profile bar's own tab selection, from code, acts on its page alone too.
    Panel<CDeviceProfileUI>(1, L"DeviceProfileItem", L"DeviceProfile")->SelectOperationTab(3);
    EXPECT_TRUE(Option(1, L"macro_Op_tab")->IsSelected());
    EXPECT_TRUE(Option(0, L"key_Op_tab")->IsSelected());
}

TEST_F(TwoPages, ADirectionPickedOnOnePanelLeavesTheOtherPanels) {
    Option(0, L"deng_FXL_check")->Selected(true, false);
    Option(1, L"deng_FXL_check")->Selected(true, false);
    rec.clear();
    Click(Option(1, L"deng_FXR_check"));
    EXPECT_TRUE(Option(1, L"deng_FXR_check")->IsSelected());
    EXPECT_FALSE(Option(1, L"deng_FXL_check")->IsSelected());
    EXPECT_TRUE(Option(0, L"deng_FXL_check")->IsSelected());
    EXPECT_FALSE(Option(0, L"deng_FXR_check")->IsSelected());
    // Two changes, both on the clicked panel: its left option off, its right option on.
    EXPECT_EQ(rec.Tagged(),
              (std::vector<std::wstring>{L"deng_FXR_check:setfocus", L"deng_FXR_check:click",
                                         L"deng_FXL_check:selectchanged", L"deng_FXR_check:selectchanged"}));
}

}  // namespace
