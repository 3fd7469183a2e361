// A user's lighting change on each kind's page, by clicks: a mode picked in the combo and a preset colour
// clicked reach the device's profile and its settings record, and the page shows them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "LightAppSupport.h"
#include "devices/mouse/MouseProfileRecord.h"

namespace {

using light_e2e::LightApp;
using light_e2e::LightKind;

// A missing key or a value of another type becomes -1, which matches no expected value. A plain
// asInt would turn a missing key into 0, which is a real mode on the mouse.
int IntOf(const Json::Value& value) { return value.isInt() ? value.asInt() : -1; }

class LightByHand : public ::testing::TestWithParam<LightKind> {
protected:
    // The devices are plugged before a page is selected. A fatal failure here keeps the test body
    // from running.
    void SetUp() override {
        ASSERT_TRUE(t.PlugAll());
        ASSERT_TRUE(t.Select(GetParam().kind));
    }
    LightApp t;
};

TEST_P(LightByHand, AModePickAndAPresetColourReachTheDevice) {
    const int kind = GetParam().kind;
    CTavrinUSBDevice* device = t.Object(kind);
    // Watching starts just before the pick, so the single record expected below belongs to the
    // pick alone.
    e2e::FrameWatch watch(t.Firmware(kind));
    ASSERT_TRUE(e2e::PickIn(device, LightPanelNames::ModeCombo, GetParam().staticMode));
    t.app.Settle();
    EXPECT_EQ(device->GetLightSettings().Mode, GetParam().staticMode);
    EXPECT_EQ(IntOf(t.SavedLightInfo(kind)[ProfileKey::SelectItem]), GetParam().staticMode);
    std::vector<std::vector<uint8_t>> records = e2e::SettingsRecords(watch.Frames());
    ASSERT_EQ(records.size(), 1u) << watch.Frames();
    EXPECT_EQ(records[0].size(), GetParam().recordSize);

    // Drops the mode pick's frames, so the later count covers only the colour click.
    watch.Reset();
    // Read before the click, since the click itself turns multicolour off. It decides whether one
    // or two records are due.
    const bool multiColorWasOn = device->GetLightSettings().MultiColor != 0;
    const DWORD preset = t.Panel(kind)->GetPresetColor(4);
    ASSERT_NE(preset, 0u);
    ASSERT_TRUE(e2e::ClickIn(device, IndexedControlName(LightPanelNames::PresetColorPrefix, 4)));
    t.app.Settle();
    const LightSettings have = device->GetLightSettings();
    // The preset is packed with red in bits 16 to 23, green in 8 to 15 and blue in 0 to 7:
    // 0xFF8000 would give 255, 128 and 0. The masks drop whatever lies in the top byte.
    EXPECT_EQ(have.Red, (preset >> 16) & 0xFF);
    EXPECT_EQ(have.Green, (preset >> 8) & 0xFF);
    EXPECT_EQ(have.Blue, preset & 0xFF);
    EXPECT_EQ(t.Panel(kind)->GetPaletteColor(), preset);
    EXPECT_EQ(std::wstring(t.Panel(kind)->GetRedText().GetData()), std::to_wstring((preset >> 16) & 0xFF));
    // A multicolour effect is switched off first, which writes on its own.
    records = e2e::SettingsRecords(watch.Frames());
    ASSERT_EQ(records.size(), multiColorWasOn ? 2u : 1u) << watch.Frames();
    // With two writes only the last is sure to hold the picked colour, so the final record is the
    // one examined.
    const std::vector<uint8_t> light = e2e::LightBytesOf(records.back());
    ASSERT_EQ(light.size(), 8u);
    EXPECT_EQ(light[4], 0);
    EXPECT_EQ(light[5], (preset >> 16) & 0xFF);
    EXPECT_EQ(light[7], preset & 0xFF);
    t.app.AdvanceTimers(200);
    t.app.Settle();
    // The kind's name is narrow text, and the iterator pair widens it character by character,
    // which suits plain ASCII names.
    EXPECT_TRUE(t.app.Screenshot(
        L"light_" + std::wstring(GetParam().name, GetParam().name + std::strlen(GetParam().name)) + L".png"));
}

// The pad's light frames and the headset's bursts show the static colour the user picked.
TEST(LightOutput, ThePadsFramesAndTheHeadsetsBurstsFollowTheChange) {
    LightApp t;
    ASSERT_TRUE(t.PlugAll());
    // Both kinds run in the same app, one after the other, with all devices still plugged.
    for (const LightKind& kind : {light_e2e::kPadKind, light_e2e::kHeadsetKind}) {
        SCOPED_TRACE(kind.name);
        ASSERT_TRUE(t.Select(kind.kind));
        CTavrinUSBDevice* device = t.Object(kind.kind);
        ASSERT_TRUE(e2e::PickIn(device, LightPanelNames::ModeCombo, kind.staticMode));
        const DWORD pick = t.Panel(kind.kind)->GetPresetColor(5);
        ASSERT_TRUE(e2e::ClickIn(device, IndexedControlName(LightPanelNames::PresetColorPrefix, 5)));
        t.app.Settle();
        if (kind.kind == KindMousePad) {
            // A fatal failure inside a helper returns only from that helper; this wrapper ends the
            // test as well.
            ASSERT_NO_FATAL_FAILURE(e2e::ExpectPadFramesOfHue(t.app, pick));
        } else {
            ASSERT_NO_FATAL_FAILURE(e2e::ExpectHeadsetBurstsOfHue(t.app, pick));
        }
    }
}

// Through its receiver the mouse takes the same record in receiver chunks: 24, 24 and 21 bytes.
TEST(LightThroughReceiver, AMouseLightChangeGoesInReceiverChunks) {
    LightApp t;
    ASSERT_TRUE(t.app.StartShown());
    t.app.Device(KindMouse).Plug(sim::SimPort::Receiver);
    // Being connected is not enough: the chunk size must also have become the receiver's, because
    // the sizes checked below depend on it.
    ASSERT_TRUE(t.app.AdvanceUntil(
        [&] {
            CTavrinUSBDevice* mouse = t.Object(KindMouse);
            return t.Connected(KindMouse) && mouse->GetCommandChannel().ChunkSize() == HID_RECEIVER_CHUNK;
        },
        8000, 8000));
    t.app.Settle();
    ASSERT_TRUE(t.Select(KindMouse));
    CTavrinUSBDevice* mouse = t.Object(KindMouse);
    e2e::FrameWatch watch(t.Firmware(KindMouse));
    // Setting the brightness on the panel is followed by a direct call to the window's handler,
    // which stands for the user's change and leads to the write.
    t.Panel(KindMouse)->SetBrightness(1);
    t.app.wnd.OnLightBrightnessChanged();
    t.app.Settle();
    const std::vector<e2e::DeviceFrame> writes = e2e::Only(watch.Frames(), {CMD_WRITE_SETTINGS});
    ASSERT_EQ(writes.size(), 3u) << watch.Frames();
    EXPECT_EQ(writes[0].length, 24);
    EXPECT_EQ(writes[1].length, 24);
    EXPECT_EQ(writes[2].length, 21);
    EXPECT_EQ(writes[0].port, sim::SimPort::Receiver);
    // The chunks are joined in the order they were sent: 24 + 24 + 21 makes the 69 bytes expected
    // of a receiver write.
    const std::vector<uint8_t> record = e2e::JoinedData(writes);
    ASSERT_EQ(record.size(), kMouseRecordReceiverWrite);
    // This only shows that the record agrees with the settings in memory, which would also hold if
    // both were stale. The next two checks tie the memory and the saved profile to the new
    // brightness of 1.
    EXPECT_EQ(e2e::LightBytesOf(record), e2e::LightBytesFor(mouse->GetLightSettings()));
    EXPECT_EQ(mouse->GetLightSettings().Brightness, 1);
    EXPECT_EQ(IntOf(t.SavedLightInfo(KindMouse)[ProfileKey::Light]), 1);
}

INSTANTIATE_TEST_SUITE_P(EachKind, LightByHand, ::testing::ValuesIn(light_e2e::kAllKinds),
                         light_e2e::KindName);

}  // namespace
