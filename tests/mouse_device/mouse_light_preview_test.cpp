// The mouse's light preview on its page: the logo picture shows the zone colours, the logo button its
// table's zone, and nothing is sent to the device.
#include <gtest/gtest.h>

#include <functional>

#include "MousePageSupport.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"
#include "devices/mouse/MouseLightTables.h"

namespace {

// The buttons take red | blue << 8 | green << 16.
DWORD Tint(uint8_t red, uint8_t green, uint8_t blue) {
    return static_cast<DWORD>(red) | static_cast<DWORD>(blue) << 8 | static_cast<DWORD>(green) << 16;
}

class MouseLightPreview : public ::testing::Test {
protected:
    MouseLightPreview() {
        mouse = page.mouse;
        if (mouse) mousetest::SetUpMousePage(*mouse, nullptr);
    }
    void PaintZones() {
        for (int zone = 0; zone < mouse->GetZoneCount(); ++zone)
            mouse->SetZoneColor(zone, MakeZoneWord(static_cast<uint8_t>(10 * zone + 1), 2, 3,
                                                   static_cast<uint8_t>(100 + zone)));
    }
    CDeviceKeyButtonUI* Logo(size_t n) const { return mouse->GetLogoLightButtons()[n]; }
    struct Area {
        RECT rect;
        bool IsEmpty() const { return IsRectEmpty(&rect) != FALSE; }
    };
    Area Invalid() const { return Area{page.pm.GetInvalidRect()}; }

    sim::SimMouseRig rig;  // before the page: the mouse lets go of its handles first
    mousetest::MousePage page;
    CTavrinMouseDevice* mouse = nullptr;
};

TEST_F(MouseLightPreview, TheLogoPictureShowsEachZoneAndNothingGoesToTheDevice) {
    ASSERT_NE(mouse, nullptr);
    ASSERT_TRUE(rig.mouse.OpenChannel(mouse->GetCommandChannel(), HID_INTERFACE_WIRED));
    ASSERT_EQ(mouse->GetLogoLightButtons().size(), 6u);
    PaintZones();
    for (int i = 0; i < 20; ++i) mouse->OutputLightFrame();
    for (size_t n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Logo(n)->GetLightColor(), Tint(static_cast<uint8_t>(10 * n + 1), 2, 3));
        EXPECT_EQ(Logo(n)->GetLightLevel(), static_cast<int>(100 + n));
        EXPECT_TRUE(Logo(n)->IsLightShown());
    }
    EXPECT_EQ(rig.mouse.device.firmware.LightChunkCount(), 0);
    EXPECT_EQ(rig.mouse.wiredVendor->OutputReportCount(), 0u);
}

TEST_F(MouseLightPreview, LogoButtonsPastTheZoneCountKeepTheirTint) {
    ASSERT_NE(mouse, nullptr);
    mouse->SetZoneCount(4);
    PaintZones();
    mouse->OutputLightFrame();
    EXPECT_EQ(Logo(3)->GetLightColor(), Tint(31, 2, 3));
    for (size_t n : {4u, 5u}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(Logo(n)->GetLightColor(), 0x00FFFFFFu);  // as bound
        EXPECT_EQ(Logo(n)->GetLightLevel(), 255);
    }
}

TEST_F(MouseLightPreview, TheLogoButtonShowsItsZoneOnlyWhenOneIsSet) {
    ASSERT_NE(mouse, nullptr);
    CDeviceKeyButtonUI* logo = mouse->GetLogoButton();
    ASSERT_NE(logo, nullptr);
    logo->SetLightColor(0x123456, 77, true);
    PaintZones();
    EXPECT_EQ(mouse->GetLogoZone(), -1);
    mouse->OutputLightFrame();
    EXPECT_EQ(logo->GetLightColor(), 0x123456u);
    EXPECT_EQ(logo->GetLightLevel(), 77);

    mouse->SetLogoZone(2);
    mouse->OutputLightFrame();
    EXPECT_EQ(logo->GetLightColor(), Tint(21, 2, 3));
    EXPECT_EQ(logo->GetLightLevel(), 102);
}

// A frame repaints the buttons whose colour changed and nothing else; on an inactive page it only tints.
TEST_F(MouseLightPreview, OnlyTheButtonsWhoseColourChangedAreRepainted) {
    ASSERT_NE(mouse, nullptr);
    PaintZones();
    mouse->OutputLightFrame();
    page.pm.ClearInvalidRect();
    mouse->OutputLightFrame();
    EXPECT_TRUE(Invalid().IsEmpty());

    mouse->SetZoneColor(2, MakeZoneWord(200, 2, 3, 102));
    mouse->OutputLightFrame();
    const RECT invalid = page.pm.GetInvalidRect();
    EXPECT_TRUE(EqualRect(&invalid, &Logo(2)->GetPos()));

    page.pm.ClearInvalidRect();
    mouse->SetPageActive(0);
    mouse->SetZoneColor(4, MakeZoneWord(9, 9, 9, 9));
    mouse->OutputLightFrame();
    EXPECT_EQ(Logo(4)->GetLightColor(), Tint(9, 9, 9));
    EXPECT_TRUE(Invalid().IsEmpty());
}

// The preview counts as on screen only with its picture's tab shown, the page active and the window
// neither minimised nor hidden; the device stops watching it as soon as it is told to look again.
TEST(MouseLightPreviewScreen, OnScreenOnlyShownActiveAndOnItsTab) {
    mousetest::DataRoots roots;
    DuiLib::CPaintManagerUI::SetResourcePath(mousetest::SkinFolder());
    ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    mousetest::RegisterPageControls();
    mousetest::MousePageWindow wnd(L"RX7KAMousePreviewScreen");
    testsupport::ParkPointer();
    HWND hwnd = wnd.Create(nullptr, L"mouse preview", WS_POPUP | WS_VISIBLE, 0, 0, 0, 1100, 680);
    ASSERT_NE(hwnd, nullptr);
    CTavrinMouseDevice* mouse = wnd.Mouse();
    ASSERT_NE(mouse, nullptr);
    mousetest::SetUpMousePage(*mouse, hwnd);
    testsupport::PumpFor(50);
    struct Step {
        const char* name;
        std::function<void()> act;
        bool onScreen;
    };
    const Step steps[] = {
        {"shown", [] {}, true},
        {"the DPI tab", [&] { mouse->ShowOptionPage(1); }, false},
        {"the picture's tab again", [&] { mouse->ShowOptionPage(0); }, true},
        {"page inactive", [&] { mouse->SetPageActive(0); }, false},
        {"page active", [&] { mouse->SetPageActive(1); }, true},
        {"minimised", [&] { ShowWindow(hwnd, SW_MINIMIZE); }, false},
        {"restored", [&] { ShowWindow(hwnd, SW_RESTORE); }, true},
        {"hidden", [&] { ShowWindow(hwnd, SW_HIDE); }, false},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.name);
        step.act();
        testsupport::PumpFor(20);
        EXPECT_EQ(mouse->IsPreviewOnScreen(), step.onScreen);
        mouse->UpdatePreviewWatch();
        EXPECT_EQ(mouse->IsPreviewWatched(), step.onScreen);
    }
    DestroyWindow(hwnd);
    testsupport::PumpFor(50);
    DuiLib::CResourceManager::Release();
}

// The fixed zone pattern as the light thread leaves it, shown by the preview on the logo picture; the
// picture is written to the screens folder as mouse_light_preview.png.
TEST(MouseLightPreviewPicture, TheLogoPictureShowsTheFixedPattern) {
    mousetest::DataRoots roots;
    DuiLib::CPaintManagerUI::SetResourcePath(mousetest::SkinFolder());
    ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    mousetest::RegisterPageControls();
    mousetest::MousePageWindow wnd(L"RX7KAMouseLightPreview");
    testsupport::ParkPointer();
    HWND hwnd = wnd.Create(nullptr, L"mouse light", WS_POPUP | WS_VISIBLE, 0, 0, 0, 1100, 680);
    ASSERT_NE(hwnd, nullptr);
    CTavrinMouseDevice* mouse = wnd.Mouse();
    ASSERT_NE(mouse, nullptr);
    mousetest::SetUpMousePage(*mouse, hwnd);
    LightSettings light{};
    light.Mode = MsModeFixedPattern;
    light.Brightness = 4;
    mouse->SetLightSettings(light);
    mouse->ApplyLightSettings();
    mouse->RunLightStep(MsModeFixedPattern);
    mouse->SetLogoZone(3);
    mouse->OutputLightFrame();
    testsupport::PumpFor(300);
    {
        testsupport::WindowShot shot(hwnd);
        EXPECT_TRUE(shot.SavePng(L"mouse_light_preview.png"));
        // Red on logo zone 0, green on the logo button (zone 3).
        EXPECT_GT(shot.CountNear(mouse->GetLogoLightButtons()[0]->GetPos(), 0xFF0000, 80), 10);
        EXPECT_GT(shot.CountNear(mouse->GetLogoButton()->GetPos(), 0x00FF00, 80), 10);
    }
    DestroyWindow(hwnd);
    testsupport::PumpFor(50);
    DuiLib::CResourceManager::Release();
}

}  // namespace
