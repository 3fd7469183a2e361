/*
 * Checks how ShowFunctionPage turns a page number and a device kind into the selected tabs of two
 * tab switches. Each parameterised case loads a page from skin XML, puts both switches on a start
 * tab, sets the kind, shows the page and reads both switches back. The kind has to be set before
 * the page is shown, because the same page number can lead to different tabs. The last tests take
 * away a switch or the whole page, where the number is stored and nothing else happens.
 */
#include <gtest/gtest.h>

#include "DeviceTestSupport.h"

namespace {

struct FunctionPageCase {
    int kind;
    int page;
    // A value equal to the start tab means the page must leave that switch alone: page 3 on a
    // mouse expects function tab 1 and the key function switch still on 3.
    int function;     // selected function tab afterwards
    int keyFunction;  // selected key function tab afterwards
};

// The test page has one tab more in each switch than any page selects; both start there, so a switch
// left unchanged still shows its start tab.
constexpr int kStartFunction = 4;
constexpr int kStartKeyFunction = 3;

class FunctionPageTest : public ::testing::TestWithParam<FunctionPageCase> {};

TEST_P(FunctionPageTest, SelectsTheTabsOfThePage) {
    const FunctionPageCase& c = GetParam();
    devtest::DevicePage page("skin/device_page.xml");
    ASSERT_NE(page.device, nullptr);
    DuiLib::CTabLayoutUI* function = page.Tab(DevicePageNames::FunctionSwitch);
    DuiLib::CTabLayoutUI* keyFunction = page.Tab(DevicePageNames::KeyFunctionSwitch);
    ASSERT_NE(function, nullptr);
    ASSERT_NE(keyFunction, nullptr);
    function->SelectItem(kStartFunction);
    keyFunction->SelectItem(kStartKeyFunction);
    page.device->SetKindAndRole(c.kind, 0);

    page.device->ShowFunctionPage(c.page);
    EXPECT_EQ(page.device->GetFunctionPage(), c.page);
    EXPECT_EQ(function->GetCurSel(), c.function);
    EXPECT_EQ(keyFunction->GetCurSel(), c.keyFunction);
}

// Page 4 is where the kind decides: mouse and keyboard go to function tab 3, pad and headset to
// function tab 0 with key function tab 2. The unknown pages 0, 9 and -4 select tab 0 in both
// switches, yet GetFunctionPage still returns the number as given.
INSTANTIATE_TEST_SUITE_P(
    PagesAndKinds, FunctionPageTest,
    ::testing::Values(FunctionPageCase{KindMouse, 1, 0, 0}, FunctionPageCase{KindMouse, 2, 0, 1},
                      FunctionPageCase{KindMouse, 3, 1, kStartKeyFunction},
                      FunctionPageCase{KindMouse, 4, 3, kStartKeyFunction},
                      FunctionPageCase{KindKeyboard, 4, 3, kStartKeyFunction},
                      FunctionPageCase{KindMousePad, 4, 0, 2}, FunctionPageCase{KindUsbHeadset, 4, 0, 2},
                      FunctionPageCase{KindMouse, 5, 2, kStartKeyFunction},
                      FunctionPageCase{KindUsbHeadset, 6, 0, 1}, FunctionPageCase{KindUsbHeadset, 7, 0, 2},
                      FunctionPageCase{KindUsbHeadset, 8, 1, kStartKeyFunction},
                      FunctionPageCase{KindMousePad, 0, 0, 0}, FunctionPageCase{KindMousePad, 9, 0, 0},
                      FunctionPageCase{KindMousePad, -4, 0, 0}));

TEST(FunctionPage, MousePadSystemPageMovesTheKeyFunctionTabFromAnyStart) {
    devtest::DevicePage page("skin/device_page.xml");
    ASSERT_NE(page.device, nullptr);
    page.device->SetKindAndRole(KindMousePad, 0);
    page.Tab(DevicePageNames::KeyFunctionSwitch)->SelectItem(0);
    page.device->ShowFunctionPage(FunctionPageSystem);
    EXPECT_EQ(page.Tab(DevicePageNames::FunctionSwitch)->GetCurSel(), 0);
    EXPECT_EQ(page.Tab(DevicePageNames::KeyFunctionSwitch)->GetCurSel(), 2);
}

TEST(FunctionPage, PageWithoutBothSwitchesOnlyStoresThePage) {
    devtest::DevicePage page("skin/no_tabs_page.xml");
    ASSERT_NE(page.device, nullptr);
    DuiLib::CTabLayoutUI* function = page.Tab(DevicePageNames::FunctionSwitch);
    ASSERT_NE(function, nullptr);
    // The function switch is present and still must not move: tabs change only when both switches
    // are found, so a page is never left half switched.
    function->SelectItem(1);
    page.device->ShowFunctionPage(FunctionPageLight);
    EXPECT_EQ(page.device->GetFunctionPage(), FunctionPageLight);
    EXPECT_EQ(function->GetCurSel(), 1);
}

TEST(FunctionPage, ObjectOutsideAnyPageOnlyStoresThePage) {
    CTavrinUSBDevice device;
    device.ShowFunctionPage(FunctionPageMacros);
    EXPECT_EQ(device.GetFunctionPage(), FunctionPageMacros);
}

}  // namespace
