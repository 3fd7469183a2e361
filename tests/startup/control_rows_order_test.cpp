// The program's control classes join the control factory in their fixed order, whatever other rows stand
// between them.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "app/StartupControls.h"

namespace {

std::size_t RowOf(const wchar_t* name) {
    for (std::size_t i = 0; i < kStartupControlRowCount; ++i) {
        if (wcscmp(kStartupControlRows[i].className, name) == 0) return i;
    }
    // The row count stands for "not found"; no real row has that index.
    return kStartupControlRowCount;
}

TEST(StartupControlRows, TheControlClassesComeInTheirFixedOrder) {
    const wchar_t* const order[] = {
        L"CCircleProgressUI",
        L"CChartViewUI",
        L"CWndUI",
        L"CSelectPanelUI",
        L"CDeviceKeyButtonUI",
        L"CCloudShareListItemUI",
        L"CUpdateInfoListItemUI",
        L"CDeviceOptionUI",
        L"CMpDevicePowerUI",
        L"CComboEditContainerElementUI",
        L"CHandImgButtonUI",
        L"CHandImgSelectButtonUI",
        L"CRedioMacroButtonUI",
        L"CLightControlUI",
        L"CMacroControlUI",
        L"CKeySetControlUI",
        L"CDeviceProfileUI",
        L"CShootControlUI",
        L"CMagicControlUI",
        L"CVoice9170ControlUI",
        L"CTavrinUSBDevice",
        L"CTavrinMousePadDevice",
        L"CTavrinHS9170Device",
    };
    // Equal counts, together with the strictly rising rows checked below, mean that the table
    // holds exactly these names in exactly this order. An added row fails here until it is listed.
    EXPECT_EQ(sizeof(order) / sizeof(order[0]), kStartupControlRowCount) << "a row the order does not name";
    std::size_t previous = 0;
    for (std::size_t i = 0; i < sizeof(order) / sizeof(order[0]); ++i) {
        const std::size_t row = RowOf(order[i]);
        // The trace takes narrow text; copying character by character is enough because the class
        // names are ASCII.
        SCOPED_TRACE(std::string(order[i], order[i] + wcslen(order[i])));
        // Stops at a missing name, so that the not-found value never becomes `previous` and upsets
        // the later comparisons.
        ASSERT_LT(row, kStartupControlRowCount) << "missing";
        // The first name has no predecessor; its place at row 0 is checked after the loop.
        if (i > 0) {
            EXPECT_GT(row, previous);
        }
        previous = row;
    }
    EXPECT_EQ(RowOf(L"CCircleProgressUI"), 0u) << "the ring opens the table";
}

}  // namespace
