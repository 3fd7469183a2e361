/*
 * Checks the four wave masks, which hold one byte per column with bit n standing for row n, and
 * the effects built on them. A seed or a key press sets a bit in all four layers, each advance
 * moves the layers in different directions, and keys under a set bit go to full brightness and
 * then fade. The first tests work on the masks directly; the later ones run whole modes and look
 * at the masks or the keys.
 */
#include "KeyboardLightSupport.h"

using namespace kblight;

namespace {

// Writes zeros straight into the engine's masks through references. The engine's ClearWaveMasks
// cannot serve here, because it empties only two layers and slides the other two.
void ClearMasks(CKeyboardLightEngine& light) {
    for (int layer = 0; layer < kWaveMaskLayers; ++layer) {
        for (uint8_t& column : light.WaveMask(layer)) column = 0;
    }
}

TEST_F(KeyboardLightTest, AdvanceMovesEachLayerItsOwnWay) {
    struct Case {
        int layer;
        int column;
        uint8_t bits;
        // where the bits are after one advance: (column, bits) pairs, the rest 0
        int toColumn[2];
        // Both pairs may name the same column, as in the edge cases; their bits are then combined
        // with OR.
        uint8_t toBits[2];
    };
    // Layers 0 and 3 spread to the left, 1 and 2 to the right; 0 and 1 shift their bits towards
    // row 0, 2 and 3 away from it. In layer 0, 0x04 in column 5 leaves 0x02 there and puts 0x04 in
    // column 4. In layer 3, 0x80 in column 0 shifts out of the byte and has no column to its left,
    // so nothing remains.
    const Case cases[] = {
        // layer 0: the column's bits move up a row, the bits of the column to the right come over as they are
        {0, 5, 0x04, {4, 5}, {0x04, 0x02}},
        {3, 5, 0x04, {4, 5}, {0x04, 0x08}},
        {1, 5, 0x04, {6, 5}, {0x04, 0x02}},
        {2, 5, 0x04, {6, 5}, {0x04, 0x08}},
        // at the edges nothing comes in from outside and nothing wraps round
        {0, 0, 0x04, {0, 0}, {0x02, 0x02}},
        {1, 22, 0x04, {22, 22}, {0x02, 0x02}},
        {3, 0, 0x80, {0, 0}, {0x00, 0x00}},
        {2, 22, 0x80, {22, 22}, {0x00, 0x00}},
    };
    for (const Case& c : cases) {
        ClearMasks(light);
        light.WaveMask(c.layer)[c.column] = c.bits;
        light.AdvanceWaveMasks();
        for (int column = 0; column < kKeyMatrixColumns; ++column) {
            uint8_t expected = 0;
            for (int n = 0; n < 2; ++n) {
                if (c.toColumn[n] == column) expected = static_cast<uint8_t>(expected | c.toBits[n]);
            }
            EXPECT_EQ(light.WaveMask(c.layer)[column], expected)
                << "layer " << c.layer << " from column " << c.column << ", column " << column;
        }
        // An advance must not carry bits from one layer into another.
        for (int other = 0; other < kWaveMaskLayers; ++other) {
            if (other == c.layer) continue;
            for (uint8_t column : light.WaveMask(other)) EXPECT_EQ(column, 0) << "layer " << other;
        }
    }
}

// Layer 3 slides one column left and layer 1 one column right, with the bits unchanged: 0x24 in
// column 10 arrives as 0x24 in columns 9 and 11. What stood in the outermost column on the leaving
// side, column 0 or 22, is dropped.
TEST_F(KeyboardLightTest, ClearEmptiesTwoLayersAndSlidesTheOtherTwoWithoutShifting) {
    for (int layer = 0; layer < kWaveMaskLayers; ++layer) {
        light.WaveMask(layer)[0] = 0x01;
        light.WaveMask(layer)[10] = 0x24;
        light.WaveMask(layer)[22] = 0x08;
    }
    light.ClearWaveMasks();
    for (int column = 0; column < kKeyMatrixColumns; ++column) {
        EXPECT_EQ(light.WaveMask(0)[column], 0);
        EXPECT_EQ(light.WaveMask(2)[column], 0);
    }
    EXPECT_EQ(light.WaveMask(3)[9], 0x24);
    EXPECT_EQ(light.WaveMask(3)[21], 0x08);
    EXPECT_EQ(light.WaveMask(3)[22], 0x00);
    EXPECT_EQ(light.WaveMask(3)[0], 0x00);
    EXPECT_EQ(light.WaveMask(1)[1], 0x01);
    EXPECT_EQ(light.WaveMask(1)[11], 0x24);
    EXPECT_EQ(light.WaveMask(1)[0], 0x00);
    EXPECT_EQ(light.WaveMask(1)[22], 0x00);
}

TEST_F(KeyboardLightTest, SeedsAndKeyWavesMarkAllFourLayers) {
    light.SeedEdgeWave();
    light.SeedCentreWave();
    int column = 0;
    int row = 0;
    ASSERT_TRUE(FindMatrixPosition(52, column, row));
    light.StartKeyWave(52, 1);
    light.StartKeyWave(30, 2);  // a release starts nothing
    for (int layer = 0; layer < kWaveMaskLayers; ++layer) {
        EXPECT_EQ(light.WaveMask(layer)[1], 0x01);
        // Bit 6 lies below the six rows, so the centre seed lights no key at first. In layers 0
        // and 1 the first advance shifts it to 0x20, which is row 5.
        EXPECT_EQ(light.WaveMask(layer)[9], 0x40);
        EXPECT_EQ(light.WaveMask(layer)[column], 1 << row);
        int marked = 0;
        for (uint8_t bits : light.WaveMask(layer)) marked += bits != 0;
        // The edge, the centre and key 52 mark columns 1, 9 and 11. Key 30 is in column 10, so a
        // mark left by its release would make this 4.
        EXPECT_EQ(marked, 3);
    }
}

TEST_F(KeyboardLightTest, MarkedKeysLightUpAndBitsOutsideTheRowsLightNothing) {
    Settings(8, 1, 1);
    light.WaveMask(0)[2] = 0x03;  // rows 0 and 1 of column 2: keys 0 and 22
    light.WaveMask(2)[0] = 0xC1;  // row 0 of column 0 has no key; rows 6 and 7 are outside
    light.WaveMask(1)[11] = 0x04;
    light.LightMarkedKeys();
    for (int key = 0; key < kKeyboardLightKeys; ++key) {
        const bool lit = key == 0 || key == 22 || key == MatrixKey(2, 11);
        EXPECT_EQ(Brightness(key), lit ? 255 : 0) << "key " << key;
    }
    // In multicolour a key that lights up takes a colour index, which must stay within the 192
    // entries of the wheel.
    EXPECT_LT(ColorIndex(22), 192);
}

TEST_F(KeyboardLightTest, AKeyWaveSpreadsAcrossTheRowAndFades) {
    Apply(8, 1);
    light.DispatchKeyEffect(52, 1);
    Steps(8, 1);
    EXPECT_GT(Level(52), 0);
    // The first step lights key 52 itself; three more carry the wave three columns each way.
    Steps(8, 3);
    // Three columns on along row 2 both ways, the wave has reached keys 49 and 55.
    EXPECT_GT(Brightness(49), 0);
    EXPECT_GT(Brightness(55), 0);
    EXPECT_LT(Brightness(52), 255);
}

// Advancing a layer 1 mask would bring key 52's bit to row 1 of column 12 on the second advance.
// Four steps are therefore enough to tell a flash that keeps to its row from a wave that spreads.
TEST_F(KeyboardLightTest, AKeyFlashTravelsAlongItsRowOnly) {
    Apply(9, 1);
    light.DispatchKeyEffect(52, 1);
    Steps(9, 4);
    EXPECT_GT(Brightness(55), 0);
    EXPECT_GT(Brightness(49), 0);
    // The rows above and below stay dark.
    EXPECT_EQ(Brightness(MatrixKey(1, 12)), 0);
    EXPECT_EQ(Brightness(MatrixKey(3, 12)), 0);
}

TEST_F(KeyboardLightTest, TheEdgeWaveStartsAgainAtTheEdge) {
    Apply(16, 1);
    for (int layer = 0; layer < kWaveMaskLayers; ++layer) EXPECT_EQ(light.WaveMask(layer)[1], 0x01);
    // 200 steps are far more than the 23 columns a wave can cross, so without a new seed the masks
    // would run empty. Only all four layers being empty at once counts as dying out, since single
    // layers may empty earlier.
    for (int n = 0; n < 200; ++n) {
        light.RunStep(16);
        uint8_t any = 0;
        for (int layer = 0; layer < kWaveMaskLayers; ++layer) {
            for (uint8_t bits : light.WaveMask(layer)) any = static_cast<uint8_t>(any | bits);
        }
        ASSERT_NE(any, 0) << "the wave died out at step " << n;
    }
}

TEST_F(KeyboardLightTest, TheCentreWaveMovesOnEveryThirdStep) {
    Apply(13, 1);
    uint8_t before[kKeyMatrixColumns];
    // Copies all 23 column bytes, because the mask itself changes in place and could not be
    // compared with its earlier state otherwise.
    memcpy(before, light.WaveMask(0), sizeof before);
    Steps(13, 2);
    EXPECT_EQ(memcmp(before, light.WaveMask(0), sizeof before), 0);
    EXPECT_EQ(light.StageCounter(), 2);
    // The first two steps only count; the third moves the masks and leaves the counter at 1, not
    // 0.
    Steps(13, 1);
    EXPECT_NE(memcmp(before, light.WaveMask(0), sizeof before), 0);
    EXPECT_EQ(light.StageCounter(), 1);
}

}  // namespace
