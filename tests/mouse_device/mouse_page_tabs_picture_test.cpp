// Each tab of the mouse page in a real window, filled as after a connect: the picture with the lighting,
// the picture with the button list, the DPI stages with the system settings, the macros and the shoot
// data. Each is written to the screens folder as mouse_tab_*.png; the DPI stages and the system settings
// are checked for room and drawn text.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "MousePageSupport.h"
#include "common/LayoutCheck.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"
#include "devices/mouse/MouseSettingNames.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"

using namespace DuiLib;

namespace {

struct Tab {
    const wchar_t* file;
    int optionPage;    // "mouse_device_seting_option_" n
    int functionPage;  // the profile bar's operation tab
};

// The parent of a named control: a DPI stage row holds its check and its layout.
CControlUI* Parent(CPaintManagerUI* pm, const wchar_t* name) {
    CControlUI* control = pm->FindControl(name);
    return control ? control->GetParent() : nullptr;
}

TEST(MousePageTabs, EachTabIsDrawnWithRoomForItsControls) {
    mousetest::DataRoots roots;
    CPaintManagerUI::SetResourcePath(mousetest::SkinFolder());
    ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    mousetest::RegisterPageControls();
    mousetest::WriteMacros(roots, {2});
    mousetest::MousePageWindow wnd(L"RX7KAMouseTabs");
    testsupport::ParkPointer();
    HWND hwnd = wnd.Create(nullptr, L"mouse tabs", WS_POPUP | WS_VISIBLE, 0, 0, 0, 1100, 680);
    ASSERT_NE(hwnd, nullptr);
    CTavrinMouseDevice* mouse = wnd.Mouse();
    ASSERT_NE(mouse, nullptr);
    mousetest::SetUpMousePage(*mouse, hwnd);
    mouse->LoadProfile();
    // A few stages as a user leaves them: stage 4 unticked, stage 2 active, one button playing a macro.
    std::vector<KeyAssignment> keys = mouse->GetKeyList();
    keys[3].Current = mousetest::Key(KeyTypeMacro, 0, 0);
    mouse->SetKeyList(keys);
    mouse->RefreshPage();
    mouse->SetDpiStageEnabled(4, false);
    mouse->SelectActiveDpiStage(2);
    CPaintManagerUI* pm = wnd.GetPaintManager();

    const Tab tabs[] = {
        {L"mouse_tab_picture_light.png", 0, FunctionPageLight},
        {L"mouse_tab_picture_keys.png", 0, FunctionPageKeys},
        {L"mouse_tab_dpi_system.png", 1, FunctionPageSystem},
        {L"mouse_tab_dpi_macros.png", 1, FunctionPageMacros},
        {L"mouse_tab_dpi_shoot.png", 1, FunctionPageCursor},
    };
    for (const Tab& tab : tabs) {
        SCOPED_TRACE(std::string(tab.file, tab.file + wcslen(tab.file)));
        mouse->ShowOptionPage(tab.optionPage);
        mouse->ShowFunctionPage(tab.functionPage);
        pm->NeedUpdate();
        InvalidateRect(hwnd, nullptr, TRUE);
        testsupport::PumpFor(250);
        testsupport::WindowShot shot(hwnd);
        EXPECT_TRUE(shot.SavePng(tab.file));
        if (tab.optionPage == 1) {
            for (int n = 0; n < kMouseDpiStageCount; ++n) {
                CControlUI* row = Parent(pm, (std::wstring(kDpiLayoutPrefix) + std::to_wstring(n)).c_str());
                ASSERT_NE(row, nullptr);
                EXPECT_EQ(testsupport::Describe(testsupport::CheckLayout(row)), "") << n;
            }
            // The active stage's thumb is drawn in the accent colour, the others' in grey.
            const RECT active = static_cast<CSliderUI*>(pm->FindControl(L"DPI_slider_2"))->GetThumbRect();
            const RECT other = static_cast<CSliderUI*>(pm->FindControl(L"DPI_slider_0"))->GetThumbRect();
            EXPECT_GT(shot.CountNear(active, 0x3C6FD1, 16), 20);
            EXPECT_EQ(shot.CountNear(other, 0x3C6FD1, 16), 0);
        }
        if (tab.functionPage == FunctionPageSystem) {
            CControlUI* system = Parent(pm, kMouseControlPanelButton)->GetParent();
            EXPECT_EQ(testsupport::Describe(testsupport::CheckLayout(system)), "");
            std::vector<std::wstring> blank = testsupport::LabelsWithoutText(shot, system);
            EXPECT_TRUE(blank.empty()) << blank.size();
        }
    }

    DestroyWindow(hwnd);
    testsupport::PumpFor(50);
    CResourceManager::Release();
}

}  // namespace
