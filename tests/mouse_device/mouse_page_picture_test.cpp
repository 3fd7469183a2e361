// The mouse page in a real window, bound and filled as after a connect, with a light preview on its zones;
// the picture is written to the screens folder as mouse_page.png.
#include <gtest/gtest.h>
#include <windows.h>

#include "MousePageSupport.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"

using namespace DuiLib;

namespace {

TEST(MousePagePicture, TheBoundPageShowsTheMouseAndItsLight) {
    mousetest::DataRoots roots;
    CPaintManagerUI::SetResourcePath(mousetest::SkinFolder());
    ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    mousetest::RegisterPageControls();
    mousetest::MousePageWindow wnd(L"RX7KAMousePage");
    testsupport::ParkPointer();
    HWND hwnd = wnd.Create(nullptr, L"mouse page", WS_POPUP | WS_VISIBLE, 0, 0, 0, 1100, 680);
    ASSERT_NE(hwnd, nullptr);
    CTavrinMouseDevice* mouse = wnd.Mouse();
    ASSERT_NE(mouse, nullptr);
    mousetest::SetUpMousePage(*mouse, hwnd);
    mouse->LoadProfile();
    mouse->RefreshPage();

    // A preview as the light thread leaves it: each zone its own colour, on the sides and around the logo.
    const DWORD tints[6] = {0x0000FF, 0x00FF00, 0xFF0000,
                            0xFFFF00, 0x00FFFF, 0xFF00FF};  // red | blue | green
    for (int zone = 0; zone < 6; ++zone) {
        mouse->GetLightButton(zone)->SetLightColor(tints[zone], 255, true);
        mouse->GetLogoLightButtons()[static_cast<size_t>(zone)]->SetLightColor(tints[zone], 255, true);
    }
    mouse->GetLogoButton()->SetLightColor(0xFFFF00, 220, true);  // cyan logo
    wnd.GetPaintManager()->NeedUpdate();
    InvalidateRect(hwnd, nullptr, TRUE);
    testsupport::PumpFor(300);

    {
        testsupport::WindowShot shot(hwnd);
        EXPECT_TRUE(shot.SavePng(L"mouse_page.png"));
        // The mouse body is painted inside the picture, and zone 0 glows red.
        EXPECT_GT(
            shot.CountNear(wnd.GetPaintManager()->FindControl(kMouseKeyLightPanel)->GetPos(), 0x26292F, 12),
            5000);
        EXPECT_GT(shot.CountNear(mouse->GetLightButton(0)->GetPos(), 0xFF0000, 60), 20);
    }
    // The DPI stages beside the system settings, then the key page.
    static_cast<CTabLayoutUI*>(wnd.GetPaintManager()->FindControl(kMouseSettingLayout))->SelectItem(1);
    mouse->ShowFunctionPage(FunctionPageSystem);
    testsupport::PumpFor(200);
    EXPECT_TRUE(testsupport::WindowShot(hwnd).SavePng(L"mouse_page_dpi_system.png"));
    static_cast<CTabLayoutUI*>(wnd.GetPaintManager()->FindControl(kMouseSettingLayout))->SelectItem(0);
    mouse->ShowFunctionPage(FunctionPageKeys);
    mouse->SelectKey(2);
    testsupport::PumpFor(200);
    EXPECT_TRUE(testsupport::WindowShot(hwnd).SavePng(L"mouse_page_keys.png"));

    DestroyWindow(hwnd);
    testsupport::PumpFor(50);
    CResourceManager::Release();
}

}  // namespace
