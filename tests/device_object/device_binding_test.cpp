#include <gtest/gtest.h>

#include "DeviceTestSupport.h"
#include "devices/light/ZoneColor.h"

namespace {

constexpr DWORD kWhite = 0x00FFFFFF;

class BindingTest : public ::testing::Test {
protected:
    // The page as the main window sets it up: 5 keys, 6 zones, then InitPage.
    static void SetUpPage(CTavrinUSBDevice& device) {
        device.SetPageXml(L"XML\\DeviceXml\\test.xml");
        device.SetKeyCount(5);
        device.SetZoneCount(6);
        device.InitPage();
    }
    CDeviceKeyButtonUI* Button(devtest::DevicePage& page, const wchar_t* name) {
        return page.Find<CDeviceKeyButtonUI>(name);
    }
};

TEST_F(BindingTest, KeyButtonsAreBoundByNumberWithoutTint) {
    devtest::DevicePage page("skin/device_page.xml");
    ASSERT_NE(page.device, nullptr);
    SetUpPage(*page.device);
    CTavrinUSBDevice& device = *page.device;
    EXPECT_EQ(static_cast<void*>(device.GetSelectPanel()), static_cast<void*>(page.Find(L"SelectPanel")));

    CDeviceKeyButtonUI* key3 = Button(page, L"key_3");
    ASSERT_NE(key3, nullptr);
    EXPECT_EQ(device.GetKeyButton(3), key3);
    EXPECT_FALSE(key3->IsLightShown());
    EXPECT_EQ(key3->GetLightColor(), CDeviceKeyButtonUI().GetLightColor());
    EXPECT_EQ(device.GetKeyButton(0), Button(page, L"KEY_0"));  // the prefix ignores case
    EXPECT_EQ(device.GetKeyButton(1), nullptr);  // a plain button named "key_1" is no key button
    EXPECT_EQ(device.GetKeyButton(2), nullptr);
    EXPECT_EQ(device.GetKeyButton(4), nullptr);
    EXPECT_EQ(device.GetKeyButton(9), nullptr);  // "key_9" lies beyond 5 keys
}

TEST_F(BindingTest, LightButtonsAreBoundWithinTheZonesAndTintedWhite) {
    devtest::DevicePage page("skin/device_page.xml");
    ASSERT_NE(page.device, nullptr);
    SetUpPage(*page.device);
    CTavrinUSBDevice& device = *page.device;

    for (const wchar_t* name : {L"light_2", L"Light_4", L"light_5"}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        CDeviceKeyButtonUI* button = Button(page, name);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->IsLightShown());
        EXPECT_EQ(button->GetLightColor(), kWhite);
        EXPECT_EQ(button->GetLightLevel(), 255);
    }
    EXPECT_EQ(device.GetLightButton(2), Button(page, L"light_2"));
    EXPECT_EQ(device.GetLightButton(4), Button(page, L"Light_4"));
    EXPECT_EQ(device.GetLightButton(5), Button(page, L"light_5"));

    // "light_7" on a device with 6 zones stays unbound and untinted.
    CDeviceKeyButtonUI* light7 = Button(page, L"light_7");
    ASSERT_NE(light7, nullptr);
    EXPECT_FALSE(light7->IsLightShown());
    for (int i : {0, 1, 3}) EXPECT_EQ(device.GetLightButton(i), nullptr) << i;
    EXPECT_EQ(device.GetLightButton(7), nullptr);
}

TEST_F(BindingTest, LightOutputTintsVisibleLightButtonsWithTheirZones) {
    devtest::DevicePage page("skin/device_page.xml");
    ASSERT_NE(page.device, nullptr);
    SetUpPage(*page.device);
    CTavrinUSBDevice& device = *page.device;
    struct NoWaitClock : ILightClock {
        uint32_t NowMs() override { return 0; }
        void SleepMs(uint32_t) override {}
    } clock;
    device.LightEngine().SetClock(&clock);  // the channel is closed: the failed send must not sleep

    for (int zone = 0; zone < 6; ++zone) device.SetZoneColor(zone, MakeZoneWord(0x10, 0x20, 0x30, 0x80));
    device.OutputLightFrame();
    CDeviceKeyButtonUI* light2 = Button(page, L"light_2");
    EXPECT_EQ(light2->GetLightColor(), 0x00203010u);  // red | blue << 8 | green << 16
    EXPECT_EQ(light2->GetLightLevel(), 0x80);
    EXPECT_EQ(Button(page, L"Light_4")->GetLightColor(), 0x00203010u);
    // The hidden button keeps its white tint.
    EXPECT_EQ(Button(page, L"light_5")->GetLightColor(), kWhite);
    EXPECT_EQ(Button(page, L"light_5")->GetLightLevel(), 255);
}

TEST_F(BindingTest, SelectPanelMustBeAChildOfTheDevice) {
    devtest::DevicePage page("skin/nested_panel_page.xml");
    ASSERT_NE(page.device, nullptr);
    SetUpPage(*page.device);
    EXPECT_EQ(page.device->GetSelectPanel(), nullptr);
    EXPECT_EQ(page.device->GetKeyButton(0), nullptr);
    EXPECT_EQ(page.device->GetLightButton(0), nullptr);
    CDeviceKeyButtonUI* light0 = page.Find<CDeviceKeyButtonUI>(L"light_0");
    ASSERT_NE(light0, nullptr);
    EXPECT_FALSE(light0->IsLightShown());
}

TEST_F(BindingTest, FirstSelectPanelWinsAndEmptyPageUnbindsEverything) {
    devtest::DevicePage page("skin/two_panels_page.xml");
    ASSERT_NE(page.device, nullptr);
    SetUpPage(*page.device);
    EXPECT_EQ(static_cast<void*>(page.device->GetSelectPanel()),
              static_cast<void*>(page.Find(L"first_panel")));
    EXPECT_EQ(page.device->GetKeyButton(0), page.Find<CDeviceKeyButtonUI>(L"key_0"));
    EXPECT_EQ(page.device->GetKeyButton(1), nullptr);  // "key_1" sits in the second panel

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
    device.SetPageXml(L"XML\\DeviceXml\\test.xml");
    device.SetKeyCount(5);
    device.SetZoneCount(6);
    device.InitPage();
    auto* light4 = page.Find<CDeviceKeyButtonUI>(L"Light_4");
    auto* light2 = page.Find<CDeviceKeyButtonUI>(L"light_2");

    device.SetZoneCount(3);
    EXPECT_EQ(device.GetLightButton(2), light2);
    EXPECT_EQ(device.GetLightButton(4), nullptr);
    device.SetZoneCount(6);
    EXPECT_EQ(device.GetLightButton(2), light2);
    EXPECT_EQ(device.GetLightButton(4), nullptr);  // dropped with the zone; bound again by InitPage
    device.InitPage();
    EXPECT_EQ(device.GetLightButton(4), light4);
}

}  // namespace
