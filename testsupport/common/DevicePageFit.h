#pragma once
// A panel as a device page shows it: below the power bar and the profile bar, at the main window's sizes
// (as placed and as created, at 96 and 144 DPI), with nothing out of place. Each panel's test fills its
// panel and may check it further once it is laid out.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "common/LayoutCheck.h"

namespace testsupport {

struct PageSize {
    const char* name;
    int cx, cy, dpi;
};

inline constexpr PageSize kMainWindowPageSizes[] = {{"placed 1000 x 640", 1000, 640, 96},
                                                    {"created 800 x 572", 800, 572, 96},
                                                    {"1000 x 640 at 144 DPI", 1000, 640, 144},
                                                    {"800 x 572 at 144 DPI", 800, 572, 144}};

// The title band with the power display, the profile bar, then the panel's layout file.
inline std::wstring DevicePageLayout(const wchar_t* panelInclude) {
    return std::wstring(
               L"<Window><Font id=\"0\" name=\"Microsoft YaHei\" size=\"13\" default=\"true\"/>"
               L"<VerticalLayout bkcolor=\"#FF15171B\">"
               L"<HorizontalLayout height=\"40\" inset=\"10,4,10,4\"><Control/>"
               L"<Include source=\"XML\\CustomControlXML\\MpDevicePower.xml\"/></HorizontalLayout>"
               L"<Include source=\"XML\\CustomControlXML\\DeviceProfile.xml\"/>"
               L"<Include source=\"") +
           panelInclude + L"\"/></VerticalLayout></Window>";
}

using PanelStep = std::function<void(DuiLib::CControlUI* panel, DetachedTree& shown, const PageSize& size)>;

// Builds the page with `panelInclude` at each of the main window's sizes, lets `fill` give the panel named
// `instance` its content, lays the page out again, lets `laidOut` check more, then checks the panel's layout.
inline void CheckDevicePageFits(const wchar_t* panelInclude, const wchar_t* instance, const PanelStep& fill,
                                const PanelStep& laidOut = {}) {
    const std::wstring page = DevicePageLayout(panelInclude);
    for (const PageSize& size : kMainWindowPageSizes) {
        SCOPED_TRACE(size.name);
        DetachedTree shown;
        BuildAt(shown, page.c_str(), size.cx, size.cy, size.dpi);
        DuiLib::CControlUI* panel = shown.Find(instance);
        ASSERT_NE(panel, nullptr);
        fill(panel, shown, size);
        if (::testing::Test::HasFatalFailure()) return;
        Relayout(shown);
        if (laidOut) laidOut(panel, shown, size);
        const auto faults = CheckLayout(panel);
        EXPECT_TRUE(faults.empty()) << Describe(faults);
    }
}

}  // namespace testsupport
