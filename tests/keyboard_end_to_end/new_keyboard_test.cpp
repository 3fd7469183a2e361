// A keyboard plugged into the running program, as a user meets it: its entry shows, the program reads
// the keyboard in chunks of the way, and the key buttons of its page name their keys. Then pictures of
// the lighting, key, macro and system pages, each opened by a click as a user opens it.
// Pictures: keyboard_light_tab.png, keyboard_key_tab.png, keyboard_macro_tab.png, keyboard_system_tab.png.
#include <gtest/gtest.h>

#include <vector>

#include "KeyboardAppSupport.h"
#include "controls/DeviceKeyButtonUI.h"

namespace {

using keyboard_e2e::Way;

class NewKeyboard : public ::testing::TestWithParam<Way>, public keyboard_e2e::KeyboardApp {
protected:
    const Way& way() const { return GetParam(); }
};

TEST_P(NewKeyboard, PluggedItShowsItsEntryReadsItAndNamesItsKeys) {
    ASSERT_TRUE(app.StartShown());
    ASSERT_NE(Sim(), nullptr);
    e2e::FrameWatch watch(Firmware());
    ASSERT_TRUE(PlugAndConnect(way()));
    EXPECT_TRUE(EntryShown());
    const std::vector<e2e::DeviceFrame> frames = watch.Frames();
    const std::vector<uint8_t> commands = e2e::Commands(frames);
    // The connect reads the keyboard's key table and LED map; its settings are read on its sync request.
    for (uint8_t command : {CMD_GET_DEVICE_INFO, CMD_READ_KEY_TABLE, CMD_READ_KEY_LIGHT_MAP})
        EXPECT_NE(std::find(commands.begin(), commands.end(), command), commands.end()) << int(command);
    for (const e2e::DeviceFrame& frame : frames) {
        EXPECT_EQ(frame.port, way().port) << frame;
        EXPECT_LE(frame.length, way().chunk) << frame;
    }
    auto* a = static_cast<CDeviceKeyButtonUI*>(app.Control(L"key_64"));
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->GetUserToolTitle(), DuiLib::CDuiString(L"A"));
    EXPECT_TRUE(a->IsKeySetImageHidden());
    EXPECT_EQ(app.boxes.Count(), 0u);
}

// The receiver alone carries the cable's ids: it connects as the cable does, over the receiver's port.
INSTANTIATE_TEST_SUITE_P(Ways, NewKeyboard,
                         ::testing::Values(keyboard_e2e::kByCable, keyboard_e2e::kReceiverAlone),
                         keyboard_e2e::WayTestName);

class KeyboardPageScreens : public ::testing::Test, public keyboard_e2e::KeyboardApp {};

TEST_F(KeyboardPageScreens, LightKeyMacroAndSystemPages) {
    ASSERT_TRUE(PlugAndConnect(keyboard_e2e::kByCable));
    struct Tab {
        const wchar_t* tab;
        const wchar_t* shown;
        const wchar_t* picture;
    };
    const Tab tabs[] = {
        {NotifyNames::LightTab, L"LightControlItem", L"keyboard_light_tab.png"},
        {NotifyNames::KeyTab, L"KeySetControlItem", L"keyboard_key_tab.png"},
        {NotifyNames::MacroTab, L"MacroControlItem", L"keyboard_macro_tab.png"},
        {NotifyNames::SystemTab, kKeyboardWinLockOption, L"keyboard_system_tab.png"},
    };
    for (const Tab& t : tabs) {
        SCOPED_TRACE(app.Utf8(t.picture));
        ASSERT_TRUE(OpenTab(t.tab, t.shown));
        EXPECT_TRUE(PageState(kKeyboardKeyLightPanel).visible);
        app.PumpFor(300);
        EXPECT_TRUE(app.Screenshot(t.picture));
    }
}

}  // namespace
