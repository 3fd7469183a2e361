// The device pages the main window builds at initialisation, the elements its builder creates, and a
// picture of the mouse page once the simulated mouse is plugged in (discovery_mouse_page.png).
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "DiscoveryBench.h"
#include "common/WindowShot.h"
#include "panels/MpDevicePowerUI.h"

namespace {

using namespace DuiLib;
using discovery::Bench;
using discovery::Want;

constexpr int kMouseRow = 0;
constexpr int kKeyboardRow = 1;

// The mouse and the keyboard categories build their pages, in table order; the others have no class yet.
TEST(DevicePages, TheMouseKeyboardAndPadCategoriesBuildPages) {
    Bench bench;
    bench.Start();
    for (const wchar_t* name : MainWndNames::Singles) EXPECT_NE(bench.Control(name), nullptr) << name;
    CMainWnd& wnd = bench.wnd;
    ASSERT_EQ(wnd.GetMice().size(), 1u);
    ASSERT_EQ(wnd.GetKeyboards().size(), 1u);
    ASSERT_EQ(wnd.GetMousePads().size(), 1u);
    // The headset's page comes with its own layout; until then its category builds nothing.
    const size_t headsets = wnd.GetHeadsets().size();
    ASSERT_LE(headsets, 1u);
    const size_t built = 3 + headsets;
    ASSERT_EQ(wnd.GetPowerPanels().size(), built);
    ASSERT_EQ(wnd.GetDeviceEntryCount(), static_cast<int>(built));
    // Each tab layout: its placeholder page, the mouse's, the keyboard's, then the pad's.
    auto* pages = static_cast<CTabLayoutUI*>(bench.Control(MainWndNames::PageSwitch));
    auto* powers = static_cast<CTabLayoutUI*>(bench.Control(MainWndNames::PowerSwitch));
    ASSERT_EQ(pages->GetCount(), static_cast<int>(built) + 1);
    ASSERT_EQ(powers->GetCount(), static_cast<int>(built) + 1);

    CTavrinMouseDevice* mouse = bench.Mouse();
    ASSERT_NE(mouse, nullptr);
    EXPECT_EQ(pages->GetItemAt(1), mouse);
    EXPECT_EQ(powers->GetItemAt(1), wnd.GetPowerPanels()[0]);
    EXPECT_EQ(mouse->GetPageXml(), DevicePageTable[kMouseRow].deviceXml);
    EXPECT_EQ(mouse->GetOwnerWindow(), bench.hwnd);
    EXPECT_EQ(mouse->GetKeyCount(), 11);
    EXPECT_EQ(mouse->GetZoneCount(), 6);
    EXPECT_EQ(mouse->GetTableIndex(), kMouseRow);
    EXPECT_EQ(mouse->HasPowerReport(), 1);
    EXPECT_EQ(mouse->GetLogoZone(), -1);
    EXPECT_EQ(mouse->GetModelName(), DuiLib::CDuiString(L"mouse"));
    EXPECT_EQ(mouse->GetPowerPanel(), wnd.GetPowerPanels()[0]);
    EXPECT_TRUE(mouse->GetDeviceSlot().Equals(DeviceSlotTable[4]));
    EXPECT_EQ(mouse->GetDeviceIndex(), 1);
    EXPECT_EQ(mouse->GetLightConfigName(), DuiLib::CDuiString(L"nimra_light"));
    // InitPage found the page's controls through the window.
    EXPECT_NE(mouse->GetSelectPanel(), nullptr);
    EXPECT_NE(mouse->GetLightPanel(), nullptr);

    CDeviceOptionUI* entry = bench.MouseEntry();
    EXPECT_EQ(entry->GetDevice(), mouse);
    EXPECT_EQ(mouse->GetOwnerOption(), entry);
    EXPECT_FALSE(entry->IsEntryVisible());
    EXPECT_EQ(entry->GetDeviceType(), KindMouse);
    EXPECT_EQ(entry->GetBoundPageIndex(), 1);
    EXPECT_EQ(DuiLib::CDuiString(entry->GetBoundLayoutName()), DuiLib::CDuiString(MainWndNames::PageSwitch));
    EXPECT_EQ(entry->GetPowerTabIndex(), 1);
    EXPECT_EQ(entry->GetPowerTabName(), DuiLib::CDuiString(MainWndNames::PowerSwitch));
    EXPECT_FALSE(entry->IsSyncSelected());

    CTavrinUSBDevice* keyboard = wnd.GetKeyboards()[0];
    ASSERT_NE(keyboard, nullptr);
    EXPECT_EQ(pages->GetItemAt(2), keyboard);
    EXPECT_EQ(powers->GetItemAt(2), wnd.GetPowerPanels()[1]);
    EXPECT_EQ(keyboard->GetPageXml(), DevicePageTable[kKeyboardRow].deviceXml);
    EXPECT_EQ(keyboard->GetTableIndex(), kKeyboardRow);
    EXPECT_EQ(keyboard->GetPowerPanel(), wnd.GetPowerPanels()[1]);
    CDeviceOptionUI* keyboardEntry = wnd.GetDeviceEntry(1);
    EXPECT_EQ(keyboardEntry->GetDevice(), keyboard);
    EXPECT_EQ(keyboardEntry->GetDeviceType(), KindKeyboard);
    EXPECT_FALSE(keyboardEntry->IsEntryVisible());
    EXPECT_EQ(keyboardEntry->GetBoundPageIndex(), 2);
    EXPECT_EQ(keyboardEntry->GetPowerTabIndex(), 2);

    CTavrinUSBDevice* pad = wnd.GetMousePads()[0];
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pages->GetItemAt(3), pad);
    EXPECT_STREQ(pad->GetClass(), L"TavrinMousePadDevice");
    EXPECT_EQ(pad->GetPageXml(), DevicePageTable[2].deviceXml);
    EXPECT_EQ(pad->GetZoneCount(), 15);
    EXPECT_EQ(pad->GetKeyCount(), 0);
    EXPECT_EQ(pad->HasPowerReport(), 0);
    EXPECT_EQ(pad->GetModelName(), DuiLib::CDuiString(L"MousePad"));
    EXPECT_TRUE(pad->GetDeviceSlot().Equals(DeviceSlotTable[8]));
    EXPECT_EQ(pad->GetDeviceIndex(), 2);
    EXPECT_NE(pad->GetSelectPanel(), nullptr);
    EXPECT_NE(pad->GetLightPanel(), nullptr);
    EXPECT_NE(pad->GetProfilePanel(), nullptr);
    CDeviceOptionUI* padEntry = wnd.GetDeviceEntry(2);
    EXPECT_EQ(padEntry->GetDevice(), pad);
    EXPECT_EQ(padEntry->GetDeviceType(), KindMousePad);
    EXPECT_EQ(padEntry->GetBoundPageIndex(), 3);
}

// The builder's elements ignore case; a class or file that does not exist yet gives nothing.
TEST(DevicePages, ElementTable) {
    Bench bench;
    bench.Start();
    struct Case {
        const wchar_t* element;
        const wchar_t* wantClass;  // null: nothing is created
    };
    const Case cases[] = {
        {L"TavrinMouseDevice", L"TavrinUSBDevice"},
        {L"tavrinmousedevice", L"TavrinUSBDevice"},
        {L"SelectPanel", L"SelectPanel"},
        {L"DEVICEKEYBUTTON", L"DeviceKeyButton"},
        {L"DeviceProfile", L"DeviceProfile"},
        {L"LightControl", L"LightControl"},
        {L"keysetcontrol", L"KeySetControl"},
        {L"DeviceProfileUI", L"DeviceProfile"},
        {L"LightSetControlUI", L"LightControl"},
        {L"KeySetControlUI", L"KeySetControl"},
        {L"TavrinKeyboardDevice", L"TavrinKeyboardDevice"},
        {L"TavrinMousePadDevice", L"TavrinMousePadDevice"},
        {L"tavrinhs9170device", L"TavrinHS9170Device"},
        {L"MacroSetControlUI", L"MacroControl"},
        {L"ShootKeySetControlUI", L"ShootControl"},
        {L"shootcontrol", L"ShootControl"},
        // A layout row whose file is not in the skin builds nothing.
        {L"VirtualSetControlUI", nullptr},
        {L"Label", nullptr},
        {L"", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "element \"" << c.element << "\"");
        std::unique_ptr<CControlUI> made(bench.wnd.CreateControl(c.element));
        if (!c.wantClass) {
            EXPECT_EQ(made, nullptr);
            continue;
        }
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->GetClass(), c.wantClass);
    }
    std::unique_ptr<CControlUI> mouse(bench.wnd.CreateControl(kTavrinMouseDeviceElement));
    EXPECT_NE(dynamic_cast<CTavrinMouseDevice*>(mouse.get()), nullptr);
}

int CountNear(const testsupport::WindowShot& shot, const RECT& rc, DWORD rgb, int tolerance) {
    int n = 0;
    for (int y = rc.top; y < rc.bottom; ++y) {
        for (int x = rc.left; x < rc.right; ++x) {
            const DWORD p = shot.Pixel(x, y);
            const int dr = static_cast<int>((p >> 16) & 0xFF) - static_cast<int>((rgb >> 16) & 0xFF);
            const int dg = static_cast<int>((p >> 8) & 0xFF) - static_cast<int>((rgb >> 8) & 0xFF);
            const int db = static_cast<int>(p & 0xFF) - static_cast<int>(rgb & 0xFF);
            n += std::abs(dr) <= tolerance && std::abs(dg) <= tolerance && std::abs(db) <= tolerance;
        }
    }
    return n;
}

// The window as the user first sees it with the mouse on its cable: the entry selected, the mouse page
// shown with the profile the connect read.
TEST(DevicePages, MousePagePicture) {
    Bench bench;
    bench.Start();
    bench.rig.mouse.PlugCable(true);
    ASSERT_TRUE(bench.PumpUntil(Want().Wired().Entry(true).Selected(true).Window(true),
                                [&] { return !bench.Firmware().FramesOf(CMD_READ_SETTINGS).empty(); }));
    testsupport::PumpFor(300);
    testsupport::WindowShot shot(bench.hwnd);
    EXPECT_TRUE(shot.SavePng(L"discovery_mouse_page.png"));
    // The mouse body inside the picture panel, and the no-device line gone.
    CTavrinMouseDevice* mouse = bench.Mouse();
    EXPECT_GT(CountNear(shot, mouse->GetSelectPanel()->GetPos(), 0x26292F, 12), 5000);
    EXPECT_FALSE(bench.Control(MainWndNames::NoDevice)->IsVisible());
}

}  // namespace
