// Same mode for all, from each kind with every simulated device plugged: each open device takes the shared
// effect in its own kind's mode with the source's light values, saves its profile and is written once, and
// stays in the sync until a change of its own ends it.
#include <gtest/gtest.h>

#include <array>
#include <cstring>
#include <vector>

#include "LightAppSupport.h"
#include "devices/light/RecordLightBytes.h"
#include "app/commands/LightSaveChain.h"
#include "app/window/LightSyncModes.h"
#include "app/window/LightSyncSettings.h"
#include "common/TestLight.h"

namespace {

using light_e2e::LightApp;
using light_e2e::LightKind;

int SyncFlag(CTavrinUSBDevice* device) { return device->GetCommandChannel().lightSync.load(); }
int IntOf(const Json::Value& value) { return value.isInt() ? value.asInt() : -1; }

struct Watches {
    explicit Watches(LightApp& t)
        : keyboard(t.Firmware(KindKeyboard)),
          mouse(t.Firmware(KindMouse)),
          pad(t.Firmware(KindMousePad)),
          headset(t.Firmware(KindUsbHeadset)) {}
    e2e::FrameWatch& Of(int kind) {
        switch (kind) {
            case KindKeyboard:
                return keyboard;
            case KindMouse:
                return mouse;
            case KindMousePad:
                return pad;
            default:
                return headset;
        }
    }
    e2e::FrameWatch keyboard, mouse, pad, headset;
};

class LightSyncAll : public ::testing::TestWithParam<LightKind> {
protected:
    void SetUp() override { ASSERT_TRUE(t.PlugAll()); }

    // The source's light: its flash effect (breathing for a kind without a flash that takes colour) with
    // values every target must take.
    LightSettings SourceLight(int kind, uint8_t multiColor) {
        return testsupport::WithTestLight(t.Object(kind)->GetLightSettings(),
                                          LightSyncModeOf(kind, SyncEffectFlash), 2, 3, 1, multiColor);
    }

    // The keyboard's own bytes after the light values, which a sync must leave as they are.
    void GiveTheKeyboardItsOwnBytes() {
        CTavrinUSBDevice* keyboard = t.Object(KindKeyboard);
        LightSettings s = keyboard->GetLightSettings();
        s.PresetColor = 2;
        s.CustomGroup = 1;
        s.OldMode = 7;
        SaveLightChain(t.app.wnd, *keyboard, s);
    }

    // The source's page shown with the light to share.
    ::testing::AssertionResult PrepareSource(int kind, uint8_t multiColor) {
        ::testing::AssertionResult selected = t.Select(kind);
        if (!selected) return selected;
        CTavrinUSBDevice* source = t.Object(kind);
        const LightSettings light = SourceLight(kind, multiColor);
        SaveLightChain(t.app.wnd, *source, light);
        source->GetLightPanel()->SetLightSettings(light);
        t.app.Settle();
        return ::testing::AssertionSuccess();
    }
    // The user's click on the source page's same-mode option.
    ::testing::AssertionResult ClickSameMode(int kind) {
        return e2e::ClickIn(t.Object(kind), LightPanelNames::SameMode);
    }
    ::testing::AssertionResult SyncFrom(int kind, uint8_t multiColor) {
        ::testing::AssertionResult prepared = PrepareSource(kind, multiColor);
        if (!prepared) return prepared;
        return ClickSameMode(kind);
    }

    LightApp t;
};

const int kKinds[] = {KindKeyboard, KindMouse, KindMousePad, KindUsbHeadset};

TEST_P(LightSyncAll, EveryOpenDeviceTakesTheEffectInItsOwnMode) {
    GiveTheKeyboardItsOwnBytes();
    // Multicolour on: showing it on every panel must not run the check's handler, which would end the sync.
    ASSERT_TRUE(PrepareSource(GetParam().kind, 1));
    Watches watches(t);
    ASSERT_TRUE(ClickSameMode(GetParam().kind));
    t.app.Settle();
    const LightSyncSettings shared = GetLightSyncSettings();
    EXPECT_EQ(shared.effect, SyncEffectFlash);
    EXPECT_EQ(shared.brightness, 3);
    EXPECT_EQ(shared.speed, 2);
    EXPECT_EQ(shared.direction, 1);
    EXPECT_EQ(shared.multiColor, 1);
    EXPECT_EQ(shared.red, 10);
    EXPECT_EQ(shared.green, 20);
    EXPECT_EQ(shared.blue, 30);
    for (int kind : kKinds) {
        SCOPED_TRACE(kind);
        CTavrinUSBDevice* device = t.Object(kind);
        const LightSettings have = device->GetLightSettings();
        const int mode = LightSyncModeOf(kind, SyncEffectFlash);
        EXPECT_EQ(SyncFlag(device), 1);
        EXPECT_EQ(have.Mode, mode);
        EXPECT_EQ(have.Brightness, 3);
        EXPECT_EQ(have.Speed, 2);
        EXPECT_EQ(have.MultiColor, 1);
        EXPECT_EQ(have.Red, 10);
        EXPECT_EQ(have.Blue, 30);
        EXPECT_EQ(device->GetLightPanel()->GetSelectedMode(), mode);
        EXPECT_EQ(IntOf(t.SavedLightInfo(kind)[ProfileKey::SelectItem]), mode);
        const std::vector<std::vector<uint8_t>> records = e2e::SettingsRecords(watches.Of(kind).Frames());
        ASSERT_EQ(records.size(), 1u) << watches.Of(kind).Frames();
        const std::vector<uint8_t> light = e2e::LightBytesOf(records[0]);
        ASSERT_EQ(light.size(), 8u);
        EXPECT_EQ(light[1], 3);
        EXPECT_EQ(light[2], kRecordMaxLevel - 2);
        EXPECT_EQ(light[5], 10);
    }
    const LightSettings keyboard = t.Object(KindKeyboard)->GetLightSettings();
    EXPECT_EQ(keyboard.PresetColor, 2);
    EXPECT_EQ(keyboard.CustomGroup, 1);
    EXPECT_EQ(keyboard.OldMode, 7);
    EXPECT_TRUE(t.app.boxes.Boxes().empty());

    // A page refresh shows the record again without a notification: nothing ends and nothing is written.
    for (int kind : kKinds) watches.Of(kind).Reset();
    for (int kind : kKinds) t.Object(kind)->RefreshPage();
    t.app.Settle();
    for (int kind : kKinds) {
        EXPECT_EQ(SyncFlag(t.Object(kind)), 1) << kind;
        EXPECT_TRUE(e2e::SettingsRecords(watches.Of(kind).Frames()).empty()) << kind;
    }

    // A palette pick ends the sync for its own device only.
    ASSERT_TRUE(t.Select(KindMousePad));
    t.Panel(KindMousePad)->SetPaletteColor(0xFF00FF00u);
    t.app.wnd.OnLightPaletteColor();
    t.app.Settle();
    for (int kind : kKinds) EXPECT_EQ(SyncFlag(t.Object(kind)), kind == KindMousePad ? 0 : 1) << kind;
}

// With multicolour off a preset colour only recolours: the device stays in the sync.
TEST_P(LightSyncAll, APresetPickWithMulticolourOffLeavesTheSyncRunning) {
    ASSERT_TRUE(SyncFrom(GetParam().kind, 0));
    t.app.Settle();
    ASSERT_EQ(SyncFlag(t.Object(GetParam().kind)), 1);
    ASSERT_TRUE(e2e::ClickIn(t.Object(GetParam().kind), L"color_option_3"));
    t.app.Settle();
    for (int kind : kKinds) EXPECT_EQ(SyncFlag(t.Object(kind)), 1) << kind;
}

// One device refuses its write: the others are written, and the user hears of it once.
TEST_P(LightSyncAll, ARefusedWriteShowsOneMessage) {
    ASSERT_TRUE(PrepareSource(GetParam().kind, 0));
    const size_t before = t.app.boxes.Boxes().size();
    t.Firmware(KindMousePad).SetReplyStatus(0xFF);
    t.Firmware(KindKeyboard).SetReplyStatus(0xFF);
    ASSERT_TRUE(ClickSameMode(GetParam().kind));
    t.app.Settle();
    t.Firmware(KindMousePad).SetReplyStatus(0);
    t.Firmware(KindKeyboard).SetReplyStatus(0);
    const std::vector<e2e::ShownBox>& boxes = t.app.boxes.Boxes();
    ASSERT_EQ(boxes.size(), before + 1);
    EXPECT_EQ(boxes.back().text, L"message_text_7");
    EXPECT_EQ(IntOf(t.SavedLightInfo(KindMousePad)[ProfileKey::SelectItem]),
              LightSyncModeOf(KindMousePad, SyncEffectFlash));
    for (int kind : kKinds) EXPECT_EQ(SyncFlag(t.Object(kind)), 1) << kind;
}

INSTANTIATE_TEST_SUITE_P(FromEachKind, LightSyncAll, ::testing::ValuesIn(light_e2e::kAllKinds),
                         light_e2e::KindName);

class LightSyncEdges : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(t.PlugAll()); }
    LightApp t;
};

// The mouse's fixed-colour breathing has no shared effect: nothing starts, nothing is written.
TEST_F(LightSyncEdges, AMouseInModeThreeStartsNothing) {
    ASSERT_TRUE(t.Select(KindMouse));
    CTavrinUSBDevice* mouse = t.Object(KindMouse);
    LightSettings s = mouse->GetLightSettings();
    s.Mode = 3;
    SaveLightChain(t.app.wnd, *mouse, s);
    const LightSyncSettings before = GetLightSyncSettings();
    Watches watches(t);
    t.app.wnd.OnLightSyncAll();
    t.app.Settle();
    for (int kind : kKinds) {
        EXPECT_EQ(SyncFlag(t.Object(kind)), 0) << kind;
        EXPECT_TRUE(e2e::SettingsRecords(watches.Of(kind).Frames()).empty()) << kind;
    }
    const LightSyncSettings after = GetLightSyncSettings();
    EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
}

// A static sync from the keyboard: the pad's frames and the headset's bursts carry the keyboard's colour.
TEST_F(LightSyncEdges, FramesAndBurstsCarryTheSharedEffect) {
    ASSERT_TRUE(t.Select(KindKeyboard));
    CTavrinUSBDevice* keyboard = t.Object(KindKeyboard);
    LightSettings s = keyboard->GetLightSettings();
    s.Mode = static_cast<uint8_t>(LightSyncModeOf(KindKeyboard, SyncEffectStatic));
    s.Brightness = 4;
    s.MultiColor = 0;
    s.Red = 0;
    s.Green = 0xFF;
    s.Blue = 0;
    SaveLightChain(t.app.wnd, *keyboard, s);
    keyboard->GetLightPanel()->SetLightSettings(s);
    t.app.Settle();
    ASSERT_TRUE(e2e::ClickIn(keyboard, LightPanelNames::SameMode));
    t.app.Settle();
    // Only green: the pad's zones from the light-sync thread, then its frames.
    CTavrinUSBDevice* pad = t.Object(KindMousePad);
    const auto allGreen = [](const std::vector<uint8_t>& rgb) {
        if (rgb.empty()) return false;
        for (size_t i = 0; i + 2 < rgb.size(); i += 3)
            if (rgb[i] != 0 || rgb[i + 1] == 0 || rgb[i + 2] != 0) return false;
        return true;
    };
    const auto padZones = [&] {
        std::vector<uint8_t> rgb;
        for (int i = 0; i < pad->GetZoneCount(); ++i) {
            const ZoneColor c = pad->GetZoneColor(i);
            rgb.insert(rgb.end(), {c.red, c.green, c.blue});
        }
        return rgb;
    };
    ASSERT_TRUE(t.app.PumpUntil([&] { return allGreen(padZones()); }, 3000));
    e2e::FrameWatch watch(t.Firmware(KindMousePad));
    t.app.AdvanceTimers(200);
    t.app.Settle();
    const std::vector<e2e::DeviceFrame> frames = e2e::Only(watch.Frames(), {CMD_LIGHT_FRAME});
    ASSERT_GE(frames.size(), 2u) << watch.Frames();
    EXPECT_TRUE(allGreen(e2e::JoinedData({frames[frames.size() - 2], frames.back()}))) << frames;

    sim::SimHeadset& headset = t.app.rig.headset;
    headset.ClearLightReports();
    t.app.AdvanceTimers(200);
    ASSERT_TRUE(headset.WaitForLightReports(2 * sim::kSimHeadsetBurstReports, 2000));
    const std::vector<sim::SimHeadsetBurst> bursts = headset.Bursts();
    ASSERT_GE(bursts.size(), 2u);
    std::vector<uint8_t> rgb;
    for (int zone = 0; zone < sim::kSimHeadsetZoneCount; ++zone) {
        const std::array<uint8_t, 3> c = bursts[bursts.size() - 2].Zone(zone);
        rgb.insert(rgb.end(), c.begin(), c.end());
    }
    EXPECT_TRUE(allGreen(rgb));
}

// A device that is away keeps its light and its profile as they were.
TEST_F(LightSyncEdges, AClosedDeviceIsLeftUntouched) {
    CTavrinUSBDevice* headset = t.Object(KindUsbHeadset);
    t.app.Device(KindUsbHeadset).Unplug(sim::SimPort::Wired);
    ASSERT_TRUE(t.app.AdvanceUntil([&] { return !headset->GetCommandChannel().IsOpen(); }, 8000, 8000));
    const LightSettings before = headset->GetLightSettings();
    ASSERT_TRUE(t.Select(KindMouse));
    CTavrinUSBDevice* mouse = t.Object(KindMouse);
    LightSettings s = mouse->GetLightSettings();
    s.Mode = 11;
    SaveLightChain(t.app.wnd, *mouse, s);
    t.app.wnd.OnLightSyncAll();
    t.app.Settle();
    EXPECT_EQ(SyncFlag(headset), 0);
    EXPECT_EQ(headset->GetLightSettings().Mode, before.Mode);
    EXPECT_EQ(SyncFlag(t.Object(KindKeyboard)), 1);
    EXPECT_EQ(t.Object(KindKeyboard)->GetLightSettings().Mode, 23);
    EXPECT_EQ(t.Object(KindMousePad)->GetLightSettings().Mode, 4);
}

}  // namespace
