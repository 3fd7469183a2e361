// The lighting panel built from its skin layout.
#include <gtest/gtest.h>

#include "PanelTestSupport.h"
#include "base/DeviceKind.h"
#include "panels/LightControlUI.h"

using namespace DuiLib;

namespace {

// Builds the lighting panel from its layout, feeds it a device kind, a mode list and light
// settings, and reads the outcome from the controls and the panel's getters. The kind and mode
// together decide which groups are enabled or visible; the multi-device flag additionally gates
// the same-mode option. Notifications collect in skin.notes, so tests that count them clear the
// list first. Two tests use cut-down layouts to check the behaviour when controls are missing.
const wchar_t* const kLayout = LightPanelNames::LayoutFile;

class LightPanel : public ::testing::Test {
protected:
    void SetUp() override {
        panel = skin.Panel<CLightControlUI>(LightPanelNames::Class);
        ASSERT_NE(panel, nullptr);
    }
    // Kept apart from SetUp so that each test picks its device kind. Registers 30 modes, of which
    // only number 5 is hidden.
    void Init(int kind) {
        panel->SetDeviceKind(kind);
        std::vector<CDuiString> names;
        std::vector<int> visible;
        for (int i = 0; i < 30; ++i) {
            names.push_back(L"light_mode_static");
            visible.push_back(i != 5);
        }
        // The two limits are both 4; the slider tests read one of them back as the speed slider's
        // maximum.
        panel->InitModes(names, visible, 4, 4);
    }
    bool Enabled(const wchar_t* name) { return skin.Find(name)->IsEnabled(); }
    bool Visible(const wchar_t* name) { return skin.Find(name)->IsVisible(); }

    paneltest::SkinPanel skin{kLayout};
    CLightControlUI* panel = nullptr;
};

TEST_F(LightPanel, StaticModeOnAPad) {
    Init(KindMousePad);
    LightSettings s;
    s.Mode = 3;
    s.Brightness = 2;
    s.Red = 255;
    s.Green = 128;
    s.Blue = 0;
    panel->SetLightSettings(s);
    EXPECT_TRUE(Enabled(L"deng_light_layout"));
    EXPECT_FALSE(Enabled(L"deng_speed_layout"));
    EXPECT_FALSE(Enabled(L"deng_7color_check"));
    EXPECT_TRUE(Enabled(L"deng_color_layout"));
    // Mode 3 on a pad allows this option, but it stays hidden until the multi-device flag is set
    // further down.
    EXPECT_FALSE(Visible(L"deng_same_mode"));
    EXPECT_EQ(panel->GetRedText(), L"255");
    EXPECT_EQ(panel->GetGreenText(), L"128");
    EXPECT_EQ(panel->GetBlueText(), L"0");
    // The colour is opaque ARGB: 255, 128, 0 becomes FF, 80, 00 behind an alpha of FF.
    EXPECT_EQ(panel->GetPaletteColor(), 0xFFFF8000u);
    EXPECT_EQ(skin.Find(L"deng_colordp_btn")->GetBkColor(), 0xFFFF8000u);
    EXPECT_EQ(panel->GetBrightness(), 2);
    EXPECT_EQ(panel->GetSelectedMode(), 3);

    panel->SetMultiDeviceFlag(1);
    EXPECT_TRUE(Visible(L"deng_same_mode"));
    panel->SetMultiDeviceFlag(0);
    EXPECT_FALSE(Visible(L"deng_same_mode"));
}

TEST_F(LightPanel, MultiDeviceFlagOffHidesTheSameModeOptionInEveryMode) {
    Init(KindKeyboard);
    panel->SetMultiDeviceFlag(0);
    // Goes through all modes because selecting one recomputes visibility and could bring the
    // option back despite the flag.
    for (int mode = 0; mode < 30; ++mode) {
        panel->SelectMode(mode);
        EXPECT_FALSE(Visible(L"deng_same_mode")) << mode;
    }
}

TEST_F(LightPanel, KeyboardModesSwitchGroupsAndDirectionTexts) {
    Init(KindKeyboard);
    // Needed for the last step: mode 22 shows the same-mode option only while this flag is on.
    panel->SetMultiDeviceFlag(1);
    // Modes 17 and 20 each replace the speed group with a group of their own, and mode 3
    // afterwards proves that the swap is undone.
    panel->SelectMode(17);
    EXPECT_FALSE(Visible(L"deng_speed_layout"));
    EXPECT_TRUE(Visible(L"light_combo_ZZCCmodeSelectLayout"));
    EXPECT_FALSE(Enabled(L"light_color_layout"));
    panel->SelectMode(20);
    EXPECT_TRUE(Visible(L"lightcustom_layout"));
    EXPECT_FALSE(Visible(L"light_combo_ZZCCmodeSelectLayout"));
    panel->SelectMode(3);
    EXPECT_TRUE(Visible(L"deng_speed_layout"));
    EXPECT_FALSE(Visible(L"lightcustom_layout"));
    // The control holds the translated text, so the expected value is looked up by name as well.
    EXPECT_EQ(skin.Find(L"deng_FXL_check")->GetText(),
              paneltest::SkinPanel::Text(L"light_set_clockwise_text"));
    panel->SelectMode(22);
    EXPECT_TRUE(Visible(L"deng_same_mode"));
    EXPECT_EQ(skin.Find(L"deng_FXR_check")->GetText(),
              paneltest::SkinPanel::Text(L"light_set_left_to_right_text"));
}

TEST_F(LightPanel, HiddenModesKeepTheirIndex) {
    Init(KindMouse);
    auto* combo = skin.Find<CComboUI>(L"light_combo_modeSelect", L"Combo");
    ASSERT_EQ(combo->GetCount(), 30);
    // A hidden mode keeps its place in the combo, so the combo index is the mode number and
    // selecting 6 reads back as 6, not 5.
    EXPECT_FALSE(combo->GetItemAt(5)->IsVisible());
    EXPECT_TRUE(combo->GetItemAt(6)->IsVisible());
    panel->SelectMode(6);
    EXPECT_EQ(panel->GetSelectedMode(), 6);
    EXPECT_EQ(skin.Find<CSliderUI>(L"deng_speed_slider", L"Slider")->GetMaxValue(), 4);
}

TEST_F(LightPanel, ReceiverKindLeavesTheSectionsAlone) {
    Init(KindMousePad);
    panel->SelectMode(3);
    // Mode 8 on a pad would disable brightness. It stays enabled here because a receiver kind
    // changes no section, leaving the state from mode 3.
    panel->SetDeviceKind(KindMouseReceiver);
    panel->SelectMode(8);
    EXPECT_TRUE(Enabled(L"deng_light_layout"));
    EXPECT_FALSE(Enabled(L"deng_speed_layout"));
}

TEST_F(LightPanel, MultiColorAndDirection) {
    Init(KindMousePad);
    // Drops whatever the setup sent, so the counts below start from zero.
    skin.notes.clear();
    panel->SetMultiColor(1);
    EXPECT_EQ(panel->IsMultiColor(), 1);
    // The check tells its owner, as a click would.
    EXPECT_EQ(skin.notes.Tagged(), (std::vector<std::wstring>{L"deng_7color_check:selectchanged"}));
    panel->SetMultiColor(1);  // the state it already has: nothing is sent
    EXPECT_EQ(skin.notes.Tagged().size(), 1u);
    // Direction 0 selects the right check and 1 the left one. Neither call adds a notification, as
    // the unchanged count below shows.
    panel->SetDirection(0);
    EXPECT_FALSE(skin.Find<COptionUI>(L"deng_FXL_check", L"Option")->IsSelected());
    EXPECT_TRUE(skin.Find<COptionUI>(L"deng_FXR_check", L"Option")->IsSelected());
    panel->SetDirection(1);
    EXPECT_TRUE(skin.Find<COptionUI>(L"deng_FXL_check", L"Option")->IsSelected());
    EXPECT_EQ(skin.notes.Tagged().size(), 1u);
    EXPECT_EQ(panel->GetPresetColor(1), 0xFFFF8000u);
    // An index outside the presets gives 0, which cannot be confused with the opaque colour at
    // index 1.
    EXPECT_EQ(panel->GetPresetColor(99), 0u);
}

// Showing a record from code is no user's choice: the multicolour check and the rest follow the record
// without a notification, so no handler writes the device or saves the profile on the way.
TEST_F(LightPanel, ShowingARecordSendsNoNotification) {
    Init(KindMouse);
    // Covers turning the check on, off and on again, since a notification would come from a change
    // of state.
    for (int multiColor : {1, 0, 1}) {
        SCOPED_TRACE(testing::Message() << "multicolour " << multiColor);
        LightSettings s;
        s.Mode = 2;
        s.Brightness = 3;
        s.Speed = 1;
        s.Direction = multiColor;
        s.MultiColor = static_cast<uint8_t>(multiColor);
        s.Red = 10;
        s.Green = 20;
        s.Blue = 30;
        skin.notes.clear();
        panel->SetLightSettings(s);
        EXPECT_EQ(panel->IsMultiColor(), multiColor);
        // The streamed part is evaluated only when the expectation fails, so front() is never
        // called on an empty list.
        EXPECT_TRUE(skin.notes.Tagged().empty()) << skin.notes.Tagged().front();
    }
}

// The layout has a single label, so settings have no control to land in. The getters read the
// controls, not the record: mode 2 was set, yet the selected mode is -1 and the palette answers
// opaque black.
TEST(LightPanelWithoutControls, GettersGiveTheirFallbacks) {
    paneltest::SkinPanel skin(L"<LightControl><Label name=\"deng_light_layout\"/></LightControl>");
    auto* panel = skin.Panel<CLightControlUI>(LightPanelNames::Class);
    ASSERT_NE(panel, nullptr);
    panel->SetDeviceKind(KindMouse);
    panel->InitModes({L"a"}, {1}, 4, 4);
    LightSettings s;
    s.Mode = 2;
    panel->SetLightSettings(s);
    EXPECT_EQ(panel->GetPaletteColor(), 0xFF000000u);
    EXPECT_EQ(panel->GetBrightness(), 0);
    EXPECT_EQ(panel->GetSpeed(), 0);
    EXPECT_EQ(panel->GetSelectedMode(), -1);
    EXPECT_EQ(panel->IsMultiColor(), 0);
    EXPECT_TRUE(panel->GetRedText().IsEmpty());
}

// InitModes must set up each slider on its own; a missing brightness slider may not stop the speed
// slider from getting its maximum.
TEST(LightPanelWithoutControls, SpeedSliderGetsItsRangeWithoutTheBrightnessSlider) {
    paneltest::SkinPanel skin(
        L"<LightControl><Combo name=\"light_combo_modeSelect\"/>"
        L"<Slider name=\"deng_speed_slider\" min=\"0\" max=\"1\"/></LightControl>");
    auto* panel = skin.Panel<CLightControlUI>(LightPanelNames::Class);
    ASSERT_NE(panel, nullptr);
    panel->InitModes({L"a"}, {1}, 4, 4);
    EXPECT_EQ(skin.Find<CSliderUI>(L"deng_speed_slider", L"Slider")->GetMaxValue(), 4);
    // 3 lies above the layout's maximum of 1, so it reads back only if the range was really raised
    // to 4.
    panel->SetSpeed(3);
    EXPECT_EQ(panel->GetSpeed(), 3);
}

}  // namespace
