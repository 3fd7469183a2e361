// A section of the lighting panel that a light mode disables takes nothing from the user: its slider does
// not move and its options do not change, and nothing reaches the main window's handlers.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "base/DeviceKind.h"
#include "common/NotifyRecorder.h"
#include "panels/LightControlUI.h"

using namespace DuiLib;

namespace {

const wchar_t* const kLayout = L"XML\\CustomControlXML\\LightControl.xml";
const int kZoneWave = 0;  // mouse pad: every section enabled
const int kOff = 8;       // mouse pad: every section disabled

class PadSections : public ::testing::Test {
protected:
    void Show(int mode) {
        auto* panel = skin.Panel<CLightControlUI>(L"LightControl");
        ASSERT_NE(panel, nullptr);
        panel->SetDeviceKind(KindMousePad);
        std::vector<CDuiString> names(9, L"light_mode_static");
        panel->InitModes(names, std::vector<int>(9, 1), 4, 4);
        LightSettings s{};
        s.Mode = static_cast<uint8_t>(mode);
        s.Speed = 2;
        s.Direction = 1;
        panel->SetLightSettings(s);
        skin.pm.UpdateLayout();
        skin.pm.AddNotifier(&rec);
    }
    void DragAcross(const wchar_t* name) {
        const RECT rc = skin.Find(name)->GetPos();
        const int y = (rc.top + rc.bottom) / 2;
        skin.Message(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(rc.left + 1, y));
        skin.Message(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(rc.right - 1, y));
        skin.Message(WM_LBUTTONUP, 0, MAKELPARAM(rc.right - 1, y));
    }
    void Click(const wchar_t* name) {
        const POINT p = skin.Center(name);
        skin.Message(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
        skin.Message(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    int Speed() { return skin.Find<CSliderUI>(L"deng_speed_slider", L"Slider")->GetValue(); }
    bool Selected(const wchar_t* name) { return skin.Find<COptionUI>(name, L"Option")->IsSelected(); }

    paneltest::SkinPanel skin{kLayout};
    testsupport::NotifyRecorder rec;
};

TEST_F(PadSections, OffModeSpeedSliderDoesNotMove) {
    Show(kOff);
    ASSERT_FALSE(skin.Find(L"deng_speed_layout")->IsEnabled());
    EXPECT_FALSE(skin.Find(L"deng_speed_slider")->IsEnabled());
    DragAcross(L"deng_speed_slider");
    EXPECT_EQ(Speed(), 2);
    EXPECT_TRUE(rec.Of(L"deng_speed_slider").empty());
}

TEST_F(PadSections, OffModeDirectionOptionsDoNotChange) {
    Show(kOff);
    ASSERT_TRUE(Selected(L"deng_FXL_check"));
    Click(L"deng_FXR_check");
    EXPECT_TRUE(Selected(L"deng_FXL_check"));
    EXPECT_FALSE(Selected(L"deng_FXR_check"));
    EXPECT_TRUE(rec.empty()) << (rec.empty() ? std::wstring() : rec.Tagged().front());
}

// The same gestures in a mode that enables the sections do act: the probes above can fail.
TEST_F(PadSections, ZoneWaveTakesTheSameGestures) {
    Show(kZoneWave);
    DragAcross(L"deng_speed_slider");
    EXPECT_EQ(Speed(), 4);
    EXPECT_EQ(rec.Of(L"deng_speed_slider"),
              (std::vector<std::wstring>{L"setfocus", L"movevaluechanged", L"valuechanged"}));
    rec.clear();
    Click(L"deng_FXR_check");
    EXPECT_TRUE(Selected(L"deng_FXR_check"));
    EXPECT_FALSE(Selected(L"deng_FXL_check"));
    EXPECT_EQ(rec.Of(L"deng_FXR_check"),
              (std::vector<std::wstring>{L"setfocus", L"click", L"selectchanged"}));
}

}  // namespace
