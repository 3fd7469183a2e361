/*
 * Checks which controls of a page the device object takes hold of, how it tints them and what it
 * logs when one is absent. The page tests build a layout with devtest::DevicePage, set the page
 * path, key count and zone count on its device, and call InitPage. They then compare the pointers
 * the device hands out with controls looked up by name in the same tree. The counts have to be set
 * before InitPage, since they decide which numbered buttons are bound.
 */
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "common/DebugLogCapture.h"
#include "devices/light/ZoneColor.h"

namespace {

// White has equal red, green and blue bytes, so these checks say nothing about channel order; the
// light output test uses unequal bytes for that.
constexpr DWORD kWhite = 0x00FFFFFF;
// The controls come from the skin layouts, not from this path. The device needs it non-empty to
// bind a page, and the log lines about missing controls begin with it.
constexpr wchar_t kPageXml[] = L"XML\\DeviceXml\\test.xml";

// The page's canonical button names; the layouts also spell some in other letter case.
std::wstring KeyName(int n) { return IndexedControlName(DevicePageNames::KeyButtonPrefix, n).str(); }
std::wstring LightName(int n) { return IndexedControlName(DevicePageNames::LightButtonPrefix, n).str(); }

// SetUpPage and Button are shared by the tests that use 5 keys and 6 zones; valid numbers are
// therefore 0 to 4 for keys and 0 to 5 for lights.
class BindingTest : public ::testing::Test {
protected:
    // The page as the main window sets it up: 5 keys, 6 zones, then InitPage.
    static void SetUpPage(CTavrinUSBDevice& device) {
        device.SetPageXml(kPageXml);
        device.SetKeyCount(5);
        device.SetZoneCount(6);
        device.InitPage();
    }
    // Looks the button up in the tree without going through the device's bindings, so it also
    // finds buttons the device left unbound.
    CDeviceKeyButtonUI* Button(devtest::DevicePage& page, const std::wstring& name) {
        return page.Find<CDeviceKeyButtonUI>(name.c_str());
    }
};

TEST_F(BindingTest, KeyButtonsAreBoundByNumberWithoutTint) {
    devtest::DevicePage page("skin/device_page.xml");
    ASSERT_NE(page.device, nullptr);
    SetUpPage(*page.device);
    CTavrinUSBDevice& device = *page.device;
    // Compared as bare addresses: the bound panel must be the very object that the name search
    // finds.
    EXPECT_EQ(static_cast<void*>(device.GetSelectPanel()), static_cast<void*>(page.Find(L"SelectPanel")));

    CDeviceKeyButtonUI* key3 = Button(page, KeyName(3));
    ASSERT_NE(key3, nullptr);
    EXPECT_EQ(device.GetKeyButton(3), key3);
    EXPECT_FALSE(key3->IsLightShown());
    // A freshly constructed button supplies the expected colour, so the test holds whatever the
    // default is: binding a key button must not touch its colour.
    EXPECT_EQ(key3->GetLightColor(), CDeviceKeyButtonUI().GetLightColor());
    EXPECT_EQ(device.GetKeyButton(0), Button(page, L"KEY_0"));  // the prefix ignores case
    EXPECT_EQ(device.GetKeyButton(1), nullptr);  // a plain button of that name is no key button
    EXPECT_EQ(device.GetKeyButton(2), nullptr);
    EXPECT_EQ(device.GetKeyButton(4), nullptr);
    EXPECT_EQ(device.GetKeyButton(9), nullptr);  // key button 9 lies beyond 5 keys
}

TEST_F(BindingTest, LightButtonsAreBoundWithinTheZonesAndTintedWhite) {
    devtest::DevicePage page("skin/device_page.xml");
    ASSERT_NE(page.device, nullptr);
    SetUpPage(*page.device);
    CTavrinUSBDevice& device = *page.device;

    // Light_4 is spelled in the layout's own letter case, because the lookup here goes by the
    // control's name while the device binds by the number after the prefix.
    for (const std::wstring& name : {LightName(2), std::wstring(L"Light_4"), LightName(5)}) {
        SCOPED_TRACE(testing::PrintToString(name));
        CDeviceKeyButtonUI* button = Button(page, name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsLightShown());
        EXPECT_EQ(button->GetLightColor(), kWhite);
        EXPECT_EQ(button->GetLightLevel(), 255);
    }
    EXPECT_EQ(device.GetLightButton(2), Button(page, LightName(2)));
    EXPECT_EQ(device.GetLightButton(4), Button(page, L"Light_4"));
    EXPECT_EQ(device.GetLightButton(5), Button(page, LightName(5)));

    // Light button 7 on a device with 6 zones stays unbound and untinted.
    CDeviceKeyButtonUI* light7 = Button(page, LightName(7));
    ASSERT_NE(light7, nullptr);
    EXPECT_FALSE(light7->IsLightShown());
    // These numbers lie within the 6 zones but have no bound button, so the getter answers null
    // rather than a neighbouring button.
    for (int i : {0, 1, 3}) EXPECT_EQ(device.GetLightButton(i), nullptr) << i;
    EXPECT_EQ(device.GetLightButton(7), nullptr);
}

TEST_F(BindingTest, LightOutputTintsVisibleLightButtonsWithTheirZones) {
    devtest::DevicePage page("skin/device_page.xml");
    ASSERT_NE(page.device, nullptr);
    SetUpPage(*page.device);
    CTavrinUSBDevice& device = *page.device;
    // Time stands still at 0 and a sleep returns at once, which keeps the test from waiting on the
    // light engine.
    struct NoWaitClock : ILightClock {
        uint32_t NowMs() override { return 0; }
        void SleepMs(uint32_t) override {}
    } clock;
    device.LightEngine().SetClock(&clock);  // the channel is closed: the failed send must not sleep

    // Four different bytes make a swapped channel visible: 0x10, 0x30 << 8 and 0x20 << 16 add up
    // to 0x00203010, and the last argument, 0x80, comes back as the light level.
    for (int zone = 0; zone < 6; ++zone) device.SetZoneColor(zone, MakeZoneWord(0x10, 0x20, 0x30, 0x80));
    // The tint has to reach the buttons even though the channel is closed and the frame cannot be
    // sent.
    device.OutputLightFrame();
    CDeviceKeyButtonUI* light2 = Button(page, LightName(2));
    EXPECT_EQ(light2->GetLightColor(), 0x00203010u);  // red | blue << 8 | green << 16
    EXPECT_EQ(light2->GetLightLevel(), 0x80);
    EXPECT_EQ(Button(page, L"Light_4")->GetLightColor(), 0x00203010u);
    // The hidden button keeps its white tint.
    EXPECT_EQ(Button(page, LightName(5))->GetLightColor(), kWhite);
    EXPECT_EQ(Button(page, LightName(5))->GetLightLevel(), 255);
}

// A panel deeper in the tree is not taken, and without a panel no button is bound either. The
// light button itself exists, as the name search shows, but stays untinted.
TEST_F(BindingTest, SelectPanelMustBeAChildOfTheDevice) {
    devtest::DevicePage page("skin/nested_panel_page.xml");
    ASSERT_NE(page.device, nullptr);
    SetUpPage(*page.device);
    EXPECT_EQ(page.device->GetSelectPanel(), nullptr);
    EXPECT_EQ(page.device->GetKeyButton(0), nullptr);
    EXPECT_EQ(page.device->GetLightButton(0), nullptr);
    CDeviceKeyButtonUI* light0 = Button(page, LightName(0));
    ASSERT_NE(light0, nullptr);
    EXPECT_FALSE(light0->IsLightShown());
}

// With two panels only the first one's buttons count. Key number 1 is within the 5 keys and still
// stays null, because its button belongs to the other panel.
TEST_F(BindingTest, FirstSelectPanelWinsAndEmptyPageUnbindsEverything) {
    devtest::DevicePage page("skin/two_panels_page.xml");
    ASSERT_NE(page.device, nullptr);
    SetUpPage(*page.device);
    EXPECT_EQ(static_cast<void*>(page.device->GetSelectPanel()),
              static_cast<void*>(page.Find(L"first_panel")));
    EXPECT_EQ(page.device->GetKeyButton(0), Button(page, KeyName(0)));
    EXPECT_EQ(page.device->GetKeyButton(1), nullptr);  // key button 1 sits in the second panel

    // An empty path followed by InitPage clears the earlier bindings and also sets both counts to
    // 0, so a later page needs its counts set again.
    page.device->SetPageXml(L"");
    page.device->InitPage();
    EXPECT_EQ(page.device->GetKeyButton(0), nullptr);
    EXPECT_EQ(page.device->GetKeyCount(), 0);
    EXPECT_EQ(page.device->GetZoneCount(), 0);
}

}  // namespace

namespace {

TEST(BindingCounts, ChangingTheZoneCountKeepsTheButtonsBelowIt) {
    devtest::DevicePage page("skin/device_page.xml");
    ASSERT_NE(page.device, nullptr);
    CTavrinUSBDevice& device = *page.device;
    device.SetPageXml(kPageXml);
    device.SetKeyCount(5);
    device.SetZoneCount(6);
    device.InitPage();
    auto* light4 = page.Find<CDeviceKeyButtonUI>(L"Light_4");
    auto* light2 = page.Find<CDeviceKeyButtonUI>(LightName(2).c_str());

    // Going from 6 zones to 3 keeps lights 0 to 2 and drops the pointer to light 4 at once,
    // without another InitPage.
    device.SetZoneCount(3);
    EXPECT_EQ(device.GetLightButton(2), light2);
    EXPECT_EQ(device.GetLightButton(4), nullptr);
    // Raising the count only makes room again; it does not search the page.
    device.SetZoneCount(6);
    EXPECT_EQ(device.GetLightButton(2), light2);
    EXPECT_EQ(device.GetLightButton(4), nullptr);  // dropped with the zone; bound again by InitPage
    device.InitPage();
    EXPECT_EQ(device.GetLightButton(4), light4);
}

}  // namespace

namespace {

// A control the page's layout lacks is logged once, with the page's layout file; a complete page logs
// nothing.
class MissingPageControls : public ::testing::Test {
protected:
    // Each round looks for the page's controls again, and the second round would log a missing one
    // a second time if the device did not remember it.
    static void BindTwice(CTavrinUSBDevice& device) {
        device.SetPageXml(kPageXml);
        device.SetKeyCount(2);
        device.SetZoneCount(2);
        for (int round = 0; round < 2; ++round) {
            device.InitPage();
            device.ShowFunctionPage(FunctionPageKeys);
            device.ShowFunctionPage(FunctionPageSystem);
        }
    }
    // Lines about the page, which other code does not log.
    std::vector<std::wstring> PageLines() const {
        std::vector<std::wstring> lines;
        for (const std::wstring& line : log.Lines()) {
            // Position 0 means the line starts with the page path; a line that merely mentions it
            // further on is left out.
            if (line.find(kPageXml) == 0) lines.push_back(line);
        }
        return lines;
    }
    // The quotes keep a name from being counted where it is only part of a longer quoted name.
    static std::wstring Quoted(const wchar_t* name) { return std::wstring(L"\"") + name + L"\""; }

    testsupport::DebugLogCapture log;
};

TEST_F(MissingPageControls, CompletePageLogsNothing) {
    devtest::DevicePage page("skin/device_page.xml");
    ASSERT_NE(page.device, nullptr);
    BindTwice(*page.device);
    EXPECT_TRUE(PageLines().empty()) << testing::PrintToString(PageLines());
}

// The line total and the count of 1 per name work together: the first rules out lines about other
// controls, the second rules out repeats.
TEST_F(MissingPageControls, EachMissingNameIsLoggedOnceWithThePageFile) {
    // In the nested layout the panel is in the tree but not a direct child of the device, so it is
    // reported as missing like one that is absent.
    struct Case {
        const char* layout;
        std::vector<const wchar_t*> missing;
    } cases[] = {
        {"skin/nested_panel_page.xml",
         {kSelectPanelClass, DevicePageNames::FunctionSwitch, DevicePageNames::KeyFunctionSwitch}},
        {"skin/no_tabs_page.xml", {kSelectPanelClass, DevicePageNames::KeyFunctionSwitch}},
        {"skin/two_panels_page.xml", {DevicePageNames::FunctionSwitch, DevicePageNames::KeyFunctionSwitch}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.layout);
        // One capture serves all the layouts, so the lines of the previous case have to go before
        // the next page is built.
        log.Clear();
        devtest::DevicePage page(c.layout);
        ASSERT_NE(page.device, nullptr);
        BindTwice(*page.device);
        const std::vector<std::wstring> lines = PageLines();
        EXPECT_EQ(lines.size(), c.missing.size()) << testing::PrintToString(lines);
        for (const wchar_t* name : c.missing) EXPECT_EQ(log.Count(Quoted(name)), 1) << Quoted(name).c_str();
    }
}

// The device stands alone here, with no layout around it. Asking for a function page then finds no
// tabs, but that says nothing about the layout and must stay silent.
TEST_F(MissingPageControls, NothingIsLoggedBeforeThePageIsInATree) {
    CTavrinUSBDevice device;
    device.SetPageXml(kPageXml);
    device.ShowFunctionPage(FunctionPageMacros);
    EXPECT_TRUE(PageLines().empty());
}

}  // namespace
