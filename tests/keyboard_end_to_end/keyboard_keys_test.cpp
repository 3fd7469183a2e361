// The keyboard's keys as a user works them, by cable and through the receiver: a key given another
// function and written, a key combination caught from the keyboard, and on the lighting page a key
// painted in the custom colour. Every step is a click, a pick or a key through the harness; what the
// program did is read back from the device's frames, the profile file and the page.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "KeyboardAppSupport.h"
#include "base/KeyInfo.h"
#include "devices/light/RecordLightBytes.h"
#include "e2e/KeyPanel.h"
#include "e2e/UserInput.h"
#include "panels/KeySetControls.h"
#include "sim/SimKeyboard.h"

namespace {

using keyboard_e2e::Way;

constexpr int kPageKey = 64;
constexpr uint8_t kCustomLightMode = 20;
constexpr int kDeviceProfile = 2;
constexpr uint16_t kProfileChanged = 0x1000 | kDeviceProfile;

class KeyboardKeys : public ::testing::TestWithParam<Way>, public keyboard_e2e::KeyboardApp {
protected:
    const Way& way() const { return GetParam(); }

    ::testing::AssertionResult ClickInPage(const std::wstring& name) {
        return e2e::ClickIn(Keyboard(), name.c_str());
    }
    ::testing::AssertionResult Pick(const wchar_t* combo, int item) {
        return e2e::PickIn(Keyboard(), combo, item);
    }
    ::testing::AssertionResult OpenPage(const wchar_t* tab, int page) {
        ::testing::AssertionResult clicked = ClickInPage(tab);
        if (!clicked) return clicked;
        if (app.PumpUntil([&] { return Keyboard()->GetFunctionPage() == page; }, 1000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the page is still " << Keyboard()->GetFunctionPage();
    }
    ::testing::AssertionResult ClickKey(int n) { return ClickInPage(keyboard_e2e::Indexed(L"key_", n)); }
    KeyInfo CurrentKey(int n) { return Keyboard()->GetKeyList().at(static_cast<size_t>(n)).Current; }
    int FileAssignment(int n) {
        return keyboard_e2e::IntOf(DeviceEntry()[ProfileKey::KeyList][n][ProfileKey::Assignment]);
    }
};

TEST_P(KeyboardKeys, AReassignedKeyReachesTheDeviceAndTheFile) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenPage(NotifyNames::KeyTab, FunctionPageKeys));
    ASSERT_TRUE(ClickKey(kPageKey));
    ASSERT_EQ(Keyboard()->GetSelectedKey(), kPageKey);
    ASSERT_TRUE(Pick(KeySetPanelNames::Of(KeyCombo::Function), FuncMedia));
    ASSERT_TRUE(Pick(KeySetPanelNames::Of(KeyCombo::Media), e2e::kMediaPlayItem));
    const KeyInfo media = CurrentKey(kPageKey);
    EXPECT_EQ(media.Type, KeyTypeMedia);
    EXPECT_EQ(media.Param1 | media.Param2 << 8, e2e::kMediaPlayUsage);
    EXPECT_FALSE(app.wnd.IsEditIdle());

    e2e::FrameWatch watch(Firmware());
    ASSERT_TRUE(ClickInPage(NotifyNames::KeyProSaveBtn));
    const std::vector<e2e::DeviceFrame> frames = e2e::WithoutPolls(watch.Frames());
    EXPECT_EQ(e2e::Collapsed(e2e::Commands(frames)),
              (std::vector<uint8_t>{CMD_GET_DEVICE_INFO, CMD_BEGIN, CMD_WRITE_KEY_TABLE, CMD_END}))
        << frames;
    const std::vector<uint8_t> written = e2e::JoinedData(e2e::Only(frames, {CMD_WRITE_KEY_TABLE}));
    EXPECT_TRUE(e2e::IsLayoutWithKey(written, sim::SimKeyboardKeyLayout(),
                                     sim::SimKeyboardDeviceKeyOf(kPageKey), e2e::MediaPlayEntry()));
    EXPECT_EQ(FileAssignment(kPageKey), e2e::AssignmentWord(media));
    EXPECT_TRUE(app.wnd.IsEditIdle());
    EXPECT_FALSE(PageState(NotifyNames::KeyProSaveBtn).enabled);
    EXPECT_EQ(app.boxes.Count(), 0u);
}

TEST_P(KeyboardKeys, TheKeyFieldCatchesACombinationAndAModifier) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenPage(NotifyNames::KeyTab, FunctionPageKeys));
    ASSERT_NO_FATAL_FAILURE(e2e::ExpectKeyFieldCatchesCtrlAThenAlt(app.wnd, Keyboard(), kPageKey,
                                                                   [&] { return CurrentKey(kPageKey); }));
}

// On the lighting page a click paints the key: in the preview, in the profile's custom colours and, by
// cable, on the keyboard.
TEST_P(KeyboardKeys, AKeyClickOnTheLightingPagePaintsItsCustomColour) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenPage(NotifyNames::LightTab, FunctionPageLight));
    // The user switched the keyboard to its profile 2, lit key by key in an orange.
    std::vector<uint8_t> record(keyboard_e2e::kRecordLength, 0);
    record[RecordLightMode] = kCustomLightMode;
    record[RecordBrightness] = 4;
    record[RecordRed] = 0xFF;
    record[RecordGreen] = 0x20;
    record[RecordBlue] = 0x00;
    Sim()->SetRecord(kDeviceProfile, record);
    Sim()->SetCurrentProfile(kDeviceProfile);
    ASSERT_GE(Device().SendEvent(kProfileChanged, way().port), 1u);
    ASSERT_TRUE(app.PumpUntil([&] { return Keyboard()->GetLightSettings().Mode == kCustomLightMode; }));
    app.Settle();
    DuiLib::CControlUI* groups = InPage(NotifyNames::CustomLightModeCombo);
    ASSERT_NE(groups, nullptr);
    auto* combo = static_cast<DuiLib::CComboUI*>(groups->GetInterface(L"Combo"));
    ASSERT_NE(combo, nullptr);
    if (combo->GetCurSel() != 0) {
        ASSERT_TRUE(e2e::PickComboItem(groups, 0));
    }
    const LightSettings settings = Keyboard()->GetLightSettings();
    ASSERT_EQ(settings.Mode, kCustomLightMode);
    // Every key dark first, so the one clicked is the one that lights.
    ASSERT_TRUE(ClickInPage(NotifyNames::CustomOffColorBtn));
    const ZoneColor before = Keyboard()->GetZoneColor(kPageKey);
    ASSERT_EQ(before.red + before.green + before.blue, 0);

    e2e::FrameWatch watch(Firmware());
    ASSERT_TRUE(ClickKey(kPageKey));
    const ZoneColor after = Keyboard()->GetZoneColor(kPageKey);
    EXPECT_EQ(after.red, settings.Red);
    EXPECT_EQ(after.green, settings.Green);
    EXPECT_EQ(after.blue, settings.Blue);
    const ZoneColor other = Keyboard()->GetZoneColor(kPageKey + 1);
    EXPECT_EQ(other.red + other.green + other.blue, 0) << "only the key clicked";
    const std::vector<e2e::DeviceFrame> colours = e2e::Only(watch.Frames(), {CMD_WRITE_KEY_COLORS});
    if (way().chunk == HID_WIRED_CHUNK) {
        EXPECT_FALSE(colours.empty()) << watch.Frames();
    } else {
        EXPECT_TRUE(colours.empty()) << "the receiver takes no colour table";
    }
    EXPECT_EQ(Keyboard()->GetSelectedKey(), -1) << "the lighting page selects no key for the editor";
    EXPECT_EQ(app.boxes.Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Ways, KeyboardKeys,
                         ::testing::Values(keyboard_e2e::kByCable, keyboard_e2e::kThroughReceiver),
                         keyboard_e2e::WayTestName);

}  // namespace
