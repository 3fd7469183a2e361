// The per-key colour table on the wire: the keyboard's command channel opened on a simulated vendor
// device, the table read back from its key colour memory at group x 512. Each LED's three bytes sit at
// 3 x LED; a painted key goes out at full strength (never through the receiver), a group write scaled by
// each key's level either way; a profile event on an open channel hands the page's refresh to the UI thread.
#include <gtest/gtest.h>

#include <vector>

#include "KeyboardPageSupport.h"
#include "e2e/DeviceFrames.h"
#include "sim/SimMouse.h"
#include "ui/UICombo.h"
#include "ui/UIListElements.h"

namespace {

constexpr uint8_t kCustomMode = 20;
constexpr uint32_t kGroupStride = 512;

class KeyboardKeyColors : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        ASSERT_NE(page.keyboard, nullptr);
        keyboard().GetCommandChannel().SetReplyTimeouts(300, 500);
        ASSERT_TRUE(rig.mouse.OpenChannel(keyboard().GetCommandChannel(), GetParam()));
        auto* combo = page.Find<DuiLib::CComboUI>(L"light_combo_custommodeSelect");
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < 3; ++i) {
            auto* row = new DuiLib::CListLabelElementUI;
            row->SetText(L"group");
            combo->Add(row);
        }
        std::map<int, int> leds;
        for (int k = 0; k < kKeyboardKeyCount; ++k) leds[k] = k + 10;
        leds[120] = 170;  // no room for it in the table
        leds[121] = 255;  // no LED
        keyboard().SetLedMap(leds);
    }
    void TearDown() override {
        if (page.keyboard) keyboard().GetCommandChannel().Close();
    }
    bool ThroughReceiver() const { return GetParam() == HID_INTERFACE_RECEIVER; }
    keyboardtest::TestKeyboard& keyboard() { return *page.keyboard; }
    void Settings(uint8_t mode, uint8_t group, uint8_t brightness = 4) {
        LightSettings s;
        s.Mode = mode;
        s.Brightness = brightness;
        s.Red = 200;
        s.Green = 100;
        s.Blue = 50;
        s.CustomGroup = group;
        keyboard().SetLightSettings(s);
    }
    std::vector<uint8_t> Led(uint32_t group, int led) {
        return rig.mouse.device.firmware.keyColors.Bytes(group * kGroupStride + 3 * led, 3);
    }
    std::vector<e2e::DeviceFrame> ColorWrites() {
        return e2e::Only(e2e::DecodeFrames(rig.mouse.device.firmware.Frames()), {CMD_WRITE_KEY_COLORS});
    }

    sim::SimMouseRig rig;  // a stand-in vendor device: the keyboard's channel only needs one to talk to
    keyboardtest::KeyboardPage page;
};

TEST_P(KeyboardKeyColors, APaintedKeyGoesOutUnscaledToItsGroup) {
    keyboard().GetLightPanel()->SelectCustomMode(1);
    Settings(kCustomMode, 2);
    keyboard().SetZoneColor(64, ZoneColor{0, 0, 0, 30});
    keyboard().SetCustomKeyColor(64);
    if (ThroughReceiver()) {
        EXPECT_TRUE(ColorWrites().empty());
        return;
    }
    EXPECT_EQ(Led(2, 74), (std::vector<uint8_t>{200, 100, 50}));
    EXPECT_EQ(Led(1, 74), (std::vector<uint8_t>{0, 0, 0})) << "the byte's group, not the panel's";
    const std::vector<e2e::DeviceFrame> writes = ColorWrites();
    ASSERT_FALSE(writes.empty());
    EXPECT_EQ(writes.front().offset, 2 * kGroupStride);
    uint32_t sent = 0;
    for (const e2e::DeviceFrame& frame : writes) sent += frame.length;
    EXPECT_EQ(sent, 3u * kKeyboardKeyCount);
}

TEST_P(KeyboardKeyColors, AGroupWriteScalesByLevelAndSkipsKeysWithoutRoom) {
    Settings(kCustomMode, 1);
    keyboard().SetZoneColor(0, ZoneColor{255, 128, 64, 128});
    keyboard().SetZoneColor(120, ZoneColor{255, 255, 255, 255});
    keyboard().SetZoneColor(121, ZoneColor{255, 255, 255, 255});
    EXPECT_EQ(keyboard().WriteCustomColors(), HID_OK);
    EXPECT_EQ(Led(1, 10), (std::vector<uint8_t>{127, 64, 32}));
    const std::vector<uint8_t> group = rig.mouse.device.firmware.keyColors.Bytes(kGroupStride, kGroupStride);
    int lit = 0;
    for (uint8_t b : group) lit += b != 0;
    EXPECT_EQ(lit, 3) << "LED 170 and the key without an LED are not sent";
}

TEST_P(KeyboardKeyColors, OutsideModeTwentyNothingIsSent) {
    keyboard().GetLightPanel()->SelectCustomMode(0);
    Settings(3, 0);
    keyboard().SetCustomKeyColor(5);
    EXPECT_EQ(keyboard().WriteCustomColors(), 0);
    EXPECT_TRUE(ColorWrites().empty());
}

TEST_P(KeyboardKeyColors, AProfileEventOnAnOpenChannelAsksForARefresh) {
    std::vector<DeviceEventRequest> asked;
    keyboard().SetEventHandOff([&](DeviceEventRequest r) { asked.push_back(r); });
    keyboard().OnListenerEvent(0x1003);
    keyboard().OnListenerEvent(0x1105);
    keyboard().OnListenerEvent(0x0404);
    keyboard().OnListenerEvent(0x2003);
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], DeviceEventRequest::Refresh);
    EXPECT_EQ(asked[1], DeviceEventRequest::Refresh);
    EXPECT_EQ(keyboard().DeviceProfileNumber(), 5);
}

INSTANTIATE_TEST_SUITE_P(Ways, KeyboardKeyColors,
                         ::testing::Values(HID_INTERFACE_WIRED, HID_INTERFACE_RECEIVER),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == HID_INTERFACE_RECEIVER ? "ThroughReceiver" : "ByCable";
                         });

}  // namespace
