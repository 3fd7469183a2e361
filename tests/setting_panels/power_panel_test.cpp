// The power display built from its skin layout.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "base/DeviceKind.h"
#include "panels/MpDevicePowerUI.h"

using namespace DuiLib;

namespace {

// Sends reports to a built power panel and reads the result back from its named controls, so it
// covers the way from the report bytes to text, visibility and images. The device kind is set
// before the first report because it decides which parts a report may change. Two tests use the
// skin's own layout file, and the last passes its markup directly to leave one control out.
const wchar_t* const kLayout = PowerPanelNames::LayoutFile;

struct Step {
    const char* name;
    uint8_t report[6];
    const wchar_t* text;
    // The bar holds the used share, 100 minus the level: 30 % gives 70, and 200 is first capped to
    // 100 and gives 0.
    int progress;
    bool logo, bar;
    const wchar_t* status;
};

// In the unknown state the text and the bar's value still follow the level, 80 and 20, and the
// logo follows byte 3. Only the bar's visibility and the status image are carried over from the
// receiver step.
TEST(PowerPanel, MouseReportsWiredAndThroughTheReceiver) {
    paneltest::SkinPanel skin(kLayout);
    auto* panel = skin.Panel<CMpDevicePowerUI>(PowerPanelNames::Class);
    ASSERT_NE(panel, nullptr);
    EXPECT_STREQ(panel->GetClass(), PowerPanelNames::Class);
    panel->SetDeviceKind(KindMouse, 0);
    panel->ShowPowerLayout(true);
    // Steps run in order on one panel: an unknown charge state keeps what the step before showed.
    const Step steps[] = {
        {"wired on battery", {50, 2, 0, 0, 0, 0}, L"50%", 50, false, true, L"file='power/power.png'"},
        {"receiver charging",
         {100, 1, 0, 1, 0, 0},
         L"100%",
         0,
         true,
         false,
         L"file='power/wuxian_powering.png'"},
        {"unknown state", {80, 7, 0, 1, 0, 0}, L"80%", 20, true, false, L"file='power/wuxian_powering.png'"},
        {"wired charging", {30, 1, 0, 0, 0, 0}, L"30%", 70, false, true, L"file='power/powering.png'"},
        {"wired full", {100, 0, 0, 0, 0, 0}, L"100%", 0, false, true, L"file='power/powered.png'"},
        {"level out of range", {200, 2, 0, 0, 0, 0}, L"100%", 0, false, true, L"file='power/power.png'"},
    };
    auto* progress = skin.Find<CProgressUI>(L"device_Power_progress", L"Progress");
    for (const Step& s : steps) {
        SCOPED_TRACE(s.name);
        panel->ShowPowerReport(s.report, 6);
        EXPECT_EQ(skin.Find(L"device_power_value")->GetText(), s.text);
        // The value is set even while the bar is hidden, as in the receiver step.
        EXPECT_EQ(progress->GetValue(), s.progress);
        EXPECT_EQ(skin.Find(L"device_wuxian_logo")->IsVisible(), s.logo);
        EXPECT_EQ(progress->IsVisible(), s.bar);
        EXPECT_STREQ(skin.Find(L"device_power_status")->GetBkImage(), s.status);
    }
    panel->ShowPowerLayout(false);
    EXPECT_FALSE(skin.Find(L"device_power_Layout")->IsVisible());
}

// All types run on one panel, ending with the unknown type 9, which must replace the phone shown
// before it.
TEST(PowerPanel, PadShowsThePhoneType) {
    paneltest::SkinPanel skin(kLayout);
    auto* panel = skin.Panel<CMpDevicePowerUI>(PowerPanelNames::Class);
    ASSERT_NE(panel, nullptr);
    panel->SetDeviceKind(KindMousePad, 0);
    const struct {
        uint8_t type;
        const wchar_t* tip;
    } cases[] = {{1, L"Phone_type_iphone"},
                 {2, L"Phone_type_samsung"},
                 {3, L"Phone_type_other"},
                 {9, L"Phone_type_no_device"}};
    for (const auto& c : cases) {
        const uint8_t report[6] = {60, 0, 0, 0, 0, c.type};
        panel->ShowPowerReport(report, 6);
        CControlUI* phone = skin.Find(L"device_phone_type");
        // The tooltip is the text looked up for the key, while the image path uses the key itself.
        EXPECT_EQ(phone->GetToolTip(), paneltest::SkinPanel::Text(c.tip));
        EXPECT_EQ(CDuiString(phone->GetBkImage()), CDuiString(L"file='power/") + c.tip + L".png'");
    }
    // A pad's report does not decide the logo, so it must still be hidden after all four.
    EXPECT_FALSE(skin.Find(L"device_wuxian_logo")->IsVisible());
}

// With one control missing, the report must change none of the others. The starting values "-" and
// 7 differ from the "50%" and 50 this report would give, so even a partial update would be
// noticed.
TEST(PowerPanel, ALayoutWithoutThePhoneImageNeverChanges) {
    paneltest::SkinPanel skin(
        L"<MpDevicePower><HorizontalLayout name=\"device_power_Layout\">"
        L"<Control name=\"device_wuxian_logo\"/><Control name=\"device_power_status\"/>"
        L"<Progress name=\"device_Power_progress\" value=\"7\"/><Label name=\"device_power_value\" "
        L"text=\"-\"/>"
        L"</HorizontalLayout></MpDevicePower>");
    auto* panel = skin.Panel<CMpDevicePowerUI>(PowerPanelNames::Class);
    ASSERT_NE(panel, nullptr);
    panel->SetDeviceKind(KindMouse, 0);
    const uint8_t report[6] = {50, 2, 0, 1, 0, 0};
    panel->ShowPowerReport(report, 6);
    EXPECT_EQ(skin.Find(L"device_power_value")->GetText(), L"-");
    EXPECT_EQ(skin.Find<CProgressUI>(L"device_Power_progress", L"Progress")->GetValue(), 7);
    EXPECT_STREQ(skin.Find(L"device_power_status")->GetBkImage(), L"");
}

}  // namespace
