// Pictures of the main window with the mouse by cable, its tabs opened by clicks as a user opens them: the
// DPI stages beside the lighting, then the button picture beside the system settings.
// Pictures: mouse_dpi_tab.png, mouse_system_tab.png, mouse_key_tab.png, mouse_light_tab.png.
#include <gtest/gtest.h>

#include "MouseAppSupport.h"

namespace {

using mouse_e2e::Indexed;

class MousePageScreens : public ::testing::Test, public mouse_e2e::MouseApp {};

TEST_F(MousePageScreens, DpiAndSystemTabs) {
    ASSERT_TRUE(PlugAndConnect(mouse_e2e::kByCable));
    ASSERT_TRUE(OpenDpiTab());
    for (int stage = 0; stage < kMouseDpiStageCount; ++stage) {
        SCOPED_TRACE(stage);
        const e2e::ControlState edit = app.State(Indexed(kDpiEditPrefix, stage).c_str());
        EXPECT_TRUE(edit.visible && !edit.text.empty()) << edit;
        EXPECT_TRUE(app.State(Indexed(kDpiSliderPrefix, stage).c_str()).enabled);
    }
    app.PumpFor(300);
    EXPECT_TRUE(app.Screenshot(L"mouse_dpi_tab.png"));

    ASSERT_TRUE(app.Click(Indexed(kMouseSettingOptionPrefix, 0).c_str()));
    EXPECT_TRUE(app.WaitForControl(
        Indexed(kDpiSliderPrefix, 0).c_str(), [](const e2e::ControlState& s) { return !s.visible; }, 1000));
    ASSERT_TRUE(OpenSystemTab());
    for (const wchar_t* name : {kPointerSpeedSlider, kPointerPrecisionCheck, kScrollSpeedSlider,
                                kScrollsPageCheck, kDoubleClickSlider, kMouseControlPanelButton})
        EXPECT_TRUE(app.State(name).visible) << app.Utf8(name) << ": " << app.State(name);
    app.PumpFor(300);
    EXPECT_TRUE(app.Screenshot(L"mouse_system_tab.png"));
}

// The button assignments, then back to the lighting the page opens on.
TEST_F(MousePageScreens, KeyAndLightTabs) {
    ASSERT_TRUE(PlugAndConnect(mouse_e2e::kByCable));
    const struct {
        const wchar_t* tab;
        const wchar_t* panel;
        const wchar_t* picture;
    } tabs[] = {{NotifyNames::KeyTab, kMouseKeyPanel, L"mouse_key_tab.png"},
                {NotifyNames::LightTab, kMouseLightPanel, L"mouse_light_tab.png"}};
    for (const auto& t : tabs) {
        SCOPED_TRACE(app.Utf8(t.picture));
        ASSERT_TRUE(app.Click(t.tab));
        EXPECT_TRUE(app.WaitForControl(
            t.panel, [](const e2e::ControlState& s) { return s.visible; }, 1000));
        app.PumpFor(300);
        EXPECT_TRUE(app.Screenshot(t.picture));
    }
}

}  // namespace
