#include <algorithm>
#include <iterator>
#include <vector>

#include "KeyboardLightSupport.h"

using namespace kblight;

namespace {

// Every mode the engine steps itself.
std::vector<int> EngineModes() {
    std::vector<int> modes;
    for (int mode = 1; mode <= 28; ++mode) {
        if (mode != 19 && mode != 20) modes.push_back(mode);
    }
    return modes;
}

// The highest place each mode's phase can hold after a step.
int PhaseLimit(int mode) {
    switch (mode) {
        case 5:
            return 127;
        case 14:
            return 30;
        case 17:
            return 174;
        case 21:
            return 126;
        case 24:
            return 51;
        default:
            return 191;
    }
}

TEST_F(KeyboardLightTest, AModeChangeStartsFromACleanStateEvenAtPhase255) {
    for (int mode : EngineModes()) {
        // The key state comes from a pressed key in a reactive mode other than the new one.
        Apply(mode == 7 ? 25 : 7, 1);
        Phase() = 255;
        light.StageCounter() = 255;
        for (int key = 0; key < kKeyboardLightKeys; ++key) Brightness(key) = 200;
        light.DispatchKeyEffect(52, 1);
        EXPECT_TRUE(light.ChangeMode(static_cast<uint8_t>(mode), 1)) << mode;
        EXPECT_EQ(Phase(), 0) << mode;
        const int stage = light.StageCounter();
        EXPECT_EQ(stage, 0) << mode;
        for (int key = 0; key < kKeyboardLightKeys; ++key) {
            if (mode != 15) {
                ASSERT_EQ(Brightness(key), 0) << "mode " << mode << " key " << key;
            }
            ASSERT_EQ(light.KeyState(key), 0) << "mode " << mode << " key " << key;
        }
        Steps(mode, 3);
        EXPECT_LE(Phase(), PhaseLimit(mode)) << mode;
    }
}

// A phase of 255 left by a change of speed alone: the modes that index a table or the wheel by the phase
// take it back into their range; the others never read a table by it.
TEST_F(KeyboardLightTest, EveryStepTakesPhase255BackIntoItsRange) {
    const int steppedModes[] = {1, 2, 3, 4, 5, 12, 17, 18, 24};
    for (int direction : {0, 1}) {
        for (int mode : EngineModes()) {
            Apply(mode, 1, 1, direction);
            Phase() = 255;
            light.StageCounter() = 255;
            Steps(mode, 2);
            if (std::find(std::begin(steppedModes), std::end(steppedModes), mode) != std::end(steppedModes)) {
                EXPECT_LE(Phase(), PhaseLimit(mode)) << "mode " << mode << " direction " << direction;
            }
        }
    }
    // Forward, the running key starts again at its path's start.
    Apply(21, 1, 0, 1);
    Phase() = 255;
    Steps(21, 1);
    EXPECT_EQ(Phase(), 0);
}

TEST_F(KeyboardLightTest, TheModeChangeSeedsTheNewModeBeforeItIsPublished) {
    struct Case {
        int mode;
        bool seededColors;
        bool edgeSeed;
        bool centreSeed;
    };
    const Case cases[] = {
        {11, true, false, false}, {13, false, false, true},  {16, false, true, false},
        {1, true, false, false},  {24, false, false, false},
    };
    for (const Case& c : cases) {
        Apply(28, 1);
        light.ChangeMode(static_cast<uint8_t>(c.mode), 1);
        EXPECT_EQ(light.GetLightCopy().mode, c.mode);
        EXPECT_EQ(ColorIndex(0), c.seededColors ? 33 : 0) << c.mode;
        EXPECT_EQ(light.WaveMask(2)[1], c.edgeSeed ? 0x01 : 0) << c.mode;
        EXPECT_EQ(light.WaveMask(3)[9], c.centreSeed ? 0x40 : 0) << c.mode;
    }
}

TEST_F(KeyboardLightTest, HeldFlagsAndKeyPhasesOutliveAModeChange) {
    Apply(25, 1);
    light.DispatchKeyEffect(52, 1);
    Apply(22, 1);
    const uint8_t phase = light.KeyPhase(21);
    Apply(25, 1);
    EXPECT_EQ(light.KeyHeld(52), 1);
    EXPECT_EQ(light.KeyState(52), 0);
    EXPECT_EQ(light.KeyPhase(21), phase);
}

}  // namespace
