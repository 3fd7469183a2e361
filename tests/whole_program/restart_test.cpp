// The program ended by "exit" in its tray menu and started again on the same per-user folder, with the
// same devices still plugged: the second window shows every change the user made in the first, on every
// kind's page.
#include <gtest/gtest.h>

#include <iterator>
#include <vector>

#include "WholeApp.h"
#include "common/WindowShot.h"

namespace whole {
namespace {

constexpr int kKinds[] = {KindKeyboard, KindMousePad, KindMouse, KindUsbHeadset};

struct LightChange {
    int kind;
    LightPick pick;
    DWORD colour;
};

class Restart : public WholeApp, public ::testing::Test {};

TEST_F(Restart, ExitFromTheTrayThenASecondWindowShowsEveryChange) {
    ASSERT_TRUE(audio.Loaded());
    ASSERT_TRUE(app.StartShown());
    ASSERT_TRUE(PlugAll());

    // One light change on each kind's page, each its own colour.
    std::vector<LightChange> lights = {{KindKeyboard, {6, 4}, 0},
                                       {KindMousePad, {3, 5}, 0},
                                       {KindMouse, {2, 6}, 0},
                                       {KindUsbHeadset, {3, 3}, 0}};
    for (LightChange& change : lights) {
        SCOPED_TRACE(::testing::Message() << "kind " << change.kind);
        ASSERT_TRUE(Select(change.kind));
        ASSERT_TRUE(ChangeLight(change.kind, change.pick, change.colour));
        ExpectLightShown(change.kind, change.pick, change.colour);
    }
    // And one on each other panel.
    ASSERT_TRUE(Select(KindMouse));
    ASSERT_TRUE(OpenMouseDpiTab());
    ASSERT_TRUE(e2e::DragSlider(Pm(), Indexed(kDpiSliderPrefix, kDpiStage).c_str(), kDpiStep));
    app.Settle();
    ASSERT_TRUE(OpenFunctionTab(KindMouse, NotifyNames::KeyTab, FunctionPageKeys));
    ASSERT_TRUE(OpenMouseButtonsTab());
    ASSERT_TRUE(AssignMediaPlay(KindMouse, kMouseMediaButton));
    ASSERT_TRUE(OpenFunctionTab(KindMouse, NotifyNames::MacroTab, FunctionPageMacros));
    ASSERT_TRUE(RecordOneKeyMacro(KindMouse));
    ASSERT_EQ(SavedMacros(KindMouse).size(), 1u);
    ASSERT_TRUE(Select(KindKeyboard));
    ASSERT_TRUE(OpenKeyboardSystemTab());
    ASSERT_TRUE(SetOption(KindKeyboard, kKeyboardWinLockOption));
    ASSERT_TRUE(OpenFunctionTab(KindKeyboard, NotifyNames::KeyTab, FunctionPageKeys));
    ASSERT_TRUE(AssignMediaPlay(KindKeyboard, kKeyboardMediaKey));
    ASSERT_TRUE(Select(KindUsbHeadset));
    ASSERT_TRUE(OpenVoiceTab());
    ASSERT_TRUE(e2e::DragSlider(Pm(), VoicePanelNames::MicInSlider, kMicLevel));
    app.Settle();
    ASSERT_TRUE(SetOption(KindUsbHeadset, Indexed(VoicePanelNames::EqOptionPrefix, kEqPreset).c_str()));
    ASSERT_TRUE(OpenMagicTab());
    ASSERT_TRUE(SetOption(KindUsbHeadset, MagicPanelNames::EnableOption));
    EXPECT_EQ(app.boxes.Count(), 0u);

    // "Exit" ends the window (the program would end with it); started again, the devices are still
    // plugged and the per-user folder is the same.
    SecondWindow second;
    ASSERT_TRUE(ExitAndStartAgain(second, std::vector<int>(std::begin(kKinds), std::end(kKinds))));

    for (const LightChange& change : lights) {
        SCOPED_TRACE(::testing::Message() << "kind " << change.kind);
        ASSERT_TRUE(Select(change.kind));
        ExpectLightShown(change.kind, change.pick, change.colour);
        // The lights the two kinds with a frame timer show are the colour the user picked before.
        if (change.kind == KindMousePad) {
            ASSERT_NO_FATAL_FAILURE(e2e::ExpectPadFramesOfHue(app, change.colour));
        }
        if (change.kind == KindUsbHeadset) {
            ASSERT_NO_FATAL_FAILURE(e2e::ExpectHeadsetBurstsOfHue(app, change.colour));
        }
    }
    ASSERT_TRUE(Select(KindMouse));
    ASSERT_TRUE(OpenMouseDpiTab());
    EXPECT_EQ(PageState(KindMouse, Indexed(kDpiSliderPrefix, kDpiStage).c_str()).value, kDpiStep);
    EXPECT_EQ(Object(KindMouse)->GetKeyList().at(kMouseMediaButton).Current.Type, KeyTypeMedia);
    ASSERT_TRUE(OpenFunctionTab(KindMouse, NotifyNames::MacroTab, FunctionPageMacros));
    EXPECT_EQ(CountIn(KindMouse, NotifyNames::MacroNameList), 1);
    ASSERT_TRUE(Select(KindKeyboard));
    ASSERT_TRUE(OpenKeyboardSystemTab());
    EXPECT_TRUE(PageState(KindKeyboard, kKeyboardWinLockOption).selected);
    EXPECT_EQ(Object(KindKeyboard)->GetKeyList().at(kKeyboardMediaKey).Current.Type, KeyTypeMedia);
    ASSERT_TRUE(Select(KindUsbHeadset));
    ASSERT_TRUE(OpenVoiceTab());
    EXPECT_EQ(PageState(KindUsbHeadset, VoicePanelNames::MicInSlider).value, kMicLevel);
    EXPECT_TRUE(
        PageState(KindUsbHeadset, Indexed(VoicePanelNames::EqOptionPrefix, kEqPreset).c_str()).selected);
    ASSERT_TRUE(OpenMagicTab());
    EXPECT_TRUE(PageState(KindUsbHeadset, MagicPanelNames::EnableOption).selected);
    e2e::LayOut(Pm());
    EXPECT_TRUE(testsupport::WindowShot(second.hwnd).SavePng(L"whole_after_restart.png"));
    EXPECT_EQ(app.boxes.Count(), 0u);
}

}  // namespace
}  // namespace whole
