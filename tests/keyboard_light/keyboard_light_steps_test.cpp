/*
 * Runs lighting effects a known number of steps and compares phases, per-key values and zone words
 * with results derived from the key tables and curves. A test usually calls Apply to select the
 * mode, then Steps, then reads the engine and the zones. To reach an edge quickly, such as the
 * last phase before a wrap, some tests write the phase or a key's value between those two calls.
 * The engine and zones carry their state from step to step, so the order of these calls matters.
 */
#include "KeyboardLightSupport.h"

using namespace kblight;

namespace {

// Packs colour and level into one value, so a single comparison with a zone catches an error in
// either.
uint32_t Word(RgbColor c, uint8_t level) { return MakeZoneWord(c.red, c.green, c.blue, level); }

// Every mode of the mode table that lights keys by the key geometry: waves over columns, rows, the key
// order and the rings, breathing, the per-key fades.
const int kGeometryModes[] = {1, 2, 3, 5, 7, 8, 9, 10, 12, 13, 14, 15, 16, 18, 21, 22, 25};

TEST_F(KeyboardLightTest, KeysWithoutAPlaceStayDarkInEveryGeometryEffect) {
    for (int multi : {0, 1}) {
        for (int mode : kGeometryModes) {
            zones.SetZoneCount(kKeyboardLightKeys);
            Apply(mode, 1, multi);
            // 300 steps outlast the 192 entries of the wheel, so a phase moving one entry a step
            // wraps at least once.
            for (int n = 0; n < 300; ++n) {
                // Every tenth step sends a key event, with presses and releases taking turns: n =
                // 0 presses place 0, n = 10 releases place 10, n = 20 presses place 20. The modulo
                // keeps the place within the 107 of the key order.
                if (n % 10 == 0) light.DispatchKeyEffect(KeyOrderKey(n % 107), 1 + n / 10 % 2);
                light.RunStep(static_cast<uint8_t>(mode));
            }
            for (int key : kDarkKeys)
                EXPECT_EQ(Level(key), 0) << "mode " << mode << " multicolour " << multi << " key " << key;
        }
    }
    // The static colour lights every zone; with multicolour it too goes by the columns.
    Apply(6, 1, 1);
    Steps(6, 1);
    for (int key : kDarkKeys) EXPECT_EQ(Level(key), 0) << key;
}

TEST_F(KeyboardLightTest, AChangeFromSparkleToSweepClearsTheColoursAndStartsAtTheFirstFrame) {
    // The sparkles run first so that keys hold colour indices and brightness of their own, which
    // gives the change to mode 24 something to clear.
    Apply(10, 1, 1);
    Steps(10, 40);
    Apply(24, 1, 1);
    EXPECT_EQ(Phase(), 0);
    for (int key = 0; key < kKeyboardLightKeys; ++key) EXPECT_EQ(ColorIndex(key), 0) << key;
    // Forward the sweep goes through its 52 frames and comes back to frame 0.
    Steps(24, 52);
    EXPECT_EQ(Phase(), 0);
    // A frame's entries need not all name a key, so values at or above the key count are skipped
    // before they can index the brightness.
    for (int entry = 0; entry < kSweepKeys; ++entry) {
        const int key = SweepKey(0, entry);
        if (key < kKeyboardLightKeys) {
            EXPECT_EQ(Brightness(key), 250) << key;
        }
    }
}

TEST_F(KeyboardLightTest, TheSweepFadesFixedColourKeysAndCyclesMulticolourOnes) {
    Apply(24, 1, 0);
    Steps(24, 1);  // frame 1
    // A key in the current frame is set to 250, and its fixed colour shows at 255 x 250 >> 8 =
    // 249. Its colour index moves from 0 to 3 even though the fixed colour does not use it.
    EXPECT_EQ(Brightness(0), 250);
    EXPECT_EQ(ColorIndex(0), 3);
    EXPECT_EQ(zones.GetZoneColor(0), Word(RgbColor{10, 20, 30}, ScaleByLevel(255, 250)));
    EXPECT_EQ(Level(60), 0);
    Apply(24, 1, 1);
    Steps(24, 1);
    // In multicolour the zone takes the wheel entry at the key's own index and stays at level 255,
    // without the scaling by brightness. The index is read back because only the link between
    // index and zone is checked here.
    EXPECT_EQ(zones.GetZoneColor(0), Word(ColorWheel(ColorIndex(0)), 255));
}

// The phase has 127 places, 0 to 126, but the path has keys only at 0 to 109. Going back from 0
// therefore lands on 126 and passes 17 places without a key, 126 down to 110, during which the
// whole keyboard must stay dark.
TEST_F(KeyboardLightTest, TheRunningKeyBackwardFromTheStartWaitsPastTheEndThenRunsOn) {
    Apply(21, 1, 0, 0);
    ASSERT_EQ(Phase(), 0);
    Steps(21, 1);
    EXPECT_EQ(Phase(), 126);
    for (int key = 0; key < kKeyboardLightKeys; ++key) ASSERT_EQ(Brightness(key), 0) << key;
    Steps(21, 1);
    EXPECT_EQ(Phase(), 125);
    for (int key = 0; key < kKeyboardLightKeys; ++key) ASSERT_EQ(Brightness(key), 0) << key;
    // Past the path's last key (place 109) the run lights again.
    while (Phase() > 109) Steps(21, 1);
    // The loop stops with the phase at 109. The key there must still be lit one step later, as the
    // decay takes several steps to put it out.
    Steps(21, 1);
    EXPECT_GT(Brightness(RunPathKey(109)), 0);
}

TEST_F(KeyboardLightTest, TheRunningKeyForwardLightsThePathAndStartsAgain) {
    Apply(21, 1, 0, 1);
    Steps(21, 1);
    EXPECT_EQ(Phase(), 1);
    EXPECT_EQ(Brightness(0), 254 - 40);  // lit, then the finishing pass's first decay
    // Place 126 is the last one, so a forward step from it must give 0 and not 127.
    Phase() = 126;
    Steps(21, 1);
    EXPECT_EQ(Phase(), 0);
}

TEST_F(KeyboardLightTest, PresetColoursShowTheirWheelEntries) {
    struct Case {
        int preset;
        int wheel;
    };
    // Presets 1 to 3 have their own entries; 0, 4 and 255 all give 174, so a value beyond the
    // known presets still yields a valid wheel entry.
    const Case cases[] = {{0, 174}, {1, 25}, {2, 70}, {3, 95}, {4, 174}, {255, 174}};
    for (const Case& c : cases) {
        Settings(17, 1, 0, 1, 2, c.preset);
        light.RunStep(17);
        EXPECT_EQ(Phase(), c.wheel) << "preset " << c.preset;
        EXPECT_EQ(zones.GetZoneColor(40), Word(ColorWheel(c.wheel), BrightnessLevel(2)))
            << "preset " << c.preset;
    }
}

// Column 0 shows the entry after the phase and each column adds 7, so column 3 is 21 further on.
// The sum is taken modulo 192: with c = 180, column 3 reads entry 9.
TEST_F(KeyboardLightTest, ColumnWaveStepsSevenWheelEntriesAColumn) {
    Apply(1, 1, 1);
    Steps(1, 1);
    const uint8_t c = static_cast<uint8_t>((Phase() + 1) % 192);
    EXPECT_EQ(zones.GetZoneColor(MatrixKey(1, 0)), Word(ColorWheel(c), 255));
    EXPECT_EQ(zones.GetZoneColor(MatrixKey(1, 3)), Word(ColorWheel((c + 21) % 192), 255));
    // One colour down a whole column.
    EXPECT_EQ(zones.GetZoneColor(MatrixKey(4, 3)), zones.GetZoneColor(MatrixKey(1, 3)));
}

// The wave curve has 96 entries and each row is 11 further along it, which puts row 2 at w + 22.
// Columns add nothing, so keys 18 columns apart in one row share a level.
TEST_F(KeyboardLightTest, RowWaveWithTheFixedColourFollowsTheWaveCurve) {
    Apply(12, 1, 0);
    Steps(12, 1);
    const int w = (Phase() + 1) % 96;
    EXPECT_EQ(Level(MatrixKey(0, 2)), ScaleByLevel(255, WaveCurve(w)));
    EXPECT_EQ(Level(MatrixKey(2, 2)), ScaleByLevel(255, WaveCurve((w + 22) % 96)));
    EXPECT_EQ(Level(MatrixKey(2, 2)), Level(MatrixKey(2, 20)));
}

TEST_F(KeyboardLightTest, KeyboardBreathingWrapsAfterTheLastCurveEntry) {
    Apply(5, 1, 0);
    // The curve has 128 entries, so 127 is the last valid phase and the next step must return to
    // 0.
    Phase() = 127;
    Steps(5, 1);
    EXPECT_EQ(Phase(), 0);
    Steps(5, 1);
    EXPECT_EQ(Phase(), 1);
    EXPECT_EQ(Level(30), ScaleByLevel(BreathingCurve(1), 255));
}

TEST_F(KeyboardLightTest, KeyColoursAreSeededInSteps) {
    light.SeedKeyColors();
    // Key n gets 33 x (n + 1) modulo 192: key 4 has 165, key 5 has 198 - 192 = 6, and key 11 has
    // 396 - 384 = 12.
    const uint8_t expected[] = {33, 66, 99, 132, 165, 6, 39, 72, 105, 138, 171, 12};
    for (int key = 0; key < 12; ++key) EXPECT_EQ(ColorIndex(key), expected[key]) << key;
    // The cycle moves every key one entry on and wraps at 192.
    Apply(11, 1);
    ColorIndex(7) = 191;
    Steps(11, 1);
    EXPECT_EQ(ColorIndex(7), 0);
    EXPECT_EQ(ColorIndex(0), 34);
    EXPECT_EQ(zones.GetZoneColor(0), Word(ColorWheel(34), 255));
}

TEST_F(KeyboardLightTest, ColumnAndStaggeredPhasesStartFromTheColumnTables) {
    Apply(15, 1);
    // Entry 6 of column 0 lies past that column's six levels and reads the first level of column
    // 1. The colour index is 7 per column, hence 7 for key 21 in column 1.
    EXPECT_EQ(Brightness(105), ColumnLevel(0, 6));
    EXPECT_EQ(Brightness(21), ColumnLevel(1, 2));
    EXPECT_EQ(ColorIndex(21), 7);
    Apply(22, 1);
    EXPECT_EQ(light.KeyPhase(105), 140);
    EXPECT_EQ(light.KeyPhase(21), 79);
    EXPECT_EQ(light.KeyPhase(84), 167);
    EXPECT_EQ(light.KeyPhase(106), 132);
    EXPECT_EQ(ColorIndex(106), 7);
}

TEST_F(KeyboardLightTest, ABreathThatEndsTakesANewColour) {
    Apply(22, 1, 1);
    const uint8_t before = light.KeyPhase(106);
    // Runs the key to the last phase of its breath, whatever its start: from 132 it takes 192 -
    // 132 - 1 = 59 steps to reach 191.
    Steps(22, 192 - before - 1);
    EXPECT_EQ(light.KeyPhase(106), 191);
    Steps(22, 1);
    EXPECT_EQ(light.KeyPhase(106), 0);
    EXPECT_EQ(Level(106), 0);
    Apply(15, 1, 1);
    // Places the key just before the end of its breath, so that one step is enough to bring it
    // back to 0.
    Brightness(30) = 190;
    Steps(15, 1);
    EXPECT_EQ(Brightness(30), 0);
}

TEST_F(KeyboardLightTest, RingWaveColoursRingsSevenApart) {
    Apply(18, 1, 1);
    Steps(18, 1);
    // The innermost ring, key 51, is 7 entries ahead of the phase and each ring outward adds 7
    // more. Key 30 is one ring out, and key 41 is on ring 11, so 11 x 7 = 77.
    const int c0 = (Phase() + 7) % 192;
    EXPECT_EQ(zones.GetZoneColor(51), Word(ColorWheel(c0), 255));
    EXPECT_EQ(zones.GetZoneColor(30), Word(ColorWheel((c0 + 7) % 192), 255));
    EXPECT_EQ(zones.GetZoneColor(41), Word(ColorWheel((c0 + 77) % 192), 255));
}

TEST_F(KeyboardLightTest, SparklesLightKeysOnTheKeyOrderOnly) {
    Apply(10, 1, 1);
    Steps(10, 50);
    // The keys that light are not known beforehand, so the test checks only that each is on the
    // key order. The count keeps the loop from passing when nothing lit at all.
    int lit = 0;
    for (int key = 0; key < kKeyboardLightKeys; ++key) {
        if (Brightness(key) == 0) continue;
        ++lit;
        EXPECT_TRUE(IsInKeyOrder(key)) << key;
    }
    EXPECT_GT(lit, 0);
}

}  // namespace
