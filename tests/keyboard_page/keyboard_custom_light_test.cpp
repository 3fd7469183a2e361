// Light mode 20 on the skin's page: colours painted key by key, the per-key table the keyboard gets, the
// groups kept in the profile, and the event codes the keyboard's listeners hand on.
#include <gtest/gtest.h>

#include <vector>

#include "KeyboardPageSupport.h"
#include "ui/UICombo.h"
#include "ui/UIListElements.h"

namespace {

// Exercises custom lighting without a device, so results are read from the zones, the profile and
// the built colour table. Settings supplies the mode and the fixed colour, SetCustomKeyColor puts
// that colour into a zone, and the group selected in the light panel decides where the profile
// keeps it. Groups must therefore be added before one is selected, and the mode and colour set
// before a key is painted. The event test at the end uses a bare keyboard without a page.
constexpr uint8_t kCustomMode = 20;

class KeyboardCustomLight : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(page.keyboard, nullptr);
        ASSERT_NE(keyboard().GetLightPanel(), nullptr);
        std::map<int, int> leds;
        // Key k gets LED k, which keeps all 126 within the table; the scaling test replaces this
        // map with its own.
        for (int k = 0; k < kKeyboardKeyCount; ++k) leds[k] = k;
        keyboard().SetLedMap(leds);
    }
    keyboardtest::TestKeyboard& keyboard() { return *page.keyboard; }
    // The group here is the settings' own group number. It is separate from the group selected in
    // the light panel, which CustomGroups and SelectCustomMode control.
    void Settings(uint8_t mode, uint8_t red, uint8_t green, uint8_t blue, uint8_t group = 0) {
        LightSettings s;
        s.Mode = mode;
        s.Brightness = 4;
        s.Red = red;
        s.Green = green;
        s.Blue = blue;
        s.CustomGroup = group;
        keyboard().SetLightSettings(s);
    }
    // The custom mode combo with n groups, as the user's light configuration fills it.
    void CustomGroups(int n) {
        auto* combo = page.Find<DuiLib::CComboUI>(L"light_combo_custommodeSelect");
        ASSERT_NE(combo, nullptr);
        for (int i = 0; i < n; ++i) {
            // The combo takes over the rows it is given, so they are not deleted here.
            auto* row = new DuiLib::CListLabelElementUI;
            row->SetText(L"group");
            combo->Add(row);
        }
    }
    ZoneColor Zone(int k) { return keyboard().GetZoneColor(k); }

    keyboardtest::KeyboardPage page;
};

TEST_F(KeyboardCustomLight, PaintingAKeyOutsideModeTwentyDoesNothing) {
    CustomGroups(2);
    // A group is selected so that the mode alone can be what stops the paint. Modes 19 and 21 are
    // the direct neighbours of 20.
    keyboard().GetLightPanel()->SelectCustomMode(0);
    for (uint8_t mode : {0, 1, 19, 21, 27}) {
        Settings(mode, 200, 100, 50);
        keyboard().SetCustomKeyColor(5);
        EXPECT_EQ(uint32_t(Zone(5)), 0u) << int(mode);
    }
}

TEST_F(KeyboardCustomLight, APaintedKeyTakesTheFixedColourAndKeepsItsLevel) {
    Settings(kCustomMode, 200, 100, 50);
    // Level 77 is set beforehand to show that painting replaces red, green and blue but leaves the
    // level.
    keyboard().SetZoneColor(5, ZoneColor{1, 2, 3, 77});
    keyboard().SetCustomKeyColor(5);
    EXPECT_EQ(Zone(5), (ZoneColor{200, 100, 50, 77}));
    keyboard().SetCustomKeyColor(kKeyboardKeyCount);  // past the zones
    keyboard().SetCustomKeyColor(-1);
    EXPECT_EQ(uint32_t(Zone(0)), 0u);
}

TEST_F(KeyboardCustomLight, WithAGroupSelectedThePaintIsStoredInIt) {
    CustomGroups(3);
    keyboard().GetLightPanel()->SelectCustomMode(2);
    // The settings' group stays 0 while the panel has group 2 selected, so finding the colour in
    // group 2 shows that the profile follows the panel.
    Settings(kCustomMode, 9, 8, 7);
    keyboard().SetCustomKeyColor(40);
    const std::vector<KeyColor> stored = keyboard().ProfileData().GetCustomLightColors(2, kKeyboardKeyCount);
    ASSERT_EQ(stored.size(), size_t(kKeyboardKeyCount));
    EXPECT_EQ(stored[40].Red, 9);
    EXPECT_EQ(stored[40].Green, 8);
    EXPECT_EQ(stored[40].Blue, 7);
}

TEST_F(KeyboardCustomLight, WithoutAGroupThePaintIsOnlyShown) {
    Settings(kCustomMode, 9, 8, 7);
    ASSERT_EQ(keyboard().GetLightPanel()->GetSelectedCustomMode(), -1);
    keyboard().SetCustomKeyColor(40);
    EXPECT_EQ(Zone(40).red, 9);
    // A group that was never stored still reads back as a list long enough to index, with zero
    // colours.
    const std::vector<KeyColor> stored = keyboard().ProfileData().GetCustomLightColors(0, kKeyboardKeyCount);
    EXPECT_EQ(stored[40].Red, 0);
}

TEST_F(KeyboardCustomLight, FillingDarkBlackensEveryKeyAndStoresThem) {
    CustomGroups(1);
    keyboard().GetLightPanel()->SelectCustomMode(0);
    Settings(kCustomMode, 200, 100, 50);
    keyboard().FillCustomLight(true);
    for (int k = 0; k < kKeyboardKeyCount; ++k) EXPECT_EQ(Zone(k).red, 200) << k;
    keyboard().FillCustomLight(false);
    const std::vector<KeyColor> stored = keyboard().ProfileData().GetCustomLightColors(0, kKeyboardKeyCount);
    ASSERT_EQ(stored.size(), size_t(kKeyboardKeyCount));
    for (int k = 0; k < kKeyboardKeyCount; ++k) {
        // The mask leaves the top byte out, so the zone is only required to have no colour.
        EXPECT_EQ(uint32_t(Zone(k)) & 0xFFFFFFu, 0u) << k;
        EXPECT_EQ(stored[static_cast<size_t>(k)].Red + stored[static_cast<size_t>(k)].Green +
                      stored[static_cast<size_t>(k)].Blue,
                  0)
            << k;
    }
}

TEST_F(KeyboardCustomLight, TheTableScalesByLevelAtEachKeysLed) {
    // An LED's three bytes start at 3 x LED, so LED 169 fills bytes 507 to 509 of 512, while LED
    // 170 would need byte 512 and is left out. 255 stands for no LED.
    std::map<int, int> leds{{0, 3}, {1, 169}, {2, 170}, {3, 255}, {4, 0}};
    keyboard().SetLedMap(leds);
    keyboard().SetZoneColor(0, ZoneColor{255, 128, 64, 128});
    keyboard().SetZoneColor(1, ZoneColor{10, 20, 30, 255});
    keyboard().SetZoneColor(2, ZoneColor{99, 99, 99, 255});
    keyboard().SetZoneColor(3, ZoneColor{99, 99, 99, 255});
    keyboard().SetZoneColor(4, ZoneColor{40, 50, 60, 0});
    // The buffer starts uninitialised and all 512 bytes are counted below, so building the table
    // has to write every one.
    uint8_t table[512];
    keyboard().KeyColorTable(table, true);
    // The expected values fit colour x level / 256, rounded down: 255 x 128 / 256 gives 127. Even
    // level 255 takes a little off, turning 10 into 9.
    EXPECT_EQ(table[9], 127);
    EXPECT_EQ(table[10], 64);
    EXPECT_EQ(table[11], 32);
    EXPECT_EQ(table[507], 9);  // LED 169: the last that fits
    EXPECT_EQ(table[509], 29);
    EXPECT_EQ(table[0] + table[1] + table[2], 0);  // level 0
    int lit = 0;
    for (uint8_t b : table) lit += b != 0;
    // Three bytes come from LED 3 and three from LED 169; LED 0 has level 0 and so stays dark.
    EXPECT_EQ(lit, 6);                       // LED 170 and the key without an LED add nothing
    keyboard().KeyColorTable(table, false);  // a painted key goes out at full strength
    EXPECT_EQ(table[9], 255);
    EXPECT_EQ(table[0], 40);
    EXPECT_EQ(table[507], 10);
}

TEST_F(KeyboardCustomLight, AGroupIsLoadedFromTheProfileIntoTheZones) {
    CustomGroups(3);
    std::vector<KeyColor> colors(kKeyboardKeyCount, KeyColor{1, 2, 3, 4});
    colors[7] = KeyColor{70, 80, 90, 200};
    keyboard().ProfileData().SetCustomLightColors(colors, 1);
    keyboard().SetCustomLightGroup(1);
    EXPECT_EQ(keyboard().ProfileData().GetCustomLightGroupIndex(), 1);
    EXPECT_EQ(keyboard().GetLightPanel()->GetSelectedCustomMode(), 1);
    // Moving the panel to another group leaves the profile's index at 1, and loading goes by the
    // profile, so it brings the panel back to 1.
    keyboard().GetLightPanel()->SelectCustomMode(0);
    keyboard().LoadCustomLightGroup();
    EXPECT_EQ(keyboard().GetLightPanel()->GetSelectedCustomMode(), 1);
    // The stored colour's fourth member comes back as the zone's level.
    EXPECT_EQ(Zone(7), (ZoneColor{70, 80, 90, 200}));
    EXPECT_EQ(Zone(8), (ZoneColor{1, 2, 3, 4}));
}

TEST_F(KeyboardCustomLight, TheStepSetsEveryLevelToTheBrightness) {
    Settings(kCustomMode, 0, 0, 0);
    keyboard().SetZoneColor(3, ZoneColor{5, 6, 7, 1});
    keyboard().StepCustomLight();
    // Brightness 4 becomes level 255 and the colour is untouched. Zone 125, whose level was never
    // set here, shows that the step reaches the last key.
    EXPECT_EQ(Zone(3), (ZoneColor{5, 6, 7, 255}));
    EXPECT_EQ(Zone(125).level, 255);
}

TEST_F(KeyboardCustomLight, WritesOutsideModeTwentySendNothing) {
    Settings(3, 1, 1, 1);
    EXPECT_EQ(keyboard().WriteCustomColors(), 0);
}

// The listeners' codes: with the command channel closed none of them reaches the page; a sync request
// always goes to the UI thread.
TEST(KeyboardEvents, CodesAreHandedOnByKind) {
    keyboardtest::TestKeyboard keyboard;
    keyboard.SetKindAndRole(KindKeyboard, 0);
    std::vector<DeviceEventRequest> asked;
    keyboard.SetEventHandOff([&](DeviceEventRequest r) { asked.push_back(r); });
    keyboard.OnListenerEvent(EventSyncRequest);
    keyboard.OnListenerEvent(0x1003);
    keyboard.OnListenerEvent(0x1103);
    keyboard.OnListenerEvent(0x0404);
    keyboard.OnListenerEvent(0x0300);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], DeviceEventRequest::Sync);
    // On an open channel 0x1103 would carry profile number 3 in its low byte; here the number
    // stays 0.
    EXPECT_EQ(keyboard.DeviceProfileNumber(), 0);
}

}  // namespace
