// Binding the mouse page: the page built from the skin's mousedevice.xml in a detached tree with the real
// panels, and small layouts for the binding rules the skin does not show.
#include <gtest/gtest.h>

#include <string>

#include "MousePageSupport.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "panels/DeviceProfileUI.h"
#include "panels/KeySetControlUI.h"
#include "panels/LightControlUI.h"
#include "ui/UISlider.h"

namespace {

using mousetest::MousePage;

// White has the same value in any channel order, so these checks don't depend on the buttons
// packing red, then blue, then green.
constexpr DWORD kWhite = 0x00FFFFFF;

// Appends n without padding: L"DPI_layout_" and 4 give "DPI_layout_4". The string is returned by
// value, so a c_str() taken from the call is good only until the end of that full expression.
std::wstring Numbered(const wchar_t* prefix, int n) { return prefix + std::to_wstring(n); }

// Each pointer the mouse holds after set-up is compared with the control found by name in the same
// tree, so a button bound to the wrong slot fails as well as one left null.
TEST(MousePageBinding, TheSkinPageBindsEveryButtonAndPanel) {
    MousePage page;
    ASSERT_NE(page.mouse, nullptr);
    CTavrinMouseDevice& mouse = *page.mouse;
    mousetest::SetUpMousePage(mouse, nullptr);

    EXPECT_EQ(mouse.GetDeviceKind(), KindMouse);
    DuiLib::CControlUI* picture = page.Find(kMouseKeyLightPanel);
    ASSERT_NE(picture, nullptr);
    // The casts let pointers of different classes be compared by address. They match only while
    // the CControlUI part lies at the start of the panel object.
    EXPECT_EQ(static_cast<void*>(mouse.GetSelectPanel()), static_cast<void*>(picture));
    EXPECT_EQ(static_cast<void*>(mouse.GetLogoPanel()), static_cast<void*>(picture));
    for (int n = 0; n < 11; ++n) {
        SCOPED_TRACE(n);
        ASSERT_NE(mouse.GetKeyButton(n), nullptr);
        EXPECT_EQ(mouse.GetKeyButton(n), page.Button(Numbered(kKeyButtonPrefix, n).c_str()));
        // Binding turns the light on for light and logo buttons only; a key button on the same
        // picture stays unlit.
        EXPECT_FALSE(mouse.GetKeyButton(n)->IsLightShown());
    }
    ASSERT_EQ(mouse.GetLogoLightButtons().size(), 6u);
    for (int n = 0; n < 6; ++n) {
        SCOPED_TRACE(n);
        // Both groups start from the same state: light shown, white, full level. Code that tints
        // them later can therefore tell an untouched button by these values.
        for (CDeviceKeyButtonUI* button :
             {mouse.GetLightButton(n), mouse.GetLogoLightButtons()[static_cast<size_t>(n)]}) {
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->IsLightShown());
            EXPECT_EQ(button->GetLightColor(), kWhite);
            EXPECT_EQ(button->GetLightLevel(), 255);
        }
        EXPECT_EQ(mouse.GetLightButton(n), page.Button(Numbered(kLightButtonPrefix, n).c_str()));
        EXPECT_EQ(mouse.GetLogoLightButtons()[static_cast<size_t>(n)],
                  page.Button(Numbered(kLogoLightPrefix, n).c_str()));
    }
    ASSERT_NE(mouse.GetLogoButton(), nullptr);
    // The logo button is recognised by its tool tip, not its name, so changing that text in the
    // skin would unbind it.
    EXPECT_EQ(mouse.GetLogoButton()->GetToolTip(), DuiLib::CDuiString(kLogoTooltip));

    // The panels, set up for the mouse.
    auto* profile = page.Find<CDeviceProfileUI>(kMouseProfilePanel);
    ASSERT_NE(mouse.GetProfilePanel(), nullptr);
    EXPECT_EQ(mouse.GetProfilePanel(), profile);
    EXPECT_FALSE(profile->GetCurrentProfileUUID().IsEmpty());
    EXPECT_EQ(mouse.GetCurrentProfileName(), profile->GetCurrentProfileUUID());
    EXPECT_TRUE(page.Find(L"deng_Op_tab")->IsVisible());
    EXPECT_TRUE(page.Find(L"cursor_Op_tab")->IsVisible());  // the mouse hides no operation tab
    ASSERT_NE(mouse.GetLightPanel(), nullptr);
    EXPECT_EQ(static_cast<void*>(mouse.GetLightPanel()), static_cast<void*>(page.Find(kMouseLightPanel)));
    auto* modes = page.Find<DuiLib::CComboUI>(L"light_combo_modeSelect");
    ASSERT_NE(modes, nullptr);
    EXPECT_GT(modes->GetCount(), 0);
    EXPECT_EQ(static_cast<size_t>(modes->GetCount()), mouse.GetNameLists().lightModeNames.size());
    ASSERT_NE(mouse.GetKeyPanel(), nullptr);
    EXPECT_EQ(static_cast<void*>(mouse.GetKeyPanel()), static_cast<void*>(page.Find(kMouseKeyPanel)));
    // The assignment area stays hidden until SelectKey picks a button.
    EXPECT_FALSE(page.Find(L"keyset_layout")->IsVisible());

    // The page's profile file is the profile panel's current profile.
    EXPECT_EQ(mouse.LoadProfile(), 1);
    // One entry for each of the eleven key buttons bound above.
    EXPECT_EQ(mouse.GetKeyList().size(), 11u);
    // The file name is joined straight onto the folder, so UserFolder() has to end with its
    // separator.
    const std::wstring expected = page.roots.UserFolder() + profile->GetCurrentProfileUUID().str() + L".Json";
    EXPECT_EQ(mouse.GetProfileName().str(), expected);
}

// Control names are plain strings shared with the skin, so a rename on one side still compiles and
// shows up only as a null lookup.
TEST(MousePageBinding, SkinPageHoldsWhatTheCodeFinds) {
    MousePage page;
    ASSERT_NE(page.mouse, nullptr);
    for (const wchar_t* name :
         {kMouseSettingLayout, kMouseKeyLightPanel, kMouseOptionLayout, kMouseProfilePanel, kMouseLightPanel,
          kMouseKeyPanel, kMouseTipControl, kMouseKeyInfoList, L"device_function_switch",
          L"device_key_function_switch", L"text_test"}) {
        EXPECT_NE(page.Find(name), nullptr) << std::wstring(name);
    }
    // Each prefix has five controls, numbered 0 to 4, from "DPI_layout_0" to
    // "polling_rate_option_4".
    const wchar_t* perStage[] = {L"DPI_layout_",   L"DPI_enable_check_", L"DPI_model_",
                                 kDpiSliderPrefix, L"DPI_edit_",         L"polling_rate_option_"};
    for (const wchar_t* prefix : perStage) {
        for (int n = 0; n < 5; ++n) EXPECT_NE(page.Find(Numbered(prefix, n).c_str()), nullptr) << n;
    }
    for (int n = 0; n < 2; ++n)
        EXPECT_NE(page.Find(Numbered(kMouseSettingOptionPrefix, n).c_str()), nullptr) << n;
    for (const wchar_t* name : {L"pointer_speed_slider", L"pointer_precision_check", L"scrolls_page_check",
                                L"scroll_speed_slider", L"double_click_slider"}) {
        EXPECT_NE(page.Find(name), nullptr) << std::wstring(name);
    }
    // The function tabs: light or keys, macros, shoot data, system settings.
    EXPECT_GE(page.Find<DuiLib::CTabLayoutUI>(L"device_function_switch")->GetCount(), 4);
    // The count is exact here. Showing the keys page selects index 1 of this inner tab, while the
    // system page is index 3 of the outer one, which is why that needs at least four.
    EXPECT_EQ(page.Find<DuiLib::CTabLayoutUI>(L"device_key_function_switch")->GetCount(), 3);
}

TEST(MousePageBinding, FunctionPagesHideTheTipAndConnectRangesTheDpiSliders) {
    MousePage page;
    ASSERT_NE(page.mouse, nullptr);
    CTavrinMouseDevice& mouse = *page.mouse;
    mousetest::SetUpMousePage(mouse, nullptr);
    // Checked before the first page change, so that the hidden state below can only come from
    // ShowFunctionPage.
    ASSERT_TRUE(page.Find(kMouseTipControl)->IsVisible());
    mouse.ShowFunctionPage(FunctionPageSystem);
    EXPECT_FALSE(page.Find(kMouseTipControl)->IsVisible());
    EXPECT_EQ(page.Find<DuiLib::CTabLayoutUI>(L"device_function_switch")->GetCurSel(), 3);
    mouse.ShowFunctionPage(FunctionPageKeys);
    EXPECT_EQ(page.Find<DuiLib::CTabLayoutUI>(L"device_key_function_switch")->GetCurSel(), 1);

    // A maximum of 7 is set first, so the 96 found afterwards must have been written by InitDevice
    // and cannot be a value the skin already had.
    for (int n = 0; n < 5; ++n)
        page.Find<DuiLib::CSliderUI>(Numbered(kDpiSliderPrefix, n).c_str())->SetMaxValue(7);
    sim::SimMouseRig rig;
    ASSERT_TRUE(rig.mouse.OpenChannel(mouse.GetCommandChannel(), HID_INTERFACE_WIRED));
    mouse.InitDevice();
    for (int n = 0; n < 5; ++n) {
        auto* slider = page.Find<DuiLib::CSliderUI>(Numbered(kDpiSliderPrefix, n).c_str());
        EXPECT_EQ(slider->GetMinValue(), 0) << n;
        EXPECT_EQ(slider->GetMaxValue(), 96) << n;
    }
    // The rig is declared after the page and is destroyed before it, so the channel is closed by
    // hand while the simulated mouse still exists.
    sim::SimMouse::CloseChannel(mouse.GetCommandChannel());
}

TEST(MousePageBinding, SelectingAButtonShowsItsAssignment) {
    MousePage page;
    ASSERT_NE(page.mouse, nullptr);
    CTavrinMouseDevice& mouse = *page.mouse;
    mousetest::SetUpMousePage(mouse, nullptr);
    mouse.LoadProfile();
    mouse.ShowFunctionPage(FunctionPageKeys);
    auto* function = page.Find<DuiLib::CComboUI>(L"keyset_function_combo");
    ASSERT_NE(function, nullptr);
    struct Case {
        int position;
        bool macroOffered;
    };
    // Positions 6 and 7 lie on either side of the change. The two positions without macros come
    // last, so the item must be hidden again on a panel that has just shown it.
    for (const Case& c : {Case{3, true}, Case{6, true}, Case{7, false}, Case{10, false}}) {
        SCOPED_TRACE(c.position);
        mouse.SelectKey(c.position);
        EXPECT_EQ(mouse.GetSelectedKey(), c.position);
        EXPECT_TRUE(page.Find(L"keyset_layout")->IsVisible());
        const int macroItem = mouse.GetKeyPanel()->FindFunctionItem(FuncMacro);
        // Guards the lookup below: an index under 0 means the function has no item in the combo.
        ASSERT_GE(macroItem, 0);
        // The macro item is hidden, not removed, so the combo still holds it at the same index
        // when it is not offered.
        EXPECT_EQ(function->GetItemAt(macroItem)->IsVisible(), c.macroOffered);
    }
}

// Layout text around one setting layout; the page XML path only has to be non-empty.
std::wstring Page(const std::wstring& settingLayout) {
    // The text goes in unescaped, so it must be well-formed XML. It may hold several siblings, as
    // when a picture and an Include stand side by side.
    return L"<TavrinMouseDevice name=\"mouse_device_page\"><VerticalLayout>" + settingLayout +
           L"</VerticalLayout></TavrinMouseDevice>";
}

// Buttons count when they are DeviceKeyButtons placed directly in a SelectPanel that is itself
// directly inside the setting layout. The layout holds one button for each way of missing that,
// next to buttons that bind through their name, user data or tool tip.
TEST(MousePageBinding, PictureButtonRules) {
    const std::wstring layout = Page(
        L"<SelectPanel name=\"outside\"><DeviceKeyButton name=\"key_9\"/></SelectPanel>"
        L"<TabLayout name=\"mouse_device_seting_layout\">"
        L"  <VerticalLayout name=\"not_a_panel\"><DeviceKeyButton name=\"key_8\"/></VerticalLayout>"
        L"  <SelectPanel name=\"first\">"
        L"    <DeviceKeyButton name=\"Light_0_2\"/>"
        L"    <DeviceKeyButton name=\"light_0_300\"/>"
        L"    <DeviceKeyButton name=\"zone\" userdata=\"light_3\"/>"
        L"    <DeviceKeyButton name=\"odd\" userdata=\"key_4\"/>"
        L"    <DeviceKeyButton name=\"light_6\"/>"
        L"    <DeviceKeyButton name=\"mark\" tooltip=\"LOGO\"/>"
        L"    <Button name=\"key_5\"/>"
        L"    <HorizontalLayout><DeviceKeyButton name=\"key_7\"/></HorizontalLayout>"
        L"  </SelectPanel>"
        L"  <SelectPanel name=\"second\"><DeviceKeyButton name=\"key_1\"/><DeviceKeyButton "
        L"name=\"light_0_0\"/>"
        L"  </SelectPanel>"
        L"</TabLayout>");
    MousePage page(layout.c_str());
    ASSERT_NE(page.mouse, nullptr);
    CTavrinMouseDevice& mouse = *page.mouse;
    mousetest::SetUpMousePage(mouse, nullptr);

    // The first SelectPanel wins: "not_a_panel" stands before it but is another type, and "second"
    // only adds its buttons.
    EXPECT_EQ(static_cast<void*>(mouse.GetSelectPanel()), static_cast<void*>(page.Find(L"first")));
    EXPECT_EQ(static_cast<void*>(mouse.GetLogoPanel()), static_cast<void*>(page.Find(L"first")));
    ASSERT_EQ(mouse.GetLogoLightButtons().size(), 3u);  // "light_0_300" is beyond the 256 the page may have
    // The name matches in spite of its capital L. Its number 2 is the highest accepted, so the
    // list gets 2 + 1 = 3 slots.
    EXPECT_EQ(mouse.GetLogoLightButtons()[2], page.Button(L"Light_0_2"));
    EXPECT_EQ(mouse.GetLogoLightButtons()[0], page.Button(L"light_0_0"));  // later panels count too
    // No button is numbered 1, so the gap stays as a null slot, and code walking this list has to
    // expect nulls.
    EXPECT_EQ(mouse.GetLogoLightButtons()[1], nullptr);
    EXPECT_FALSE(page.Button(L"light_0_300")->IsLightShown());
    // The name "zone" carries no number; the 3 comes from the user data "light_3".
    EXPECT_EQ(mouse.GetLightButton(3), page.Button(L"zone"));
    EXPECT_TRUE(page.Button(L"zone")->IsLightShown());
    EXPECT_EQ(mouse.GetKeyButton(4), nullptr);    // user data names light buttons only
    EXPECT_EQ(mouse.GetLightButton(6), nullptr);  // six zones
    EXPECT_EQ(mouse.GetLogoButton(), page.Button(L"mark"));
    EXPECT_EQ(mouse.GetKeyButton(1), page.Button(L"key_1"));
    // Button 5 is a plain Button, 7 sits one level too deep, 8 is in a VerticalLayout and 9 is
    // outside the setting layout.
    for (int n : {5, 7, 8, 9}) EXPECT_EQ(mouse.GetKeyButton(n), nullptr) << n;
}

// The first layout has a picture but no setting layout, the second a setting layout but no
// picture. Both include the key panel's XML, so a null key panel means that binding stopped early,
// not that the panel was absent from the tree.
TEST(MousePageBinding, WithoutTheSettingLayoutOrAPictureNothingIsBound) {
    const std::wstring layouts[] = {
        Page(L"<SelectPanel><DeviceKeyButton name=\"key_0\"/></SelectPanel>"
             L"<Include source=\"XML\\CustomControlXML\\KeySetControl.xml\"/>"),
        Page(L"<TabLayout name=\"mouse_device_seting_layout\"><VerticalLayout/></TabLayout>"
             L"<Include source=\"XML\\CustomControlXML\\KeySetControl.xml\"/>"),
    };
    for (const std::wstring& layout : layouts) {
        SCOPED_TRACE(testing::PrintToString(layout));
        MousePage page(layout.c_str());
        ASSERT_NE(page.mouse, nullptr);
        mousetest::SetUpMousePage(*page.mouse, nullptr);
        EXPECT_EQ(page.mouse->GetSelectPanel(), nullptr);
        EXPECT_EQ(page.mouse->GetKeyButton(0), nullptr);
        EXPECT_EQ(page.mouse->GetKeyPanel(), nullptr);  // the panels wait for a picture
    }
}

TEST(MousePageBinding, AnEmptyPagePathUnbindsEverything) {
    MousePage page;
    ASSERT_NE(page.mouse, nullptr);
    CTavrinMouseDevice& mouse = *page.mouse;
    mousetest::SetUpMousePage(mouse, nullptr);
    mouse.SetPageXml(L"");
    // This is the second binding of a page already bound by SetUpMousePage, so the zeros and nulls
    // show that old results are cleared. The controls themselves still live in the page's tree.
    mouse.InitPage();
    EXPECT_EQ(mouse.GetKeyCount(), 0);
    EXPECT_EQ(mouse.GetZoneCount(), 0);
    EXPECT_EQ(mouse.GetKeyButton(0), nullptr);
    EXPECT_EQ(mouse.GetLightButton(0), nullptr);
}

}  // namespace
