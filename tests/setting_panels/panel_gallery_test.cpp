// All four panels, built from their layouts in one real window 1000 wide (the main window's width) and filled
// as a device page would fill them; the picture is written as screens/panels_gallery.png. The window is
// checked as a user would see it: every control whole, every label's text drawn, disabled parts greyed.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdlib>
#include <vector>

#include "PanelTestSupport.h"
#include "base/DeviceKind.h"
#include "base/TextConvert.h"
#include "common/LayoutCheck.h"
#include "common/MessagePump.h"
#include "common/TempDir.h"
#include "common/WindowShot.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "panels/MpDevicePowerUI.h"

using namespace DuiLib;

namespace {

// Real-window checks of the panels: a layout string is turned into a popup window, the panels are
// found by name and driven through their own setters, and the result is judged from both control
// rectangles and captured pixels. The fixture's tests share FillAsMousePage and must call it
// before they take a shot or read a position. Skin folder, language and panel registration are set
// up before the window exists, and the window is destroyed before the resource manager is
// released. The last test goes through the same order by itself, with a smaller layout scaled to
// 144 DPI.
const wchar_t* const kGallery =
    L"<Window size=\"1000,740\">"
    L"<Font id=\"0\" name=\"Microsoft YaHei\" size=\"13\" default=\"true\"/>"
    L"<VerticalLayout bkcolor=\"#FF15171B\" childpadding=\"6\">"
    L"<HorizontalLayout height=\"32\" bkcolor=\"#FF23262D\" inset=\"10,0,10,0\">"
    L"<Label text=\"gallery\" resourcetext=\"false\" textcolor=\"#FFE0E0E0\"/>"
    L"<Include source=\"XML\\CustomControlXML\\MpDevicePower.xml\"/>"
    L"</HorizontalLayout>"
    L"<Include source=\"XML\\CustomControlXML\\DeviceProfile.xml\"/>"
    L"<VerticalLayout height=\"330\"><Include "
    L"source=\"XML\\CustomControlXML\\LightControl.xml\"/></VerticalLayout>"
    L"<Include source=\"XML\\CustomControlXML\\KeySetControl.xml\"/>"
    L"</VerticalLayout></Window>";

// Kept equal to the size in the Window tag of kGallery. The popup style has no border or caption,
// so the client area is as wide as the window and can be compared with this number.
const int kWidth = 1000;
const int kHeight = 740;

// The profile bar and the lighting panel alone, small enough to be shown at 144 DPI.
const wchar_t* const kLightPage =
    L"<Window size=\"800,440\">"
    L"<Font id=\"0\" name=\"Microsoft YaHei\" size=\"13\" default=\"true\"/>"
    L"<VerticalLayout bkcolor=\"#FF15171B\" childpadding=\"6\">"
    L"<Include source=\"XML\\CustomControlXML\\DeviceProfile.xml\"/>"
    L"<Include source=\"XML\\CustomControlXML\\LightControl.xml\"/>"
    L"</VerticalLayout></Window>";

// Hands the layout markup itself to the base class where a skin file name would usually stand; the
// builder takes a string that begins with a tag as markup.
class CGalleryWnd : public WindowImplBase {
public:
    explicit CGalleryWnd(const wchar_t* layout = kGallery) : m_layout(layout) {}

protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAPanelGallery"; }
    CDuiString GetSkinLayoutName() override { return m_layout; }

private:
    // Only the pointer is kept, so the markup must outlive the window; the string constants of
    // this file do.
    const wchar_t* m_layout;
};

// Null when no control has the name or when the control does not answer to the interface name. The
// cast is unchecked, so T and iface must name the same class.
template <class T>
T* Panel(CPaintManagerUI* pm, const wchar_t* name, const wchar_t* iface) {
    CControlUI* control = pm->FindControl(name);
    return control ? static_cast<T*>(control->GetInterface(iface)) : nullptr;
}

// Walks the tree depth first. A hidden control ends its branch, a container is never collected
// itself though its children are still judged one by one, and a combo's rows are not entered
// because they belong to the drop-down.
void CollectDisabled(CControlUI* control, std::vector<CControlUI*>& out) {
    if (!control->IsVisible()) return;
    if (!control->IsEnabled() && !control->GetInterface(L"Container")) out.push_back(control);
    if (control->GetInterface(L"Combo")) return;
    if (auto* container = static_cast<CContainerUI*>(control->GetInterface(L"Container"))) {
        for (int i = 0; i < container->GetCount(); ++i) CollectDisabled(container->GetItemAt(i), out);
    }
}

// The panel pointers are borrowed from the window's control tree and are valid only until TearDown
// destroys the window. The temporary folder is a member, so it outlasts the window.
class PanelGallery : public ::testing::Test {
protected:
    void SetUp() override {
        testsupport::ParkPointer();
        CPaintManagerUI::SetResourcePath(paneltest::SkinFolder());
        ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        // The layout uses the panels' own tags and includes files from the skin folder, so the
        // registration and the resource path must both be in place before Create parses it.
        RegisterPanelControls();
        hwnd = wnd.Create(nullptr, L"panels", WS_POPUP | WS_VISIBLE, 0, 0, 0, kWidth, kHeight);
        ASSERT_NE(hwnd, nullptr);
        pm = wnd.GetPaintManager();
        power = Panel<CMpDevicePowerUI>(pm, L"MpDevicePowerItem", L"MpDevicePower");
        profile = Panel<CDeviceProfileUI>(pm, L"DeviceProfileItem", L"DeviceProfile");
        light = Panel<CLightControlUI>(pm, L"LightControlItem", L"LightControl");
        keys = Panel<CKeySetControlUI>(pm, L"KeySetControlItem", L"KeySetControl");
        // A failed assertion here keeps the test body from running, so the tests use these
        // pointers without checking them again.
        ASSERT_TRUE(power && profile && light && keys);
    }
    void TearDown() override {
        // TearDown also runs after SetUp has failed, when there may be no window yet.
        if (hwnd) DestroyWindow(hwnd);
        // Lets messages left over from the destruction be handled while the resource manager still
        // exists.
        testsupport::PumpPending(3);
        CResourceManager::Release();
    }

    // The page a mouse would show: a wireless battery, the key tab with the command menu open, the static
    // light mode (speed and multicolour unused) with another device listed, a keyboard key with Ctrl.
    void FillAsMousePage() {
        power->SetDeviceKind(KindMouse, 0);
        // Level 72, state 2 for running on battery, and byte 3 set for the wireless link. For a
        // mouse this shows the logo and the bar together, and the pixel tests look for both.
        const uint8_t report[6] = {72, 2, 0, 1, 0, 0};
        power->ShowPowerReport(report, 6);

        profile->SetDeviceKind(KindMouse);
        profile->SetProfilePaths((folder.Path() + L"\\").c_str(), L"");
        profile->InitProfileList();
        profile->SelectOperationTab(2);
        profile->ShowProfileMenu(true);

        light->SetDeviceKind(KindMouse);
        std::vector<CDuiString> modes = {L"light_mode_color_cycle", L"light_mode_breathing",
                                         L"light_mode_static", L"light_mode_fixed_breathing",
                                         L"light_mode_off"};
        // Names and flags run in parallel, one flag for each mode.
        light->InitModes(modes, {1, 1, 1, 1, 1}, 4, 4);
        light->SetMultiDeviceFlag(1);
        LightSettings s;
        // Counted from 0, so this picks light_mode_static, the third name in the list.
        s.Mode = 2;
        s.Brightness = 3;
        s.Speed = 2;
        // 255, 128, 0 is the 0xFF8000 that the first test looks for on the colour button.
        s.Red = 255;
        s.Green = 128;
        s.Blue = 0;
        light->SetLightSettings(s);

        keys->BindControls();
        keys->SetDeviceKind(KindMouse);
        keys->FillMacroCombo({L"macro1"});
        keys->SetKeyAssignment(KeyAssignment{KeyInfo{0, 0x20, 0x01, 0x06, 0}, KeyInfo{0, 0x10, 0x01, 0, 0}});

        // Marks the layout as out of date; it is recalculated with the next paint, so the new
        // positions and pixels are there only after the messages have been pumped.
        pm->NeedUpdate();
        InvalidateRect(hwnd, nullptr, TRUE);
        testsupport::PumpFor(300);
    }

    CGalleryWnd wnd;
    HWND hwnd = nullptr;
    CPaintManagerUI* pm = nullptr;
    CMpDevicePowerUI* power = nullptr;
    CDeviceProfileUI* profile = nullptr;
    CLightControlUI* light = nullptr;
    CKeySetControlUI* keys = nullptr;
    testsupport::TempDir folder;
};

// Checks in three ways: rectangles through CheckLayout, text through the labels that drew nothing,
// and colours by counting pixels. The picture is saved first, so a failed check still leaves an
// image to look at.
TEST_F(PanelGallery, EveryPanelIsWholeAndDrawnAsItsControlsAre) {
    FillAsMousePage();
    RECT client;
    GetClientRect(hwnd, &client);
    ASSERT_EQ(client.right, kWidth);

    testsupport::WindowShot shot(hwnd);
    EXPECT_TRUE(shot.SavePng(L"panels_gallery.png"));

    const auto faults = testsupport::CheckLayout(pm->GetRoot());
    EXPECT_TRUE(faults.empty()) << testsupport::Describe(faults);
    // Adds one failure for each label instead of stopping, so a single run names them all.
    for (const auto& name : testsupport::LabelsWithoutText(shot, pm->GetRoot())) {
        ADD_FAILURE() << "no text drawn: " << WideToUtf8(name.c_str());
    }

    // Each panel paints its own background, and the colour button shows the light colour.
    EXPECT_GT(shot.CountNear(keys->GetPos(), 0x1F2228, 0), 1000);
    EXPECT_GT(shot.CountNear(light->GetPos(), 0x1F2228, 0), 1000);
    EXPECT_GT(shot.CountNear(profile->GetPos(), 0x1F2228, 0), 1000);
    // The counts are lower bounds, not exact numbers, because a control may paint other things
    // over its fill.
    EXPECT_GT(shot.CountNear(pm->FindControl(L"deng_colordp_btn")->GetPos(), 0xFF8000, 0), 100);
    EXPECT_GT(shot.CountNear(pm->FindControl(L"device_wuxian_logo")->GetPos(), 0x4696FA, 0), 10);
}

// Samples a strip one pixel high through the middle of the bar, on either side of the 72 % mark.
TEST_F(PanelGallery, TheBatteryBarFillsFromTheLeft) {
    FillAsMousePage();
    testsupport::WindowShot shot(hwnd);
    const RECT& bar = pm->FindControl(L"device_Power_progress")->GetPos();
    const int y = (bar.top + bar.bottom) / 2;
    const int width = bar.right - bar.left;
    // 72 % charged: green over the left seven tenths, the used part at the right.
    const RECT left = {bar.left + 4, y, bar.left + width * 6 / 10, y + 1};
    // On a bar from 0 to 100 the strips cover 4 to 60 and 80 to 96. The border at 72 falls in the
    // gap between them, so rounding cannot move it into a strip, and 4 pixels at each end keep
    // clear of the bar's edge.
    const RECT right = {bar.left + width * 8 / 10, y, bar.right - 4, y + 1};
    // The strip is one pixel high, so its width is its pixel count: every pixel must be green.
    EXPECT_EQ(shot.CountNear(left, 0x3CC85A), left.right - left.left);
    EXPECT_EQ(shot.CountNear(right, 0x3CC85A), 0);
}

// Looks at the lighting panel only. The list must not be empty, or the loop would pass without
// having checked a control.
TEST_F(PanelGallery, WhatIsDisabledShowsNoAccentColour) {
    FillAsMousePage();
    testsupport::WindowShot shot(hwnd);
    std::vector<CControlUI*> disabled;
    CollectDisabled(light, disabled);
    // The static mode leaves the multicolour check unused, whatever else a container disables.
    ASSERT_FALSE(disabled.empty());
    for (CControlUI* control : disabled) {
        SCOPED_TRACE(WideToUtf8(testsupport::ControlPath(control).c_str()));
        EXPECT_EQ(shot.CountNear(control->GetPos(), 0x3C6FD1, 24), 0);
    }
}

// The same controls at 144 DPI: images, corners and fonts scale together, so nothing is cut or blurred apart.
TEST(PanelGalleryAt144Dpi, TheLightingPageIsWholeAndDrawn) {
    CPaintManagerUI::SetResourcePath(paneltest::SkinFolder());
    ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    RegisterPanelControls();
    CGalleryWnd wnd(kLightPage);
    testsupport::ParkPointer();
    HWND hwnd = wnd.Create(nullptr, L"panels 144", WS_POPUP | WS_VISIBLE, 0, 0, 0, 800, 440);
    ASSERT_NE(hwnd, nullptr);
    CPaintManagerUI* pm = wnd.GetPaintManager();
    // The window is created at 800 x 440 and scaled afterwards, so this also tries the change of
    // scale on a finished window.
    pm->SetDPI(144);
    auto* light = Panel<CLightControlUI>(pm, L"LightControlItem", L"LightControl");
    auto* profile = Panel<CDeviceProfileUI>(pm, L"DeviceProfileItem", L"DeviceProfile");
    ASSERT_TRUE(light && profile);
    testsupport::TempDir folder;
    profile->SetDeviceKind(KindKeyboard);
    profile->SetProfilePaths((folder.Path() + L"\\").c_str(), L"");
    profile->InitProfileList();
    profile->ShowProfileMenu(true);
    light->SetDeviceKind(KindKeyboard);
    std::vector<CDuiString> modes;
    // Mode 20 needs an entry at index 20, hence 21 rows. They can all carry the same name because
    // the mode is chosen by its index.
    for (int i = 0; i < 21; ++i) modes.push_back(L"light_mode_static");
    light->InitModes(modes, std::vector<int>(21, 1), 4, 4);
    LightSettings s;
    s.Mode = 20;  // the custom mode shows its group combo beside the mode combo
    s.Brightness = 2;
    s.Red = 40;
    s.Green = 160;
    s.Blue = 255;
    light->SetLightSettings(s);
    // Comes after SetLightSettings, which has to put the panel into the custom mode first.
    light->SelectCustomMode(0);
    pm->NeedUpdate();
    InvalidateRect(hwnd, nullptr, TRUE);
    testsupport::PumpFor(300);

    RECT client;
    GetClientRect(hwnd, &client);
    // 800 x 144 / 96 = 1200.
    EXPECT_EQ(client.right, 1200);
    testsupport::WindowShot shot(hwnd);
    EXPECT_TRUE(shot.SavePng(L"panels_gallery_144dpi.png"));
    const auto faults = testsupport::CheckLayout(pm->GetRoot());
    EXPECT_TRUE(faults.empty()) << testsupport::Describe(faults);
    for (const auto& name : testsupport::LabelsWithoutText(shot, pm->GetRoot())) {
        ADD_FAILURE() << "no text drawn: " << WideToUtf8(name.c_str());
    }
    DestroyWindow(hwnd);
    testsupport::PumpPending(3);
    CResourceManager::Release();
}

}  // namespace
