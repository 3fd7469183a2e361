// Each kind of device through the finished program, as a user meets it: plugged, it is listed and its page
// comes up at a click on its entry; one change on each of its panels reaches the simulated device (its
// settings record, its light frames or bursts, the audio library) and its profile in the per-user folder;
// unplugged and plugged again, the page shows every change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WholeApp.h"
#include "devices/headset/TavrinHS9170Device.h"
#include "devices/keyboard/KeyboardPageNames.h"
#include "devices/keyboard/KeyboardProfileRecord.h"
#include "devices/mouse/MouseProfileRecord.h"
#include "devices/mouse/MouseSettingNames.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "base/KeyInfo.h"
#include "macro/MacroFiles.h"
#include "sim/SimKeyboard.h"
#include "sim/SimMouse.h"
#include "panels/MagicControls.h"
#include "panels/Voice9170Controls.h"

namespace whole {
namespace {

using e2e::AssignmentWord;
using e2e::kMediaPlayUsage;

// Joins the whole-program helpers to a plain gtest fixture for the kinds that have one way in. The
// mouse needs a fixture of its own below, because TestWithParam already has ::testing::Test as a
// base and a second one would make it ambiguous.
class WholeKind : public WholeApp, public ::testing::Test {};

// ---- The mouse, by cable and through its receiver ----

struct MouseWay {
    // Ends the gtest instance name, so it must be unique and hold only letters, digits or
    // underscores. It is also widened letter by letter into the screenshot's file name, which
    // works for plain ASCII only.
    const char* name;
    sim::SimPort port;
    uint8_t chunk;
    // The exact length in bytes that a settings record must have on this way, not an upper limit.
    size_t recordLength;
};
const MouseWay kMouseWays[] = {
    {"ByCable", sim::SimPort::Wired, HID_WIRED_CHUNK, kMouseRecordWiredWrite},
    {"ThroughReceiver", sim::SimPort::Receiver, HID_RECEIVER_CHUNK, kMouseRecordReceiverWrite},
};

// One number serves as the option's index on the page, the byte in the settings record and the
// value in the profile, so a change here moves all three checks together.
constexpr int kPollingRate = 1;  // not the default profile's rate
constexpr LightPick kMouseLight = {2, 4};

class MouseWhole : public WholeApp, public ::testing::TestWithParam<MouseWay> {
protected:
    // The stages lie one after another at a fixed stride: stage 0 is at MouseRecordStageDpi
    // itself, stage 2 two strides further on.
    static int StageDpiOffset(int stage) { return MouseRecordStageDpi + kMouseRecordDpiStride * stage; }
    ::testing::AssertionResult OpenSystemTab() {
        // The string made by Indexed lives until the end of this whole expression, so its c_str()
        // stays valid during the call. Kept in a pointer for later use, it would dangle.
        return OpenTab(KindMouse, NotifyNames::SystemTab,
                       Indexed(kPollingRateOptionPrefix, kPollingRate).c_str());
    }
};

// Runs once for each entry of kMouseWays. Every change is checked in up to three places: the
// frames the simulated mouse received, the saved profile and, after the replug, the page.
// Preconditions use ASSERT, since the later steps build on them; independent results use EXPECT,
// so that one miss does not hide the others.
TEST_P(MouseWhole, PlugChangeEveryPanelReplugAndSeeItBack) {
    const MouseWay& way = GetParam();
    ASSERT_TRUE(app.StartShown());
    EXPECT_TRUE(app.State(L"No_device_Link").visible) << "nothing plugged yet";
    ASSERT_TRUE(Plug(KindMouse, way.port, way.chunk));
    ASSERT_TRUE(Select(KindMouse));
    EXPECT_FALSE(app.State(L"No_device_Link").visible);

    DWORD colour = 0;
    // An ASSERT that fails inside a helper leaves only that helper, so the wrapper is what ends
    // the test here. The colour is kept for the comparison after the replug.
    ASSERT_NO_FATAL_FAILURE(ChangeLightAndCheck(KindMouse, kMouseLight, way.recordLength, colour));

    ASSERT_TRUE(OpenMouseDpiTab());
    // If the slider already stood at the target, the drag would change nothing and the checks
    // after it would prove nothing.
    ASSERT_NE(PageState(KindMouse, Indexed(kDpiSliderPrefix, kDpiStage).c_str()).value, kDpiStep);
    // Made only after the light change, so that the light's own settings record is not counted
    // with the one expected from the drag.
    e2e::FrameWatch watch(Firmware(KindMouse));
    ASSERT_TRUE(e2e::DragSlider(Pm(), Indexed(kDpiSliderPrefix, kDpiStage).c_str(), kDpiStep));
    app.Settle();
    std::vector<std::vector<uint8_t>> records = e2e::SettingsRecords(watch.Frames());
    // The whole drag must end in a single settings record, not one for each position the slider
    // passes.
    ASSERT_EQ(records.size(), 1u) << watch.Frames();
    // Must be fatal, because the next line indexes into the record and a shorter one would be read
    // past its end.
    ASSERT_EQ(records[0].size(), way.recordLength);
    EXPECT_EQ(records[0][StageDpiOffset(kDpiStage)], kDpiStep);
    for (const e2e::DeviceFrame& frame : watch.Frames()) EXPECT_EQ(frame.port, way.port) << frame;
    const Json::Value stages = Entry(KindMouse)[ProfileKey::DPIStages];
    // The profile keeps the slider's step, the same number as the record's byte, and not a DPI
    // figure.
    EXPECT_EQ(IntOf(stages[ProfileKey::StageDPIs][kDpiStage][ProfileKey::StageDPIX]), kDpiStep) << stages;

    ASSERT_TRUE(OpenSystemTab());
    ASSERT_FALSE(PageState(KindMouse, Indexed(kPollingRateOptionPrefix, kPollingRate).c_str()).selected);
    // Drops the frames of the DPI drag; otherwise the count below would find two records.
    watch.Reset();
    ASSERT_TRUE(SetOption(KindMouse, Indexed(kPollingRateOptionPrefix, kPollingRate).c_str()));
    records = e2e::SettingsRecords(watch.Frames());
    ASSERT_EQ(records.size(), 1u) << watch.Frames();
    EXPECT_EQ(records[0][MouseRecordPollingRate], kPollingRate);
    EXPECT_EQ(IntOf(Entry(KindMouse)[ProfileKey::ReportStages][ProfileKey::StageActive]), kPollingRate);

    // Keys: the button's new function goes out with the page's write button, in the device's key table.
    CTavrinMouseDevice* mouse = ObjectAs<CTavrinMouseDevice>(KindMouse);
    ASSERT_TRUE(OpenFunctionTab(KindMouse, NotifyNames::KeyTab, FunctionPageKeys));
    ASSERT_TRUE(OpenMouseButtonsTab());
    watch.Reset();
    ASSERT_TRUE(AssignMediaPlay(KindMouse, kMouseMediaButton));
    const KeyInfo media = mouse->GetKeyList().at(kMouseMediaButton).Current;
    // Frames of other commands are left out and the data of the rest is joined, so the table can
    // be indexed as one block however many frames carried it.
    const std::vector<uint8_t> table = e2e::JoinedData(e2e::Only(watch.Frames(), {CMD_WRITE_KEY_TABLE}));
    // Each key takes three bytes, and its place follows the device's own key number, not the
    // button's index on the page. A device key of 5, for example, would start at byte 15.
    const size_t at = static_cast<size_t>(sim::kSimMouseButtonKeys[kMouseMediaButton]) * 3;
    ASSERT_LE(at + 3, table.size()) << watch.Frames();
    EXPECT_EQ(table[at], KeyTypeMedia);
    // The usage goes out low byte first: 0x0123 would be sent as 0x23, then 0x01.
    EXPECT_EQ(table[at + 1], kMediaPlayUsage & 0xFF);
    EXPECT_EQ(table[at + 2], kMediaPlayUsage >> 8);
    const Json::Value keys = Entry(KindMouse)[ProfileKey::KeyList];
    // The profile's list is indexed by the button itself, unlike the device's table above. The
    // expected word is made from the live key list, so this also shows that memory and profile
    // agree.
    EXPECT_EQ(IntOf(keys[kMouseMediaButton][ProfileKey::Assignment]), AssignmentWord(media));

    // Macros: one key press recorded, from the system's input, is kept in the mouse's folder.
    ASSERT_TRUE(OpenFunctionTab(KindMouse, NotifyNames::MacroTab, FunctionPageMacros));
    ASSERT_TRUE(RecordOneKeyMacro(KindMouse));
    const std::vector<MacroListEntry> macros = SavedMacros(KindMouse);
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_TRUE(
        e2e::FileExists(CMacroFolder(mouse->GetUserDataFolder().str()).MacroFilePath(macros[0].guid)));
    EXPECT_EQ(CountIn(KindMouse, NotifyNames::MacroNameList), 1);
    ExpectProfileInUserFolder(KindMouse);
    // A named copy is needed because both iterators must come from the same string object.
    const std::string wayName = way.name;
    EXPECT_TRUE(app.Screenshot(L"whole_mouse_" + std::wstring(wayName.begin(), wayName.end()) + L".png"));

    ASSERT_TRUE(Unplug(KindMouse, way.port));
    EXPECT_TRUE(app.State(L"No_device_Link").visible);
    ASSERT_TRUE(Plug(KindMouse, way.port, way.chunk));
    ASSERT_TRUE(Select(KindMouse));
    ExpectLightShown(KindMouse, kMouseLight, colour);
    ASSERT_TRUE(OpenMouseDpiTab());
    EXPECT_EQ(PageState(KindMouse, Indexed(kDpiSliderPrefix, kDpiStage).c_str()).value, kDpiStep);
    ASSERT_TRUE(OpenSystemTab());
    EXPECT_TRUE(PageState(KindMouse, Indexed(kPollingRateOptionPrefix, kPollingRate).c_str()).selected);
    // Read from the simulated mouse's own stored record, so it does not depend on what the page
    // shows.
    EXPECT_EQ(app.rig.mouse.Record(0)[StageDpiOffset(kDpiStage)], kDpiStep) << "the device keeps it too";
    // The pointer was taken before the unplug, so this line relies on the device object outliving
    // it.
    EXPECT_EQ(mouse->GetKeyList().at(kMouseMediaButton).Current.Type, KeyTypeMedia);
    ASSERT_TRUE(OpenFunctionTab(KindMouse, NotifyNames::MacroTab, FunctionPageMacros));
    EXPECT_EQ(CountIn(KindMouse, NotifyNames::MacroNameList), 1);
    EXPECT_EQ(app.boxes.Count(), 0u);
}

// The generator gives readable names that end in ByCable or ThroughReceiver instead of a bare
// index.
INSTANTIATE_TEST_SUITE_P(Ways, MouseWhole, ::testing::ValuesIn(kMouseWays),
                         [](const ::testing::TestParamInfo<MouseWay>& info) { return info.param.name; });

// ---- The keyboard, by cable ----

constexpr LightPick kKeyboardLight = {6, 4};

TEST_F(WholeKind, KeyboardPlugChangeEveryPanelReplugAndSeeItBack) {
    ASSERT_TRUE(app.StartShown());
    ASSERT_TRUE(Plug(KindKeyboard, sim::SimPort::Wired, HID_WIRED_CHUNK));
    ASSERT_TRUE(Select(KindKeyboard));

    DWORD colour = 0;
    ASSERT_NO_FATAL_FAILURE(ChangeLightAndCheck(KindKeyboard, kKeyboardLight, kKeyboardRecordSize, colour));

    ASSERT_TRUE(OpenKeyboardSystemTab());
    e2e::FrameWatch watch(Firmware(KindKeyboard));
    ASSERT_TRUE(SetOption(KindKeyboard, kKeyboardWinLockOption));
    const std::vector<std::vector<uint8_t>> records = e2e::SettingsRecords(watch.Frames());
    ASSERT_EQ(records.size(), 1u) << watch.Frames();
    ASSERT_EQ(records[0].size(), kKeyboardRecordSize);
    EXPECT_EQ(records[0][KeyboardRecordWinFlag], 1);
    EXPECT_EQ(IntOf(Entry(KindKeyboard)[ProfileKey::SystemStages][ProfileKey::WinFlag]), 1);

    // Keys: a key given "media_play", written with the page's write button.
    CTavrinUSBDevice* keyboard = Object(KindKeyboard);
    ASSERT_TRUE(OpenFunctionTab(KindKeyboard, NotifyNames::KeyTab, FunctionPageKeys));
    watch.Reset();
    ASSERT_TRUE(AssignMediaPlay(KindKeyboard, kKeyboardMediaKey));
    const KeyInfo media = keyboard->GetKeyList().at(kKeyboardMediaKey).Current;
    const std::vector<uint8_t> table = e2e::JoinedData(e2e::Only(watch.Frames(), {CMD_WRITE_KEY_TABLE}));
    // As with the mouse, the page's key index is first turned into the keyboard's own key number,
    // then multiplied by the three bytes of an entry.
    const size_t at = static_cast<size_t>(sim::SimKeyboardDeviceKeyOf(kKeyboardMediaKey)) * 3;
    ASSERT_LE(at + 3, table.size()) << watch.Frames();
    EXPECT_EQ(table[at], KeyTypeMedia);
    EXPECT_EQ(table[at + 1], kMediaPlayUsage & 0xFF);
    EXPECT_EQ(table[at + 2], kMediaPlayUsage >> 8);
    EXPECT_EQ(IntOf(Entry(KindKeyboard)[ProfileKey::KeyList][kKeyboardMediaKey][ProfileKey::Assignment]),
              AssignmentWord(media));
    ExpectProfileInUserFolder(KindKeyboard);
    EXPECT_TRUE(app.Screenshot(L"whole_keyboard.png"));

    ASSERT_TRUE(Unplug(KindKeyboard, sim::SimPort::Wired));
    ASSERT_TRUE(Plug(KindKeyboard, sim::SimPort::Wired, HID_WIRED_CHUNK));
    ASSERT_TRUE(Select(KindKeyboard));
    ExpectLightShown(KindKeyboard, kKeyboardLight, colour);
    ASSERT_TRUE(OpenKeyboardSystemTab());
    EXPECT_TRUE(PageState(KindKeyboard, kKeyboardWinLockOption).selected);
    EXPECT_EQ(keyboard->GetKeyList().at(kKeyboardMediaKey).Current.Type, KeyTypeMedia);
    EXPECT_EQ(app.boxes.Count(), 0u);
}

// ---- The mouse pad, after both of the keyboard's ways ----

constexpr LightPick kPadLight = {3, 4};
constexpr size_t kPadRecordSize = 21;

TEST_F(WholeKind, PadPlugChangeItsPanelReplugAndSeeItBack) {
    ASSERT_TRUE(app.StartShown());
    ASSERT_TRUE(PlugKeyboardThenPad());
    ASSERT_TRUE(Select(KindMousePad));
    EXPECT_TRUE(View(KindKeyboard).entryShown) << "the keyboard is listed beside it";

    DWORD colour = 0;
    ASSERT_NO_FATAL_FAILURE(ChangeLightAndCheck(KindMousePad, kPadLight, kPadRecordSize, colour));
    ASSERT_NO_FATAL_FAILURE(e2e::ExpectPadFramesOfHue(app, colour));
    ExpectProfileInUserFolder(KindMousePad);
    EXPECT_TRUE(app.Screenshot(L"whole_pad.png"));

    ASSERT_TRUE(Unplug(KindMousePad, sim::SimPort::Wired));
    EXPECT_TRUE(View(KindKeyboard).entryShown) << "the keyboard stays";
    // Only the pad was unplugged, so it is plugged alone here; the keyboard from
    // PlugKeyboardThenPad is still connected.
    ASSERT_TRUE(Plug(KindMousePad, sim::SimPort::Wired, 0));
    ASSERT_TRUE(Select(KindMousePad));
    ExpectLightShown(KindMousePad, kPadLight, colour);
    // Repeated after the replug to show that the kept colour reaches the pad's light again, and
    // not just the page.
    ASSERT_NO_FATAL_FAILURE(e2e::ExpectPadFramesOfHue(app, colour));
    EXPECT_EQ(app.boxes.Count(), 0u);
}

// ---- The headset, with the audio library's stand-in ----

constexpr LightPick kHeadsetLight = {3, 5};
constexpr size_t kHeadsetRecordSize = 21;

TEST_F(WholeKind, HeadsetPlugChangeEveryPanelReplugAndSeeItBack) {
    // Checked before the program starts, so that a library that failed to load is reported as such
    // and not as a wrong value in the audio checks further down.
    ASSERT_TRUE(audio.Loaded());
    ASSERT_TRUE(app.StartShown());
    ASSERT_TRUE(Plug(KindUsbHeadset, sim::SimPort::Wired, 0));
    ASSERT_TRUE(Select(KindUsbHeadset));

    DWORD colour = 0;
    ASSERT_NO_FATAL_FAILURE(ChangeLightAndCheck(KindUsbHeadset, kHeadsetLight, kHeadsetRecordSize, colour));
    ASSERT_NO_FATAL_FAILURE(e2e::ExpectHeadsetBurstsOfHue(app, colour));

    ASSERT_TRUE(OpenVoiceTab());
    ASSERT_TRUE(e2e::DragSlider(Pm(), VoicePanelNames::MicInSlider, kMicLevel));
    app.Settle();
    // The library is given the level as text on its own scale, while the profile check below
    // expects the slider's number.
    EXPECT_EQ(audio.Capture(L"VolumeScalarControl", -1), L"0.4");
    // Reads the profile entry anew at each call, so every check sees what the latest change has
    // saved.
    const auto stage = [&](const char* key) {
        return IntOf(Entry(KindUsbHeadset)[ProfileKey::SystemSetStages][key]);
    };
    EXPECT_EQ(stage(ProfileKey::MicInValue), kMicLevel);

    const std::wstring preset = Indexed(VoicePanelNames::EqOptionPrefix, kEqPreset);
    ASSERT_FALSE(PageState(KindUsbHeadset, preset.c_str()).selected);
    ASSERT_TRUE(SetOption(KindUsbHeadset, preset.c_str()));
    EXPECT_EQ(audio.standIn.Value(kOutput, L"Enable_EQ_GFX", 0), L"1");
    // The library check above shows only that the equalizer was switched on; which preset was
    // chosen is checked here, in the profile.
    EXPECT_EQ(stage(ProfileKey::EqType), kEqPreset);

    ASSERT_TRUE(OpenMagicTab());
    ASSERT_TRUE(SetOption(KindUsbHeadset, MagicPanelNames::EnableOption));
    EXPECT_EQ(audio.Capture(L"Enable_MAGICVOICE", 0), L"1");
    EXPECT_EQ(stage(ProfileKey::MagicEnable), 1);
    ExpectProfileInUserFolder(KindUsbHeadset);
    EXPECT_TRUE(app.Screenshot(L"whole_headset.png"));

    ASSERT_TRUE(Unplug(KindUsbHeadset, sim::SimPort::Wired));
    ASSERT_TRUE(Plug(KindUsbHeadset, sim::SimPort::Wired, 0));
    ASSERT_TRUE(Select(KindUsbHeadset));
    ExpectLightShown(KindUsbHeadset, kHeadsetLight, colour);
    ASSERT_NO_FATAL_FAILURE(e2e::ExpectHeadsetBurstsOfHue(app, colour));
    ASSERT_TRUE(OpenVoiceTab());
    EXPECT_EQ(PageState(KindUsbHeadset, VoicePanelNames::MicInSlider).value, kMicLevel);
    EXPECT_TRUE(PageState(KindUsbHeadset, preset.c_str()).selected);
    ASSERT_TRUE(OpenMagicTab());
    EXPECT_TRUE(PageState(KindUsbHeadset, MagicPanelNames::EnableOption).selected);
    EXPECT_EQ(app.boxes.Count(), 0u);
}

}  // namespace
}  // namespace whole
