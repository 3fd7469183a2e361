/*
 * Sends key presses (action 1) and releases (action 2) straight to the light engine and checks the
 * brightness, key states and wave masks they leave. The mode applied first decides whether a press
 * lights the key, starts a wave or does nothing. Steps are run by count and not by the clock, so
 * the expected levels follow from the number of steps. Within a test the state carries on from one
 * call to the next, so the order of events and steps matters.
 */
#include "KeyboardLightSupport.h"

using namespace kblight;

namespace {

// Takes the column first, while MatrixKey takes the row first.
int KeyAt(int column, int row) { return MatrixKey(row, column); }

TEST_F(KeyboardLightTest, KeyEffectsGoByTheMode) {
    struct Case {
        int mode;
        bool waves;
        bool lights;
    };
    const Case cases[] = {{7, false, true},  {8, true, false},   {9, true, false},  {25, false, true},
                          {1, false, false}, {14, false, false}, {20, false, false}};
    for (const Case& c : cases) {
        Apply(c.mode, 1);
        // The masks and the key's brightness are cleared by hand, so each case is judged by its
        // own press and not by what the case before it left.
        for (int layer = 0; layer < kWaveMaskLayers; ++layer)
            memset(light.WaveMask(layer), 0, kKeyMatrixColumns);
        Brightness(52) = 0;
        light.DispatchKeyEffect(52, 1);
        EXPECT_EQ(light.WaveMask(0)[11] != 0, c.waves) << c.mode;
        EXPECT_EQ(Brightness(52) == 255, c.lights) << c.mode;
    }
    Apply(7, 1);
    // An unknown action and keys outside 0 to 125 must be ignored.
    light.DispatchKeyEffect(52, 3);
    light.DispatchKeyEffect(126, 1);
    light.DispatchKeyEffect(-1, 1);
    EXPECT_EQ(light.KeyState(52), 0);
}

TEST_F(KeyboardLightTest, APressedKeyRisesWhileHeldAndFallsAfterRelease) {
    Apply(7, 1, 1);
    light.DispatchKeyEffect(40, 1);
    EXPECT_EQ(light.KeyState(40), 1);
    Steps(7, 3);
    EXPECT_EQ(Brightness(40), 255);
    light.DispatchKeyEffect(40, 2);
    EXPECT_EQ(light.KeyState(40), 2);
    EXPECT_EQ(Brightness(40), 255);
    Steps(7, 10);
    // The fall is 5 a step: 255 less 10 times 5 is 205. It takes 51 steps to reach 0, so the 60
    // further steps below also show that the level stops there and does not wrap.
    EXPECT_EQ(Brightness(40), 205);
    EXPECT_EQ(zones.GetZoneColor(40),
              MakeZoneWord(ColorWheel(ColorIndex(40)).red, ColorWheel(ColorIndex(40)).green,
                           ColorWheel(ColorIndex(40)).blue, ScaleByLevel(255, 205)));
    Steps(7, 60);
    EXPECT_EQ(Brightness(40), 0);
}

TEST_F(KeyboardLightTest, ARippleLightsTheNeighboursByDistance) {
    Apply(25, 1);
    const int c = 10;
    const int r = 2;
    const int key = KeyAt(c, r);
    light.DispatchKeyEffect(key, 1);
    EXPECT_EQ(Brightness(key), 255);
    EXPECT_EQ(light.KeyHeld(key), 1);
    struct Case {
        int dc;
        int dr;
        int level;
    };
    // Distance counts differently by direction: two rows away still gets 90, as a diagonal does,
    // but two columns away only 60.
    const Case down[] = {{0, -1, 150}, {0, 1, 150}, {-1, 0, 150}, {1, 0, 150}, {1, 1, 90},
                         {-1, -1, 90}, {0, -2, 90}, {0, 2, 90},   {2, 0, 60},  {-2, 0, 60}};
    for (const Case& n : down) {
        EXPECT_EQ(Brightness(KeyAt(c + n.dc, r + n.dr)), n.level) << n.dc << "," << n.dr;
        EXPECT_EQ(light.KeyState(KeyAt(c + n.dc, r + n.dr)), 1) << n.dc << "," << n.dr;
    }
    // A second press next to it caps at 255.
    light.DispatchKeyEffect(KeyAt(c + 1, r), 1);
    EXPECT_EQ(Brightness(KeyAt(c + 1, r)), 255);
    EXPECT_EQ(Brightness(KeyAt(c, r)), 255);
    // A diagonal neighbour of the first key and a direct one of the second: 90 plus 150 is 240,
    // below the cap.
    EXPECT_EQ(Brightness(KeyAt(c + 1, r - 1)), 240);
    light.DispatchKeyEffect(KeyAt(c + 1, r), 2);
    light.DispatchKeyEffect(key, 2);
    EXPECT_EQ(light.KeyState(key), 2);
    EXPECT_EQ(light.KeyHeld(key), 0);
    EXPECT_EQ(Brightness(KeyAt(c - 2, r)), 0);  // 60 less 90, at least 0
    EXPECT_EQ(light.KeyState(KeyAt(c - 2, r)), 2);
}

TEST_F(KeyboardLightTest, AKeyStillHeldProtectsItsNeighboursOnRelease) {
    Apply(25, 1);
    const int c = 10;
    const int r = 2;
    light.DispatchKeyEffect(KeyAt(c, r), 1);
    light.DispatchKeyEffect(KeyAt(c + 3, r), 1);
    // The third argument is the key left out of the search. Key c is itself held at this point,
    // yet the place to its left reports no held neighbour.
    EXPECT_TRUE(light.IsNeighbourKeyHeld(c + 1, r, KeyAt(c, r)));
    EXPECT_FALSE(light.IsNeighbourKeyHeld(c - 1, r, KeyAt(c, r)));
    light.DispatchKeyEffect(KeyAt(c, r), 2);
    // Next to the held key: still rising.
    EXPECT_EQ(light.KeyState(KeyAt(c + 1, r)), 1);
    EXPECT_EQ(light.KeyState(KeyAt(c + 2, r)), 1);
    // Away from it: falling.
    EXPECT_EQ(light.KeyState(KeyAt(c - 1, r)), 2);
    // 150 from the press, less 15 on the release.
    EXPECT_EQ(Brightness(KeyAt(c - 1, r)), 135);
    EXPECT_EQ(light.KeyState(KeyAt(c, r)), 2);
    EXPECT_EQ(light.KeyHeld(KeyAt(c + 3, r)), 1);
}

TEST_F(KeyboardLightTest, TheDemoRunsItsStagesAndStartsAgain) {
    Apply(14, 1);
    Steps(14, 19);
    EXPECT_EQ(light.StageCounter(), 0);
    Steps(14, 1);
    EXPECT_EQ(light.StageCounter(), 1);
    EXPECT_EQ(Phase(), 0);
    // One pair a step: 31 steps light pairs 0-15 and again 0-14.
    Steps(14, 31);
    EXPECT_EQ(Phase(), 31);
    EXPECT_EQ(light.StageCounter(), 1);
    int steps = 0;
    // The bound makes a stage that never ends fail the check below instead of hanging the test.
    for (; light.StageCounter() == 1 && steps < 1000; ++steps) Steps(14, 1);
    EXPECT_EQ(light.StageCounter(), 2);
    EXPECT_EQ(Brightness(72), 0);
    // The first step of stage 2 already moves on to stage 3 and leaves a wave bit in column 11.
    Steps(14, 1);
    EXPECT_EQ(light.StageCounter(), 3);
    EXPECT_EQ(light.WaveMask(0)[11], 0x04);
    steps = 0;
    for (; light.StageCounter() != 0 && steps < 2000; ++steps) Steps(14, 1);
    EXPECT_EQ(light.StageCounter(), 0);
    EXPECT_EQ(Phase(), 0);
    EXPECT_EQ(Brightness(124), 0);
}

}  // namespace
