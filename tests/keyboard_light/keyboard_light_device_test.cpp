// The keyboard device's light operations forward to its light engine: the profile's light settings, the
// mode change, what the light thread's pass runs, and key events through the key index map.
#include "KeyboardLightSupport.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"

using namespace kblight;

namespace {

// Republishes the two calls of a light pass as public, so a test can run a single pass itself and
// look at the state after it.
class LightKeyboard : public CTavrinKeyboardDevice {
public:
    using CTavrinKeyboardDevice::PlanLightStep;
    using CTavrinKeyboardDevice::RunLightModeStep;
};

// A whole keyboard device whose light engine runs on the fake clock and the counting random
// source, so the colours and stages come out the same on every run.
class KeyboardDeviceLightTest : public ::testing::Test {
protected:
    KeyboardDeviceLightTest() {
        keyboard.SetZoneCount(kKeyboardKeyCount);
        keyboard.LightEngine().SetClock(&clock);
        RandomCounter() = 0;
        keyboard.KeyboardLight().SetRandomSource(&CountingRandom);
    }
    // The body of the destructor runs before the members go, so a light thread is stopped while
    // the keyboard and the clock still exist.
    ~KeyboardDeviceLightTest() override { keyboard.StopLightThread(); }

    // As a profile load does: the profile's light settings, then ApplyLightSettings.
    int Apply(int mode, int speed, int multi = 1) {
        LightSettings light{};
        light.Mode = static_cast<uint8_t>(mode);
        light.Brightness = 4;
        light.Speed = static_cast<uint8_t>(speed);
        light.Direction = 1;
        light.MultiColor = static_cast<uint8_t>(multi);
        light.Red = 10;
        keyboard.ProfileData().SetLightInfo(light);
        return keyboard.ApplyLightSettings();
    }
    LightEffectState& State() { return keyboard.LightEngine().State(); }

    // Declared before the keyboard and so destroyed after it, because the engine is given this
    // clock's address.
    FakeLightClock clock;
    LightKeyboard keyboard;
};

TEST_F(KeyboardDeviceLightTest, TheProfilesLightSettingsBecomeTheEnginesModeAndSpeed) {
    EXPECT_EQ(Apply(11, 3), 1);
    EXPECT_EQ(keyboard.KeyboardLight().GetLightCopy().mode, 11);
    EXPECT_EQ(keyboard.KeyboardLight().GetLightCopy().speed, 3);
    EXPECT_EQ(keyboard.GetLightSettings().Mode, 11);
    EXPECT_EQ(State().keyColorIndex[0], 33);
    const auto plan = keyboard.PlanLightStep();
    EXPECT_EQ(plan.mode, 11);
    EXPECT_EQ(plan.threshold, 5);
    EXPECT_FALSE(plan.layered);
}

// Applying mode 13 again with speed 4 instead of 1 keeps the stage counter where five steps left
// it, while going to mode 10 sets it back to 0.
TEST_F(KeyboardDeviceLightTest, OnlyAModeChangeStartsTheEffectAnew) {
    Apply(13, 1);
    for (int i = 0; i < 5; ++i) keyboard.RunLightModeStep(13);
    const uint8_t stage = keyboard.KeyboardLight().StageCounter();
    // A counter still at 0 could not tell a kept stage from a restarted one.
    ASSERT_NE(stage, 0);
    Apply(13, 4);
    EXPECT_EQ(keyboard.KeyboardLight().StageCounter(), stage);
    Apply(10, 4);
    EXPECT_EQ(keyboard.KeyboardLight().StageCounter(), 0);
    // A step in mode 10 comes first, so the zeros checked below are those of an engine that has
    // already been running another mode.
    keyboard.RunLightModeStep(10);
    Apply(24, 4);
    for (int key = 0; key < kKeyboardKeyCount; ++key) ASSERT_EQ(State().keyColorIndex[key], 0) << key;
    EXPECT_EQ(State().phase, 0);
}

// Key 16 is one of kDarkKeys, with no place in the geometry, so it stays at level 0 in both forms.
// The key at row 1, column 3 takes entry 22 of the colour wheel at full level, not the red of 10
// in the settings.
TEST_F(KeyboardDeviceLightTest, TheKeyboardFormsOfBreathingAndStaticGoByTheColumns) {
    Apply(6, 1, 1);
    keyboard.ShowStaticColor();
    EXPECT_EQ(keyboard.GetZoneColor(16).level, 0);
    EXPECT_EQ(keyboard.GetZoneColor(MatrixKey(1, 3)),
              MakeZoneWord(ColorWheel(22).red, ColorWheel(22).green, ColorWheel(22).blue, 255));
    keyboard.StepBreathing();
    EXPECT_EQ(State().phase, 1);
    EXPECT_EQ(keyboard.GetZoneColor(16).level, 0);
}

TEST_F(KeyboardDeviceLightTest, APassRunsTheModesStepOrTheAreaEffects) {
    Apply(1, 4);
    keyboard.RunLightModeStep(1);
    EXPECT_EQ(State().phase, 1);
    EXPECT_NE(keyboard.GetZoneColor(30).level, 0);
    Apply(19, 4);
    const auto plan = keyboard.PlanLightStep();
    // A threshold of 0 means the pass does not wait for counted ticks, the same reading
    // StepsOverTicks gives it.
    EXPECT_EQ(plan.threshold, 0);
    keyboard.RunLightModeStep(19);  // no custom steps: nothing to play
    EXPECT_TRUE(keyboard.LightOutputIsPreview());
}

// The map is indexed by key and holds the code the event carries. Code 0x33 stands at 52 and 60,
// so the press lights 52 and leaves 60 dark. An unknown code or an action other than 1 and 2
// changes nothing, which is why key 40 stays at 0.
TEST_F(KeyboardDeviceLightTest, KeyEventsFindTheirKeyThroughTheKeyIndexMap) {
    Apply(7, 1);
    keyboard.KeyIndexMap()[40] = 0x21;
    keyboard.KeyIndexMap()[52] = 0x33;
    keyboard.KeyIndexMap()[60] = 0x33;  // the first index with the code wins
    keyboard.OnKeyEvent(0x33, 1);
    EXPECT_EQ(State().keyBrightness[52], 255);
    EXPECT_EQ(State().keyBrightness[60], 0);
    EXPECT_EQ(keyboard.KeyboardLight().KeyState(52), 1);
    keyboard.OnKeyEvent(0x33, 2);
    EXPECT_EQ(keyboard.KeyboardLight().KeyState(52), 2);
    keyboard.OnKeyEvent(0x77, 1);  // no key has it
    keyboard.OnKeyEvent(0x21, 3);  // no such action
    EXPECT_EQ(State().keyBrightness[40], 0);
}

TEST_F(KeyboardDeviceLightTest, NoPreviewWhileTheHostDoesNotDriveTheLights) {
    Apply(6, 1);
    keyboard.SetHostLightControl(0);
    keyboard.OutputLightFrame();
    keyboard.SetHostLightControl(1);
    keyboard.OutputLightFrame();
    // Read once, after one frame with host control off and one with it on.
    EXPECT_FALSE(keyboard.IsPreviewOnScreen());
}

}  // namespace
