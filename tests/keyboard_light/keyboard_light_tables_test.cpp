/*
 * Checks the lookup tables behind the effects: where keys sit, what reads past a table's end
 * return, and how many ticks a mode waits at each speed. The tests call free functions and one
 * static engine method, so they need no fixture, share no state and can run in any order.
 */
#include "KeyboardLightSupport.h"

using namespace kblight;

namespace {

bool IsDark(int key) {
    for (int k : kDarkKeys) {
        if (k == key) return true;
    }
    return false;
}

TEST(KeyboardLightTables, EveryKeyButTheDarkOnesHasOnePlaceInTheMatrix) {
    for (int key = 0; key < kKeyboardLightKeys; ++key) {
        int places = 0;
        for (int r = 0; r < kKeyMatrixRows; ++r) {
            // Counts matches over the whole matrix instead of stopping at the first, so a key
            // entered twice gives 2 and fails just as a missing one does.
            for (int c = 0; c < kKeyMatrixColumns; ++c) places += MatrixKey(r, c) == key;
        }
        EXPECT_EQ(places, IsDark(key) ? 0 : 1) << "key " << key;
    }
    // Starting at -1, which is no valid position, shows that the lookup really wrote both results.
    int column = -1;
    int row = -1;
    ASSERT_TRUE(FindMatrixPosition(52, column, row));
    EXPECT_EQ(column, 11);
    EXPECT_EQ(row, 2);
    EXPECT_FALSE(FindMatrixPosition(126, column, row));
    EXPECT_FALSE(FindMatrixPosition(-1, column, row));
}

TEST(KeyboardLightTables, ReadsOutsideATableGiveNoKey) {
    struct Case {
        const char* what;
        int value;
        int expected;
    };
    // Most rows read just past an end: the key order has places 0 to 106, the run path 0 to 109,
    // the rings 0 to 11 and the sweep frames 0 to 51. The running key's phase goes up to 126, so
    // reads past its path happen in normal use and must give no key. Demo and column tables have
    // their own no-key value, and the key curve gives 0.
    const Case cases[] = {
        {"matrix row 6", MatrixKey(6, 0), kNoLightKey},   {"matrix column -1", MatrixKey(0, -1), kNoLightKey},
        {"key order 107", KeyOrderKey(107), kNoLightKey}, {"key order 126", KeyOrderKey(126), kNoLightKey},
        {"run path 110", RunPathKey(110), kNoLightKey},   {"run path 126", RunPathKey(126), kNoLightKey},
        {"run path 127", RunPathKey(127), kNoLightKey},   {"ring 12", RingKey(12, 0), kNoLightKey},
        {"ring 11 entry 3", RingKey(11, 3), kNoLightKey}, {"sweep frame 52", SweepKey(52, 0), kNoLightKey},
        {"demo row 20", DemoKey(20, 0), kNoColumnKey},    {"column 23", ColumnKey(23, 0), kNoColumnKey},
        {"key curve 89", KeyCurveValue(89), 0},           {"key curve 192", KeyCurveValue(192), 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.value, c.expected) << c.what;
}

// The levels form one run of 23 x 6 = 138 entries, read at column x 6 + entry. Column 0 entry 6
// and column 1 entry 0 are thus both entry 6, and column 22 entry 5 is the last, 137.
TEST(KeyboardLightTables, ColumnLevelsRunOnIntoTheNextColumn) {
    EXPECT_EQ(ColumnLevel(0, 0), 72);
    EXPECT_EQ(ColumnLevel(0, 6), ColumnLevel(1, 0));
    EXPECT_EQ(ColumnLevel(21, 6), ColumnLevel(22, 0));
    EXPECT_EQ(ColumnLevel(22, 5), 32);
    // The last column's entry 6 would be entry 138: it reads 0.
    EXPECT_EQ(ColumnLevel(22, 6), 0);
}

TEST(KeyboardLightTables, RingKeysMapOnlyWhenOnTheKeyOrder) {
    EXPECT_EQ(CKeyboardLightEngine::MapRingKey(51), 51);
    EXPECT_EQ(CKeyboardLightEngine::MapRingKey(102), 102);
    // Key 124 has a matrix place but no place on the key order.
    EXPECT_EQ(CKeyboardLightEngine::MapRingKey(124), kNoLightKey);
    EXPECT_EQ(CKeyboardLightEngine::MapRingKey(126), kNoLightKey);
}

TEST(KeyboardLightTables, TickRowsByModeAndSpeed) {
    struct Case {
        int mode;
        int speed;
        int passes;
    };
    // Modes 1 and 24 share one row, while 7, 25 and 28 share a slower one. Speeds outside 0 to 4
    // give 0, as does speed 0 in the slower row.
    const Case cases[] = {
        {1, 0, 20},  {1, 1, 12},  {1, 2, 8},   {1, 3, 5}, {1, 4, 2}, {24, 4, 2},   {7, 0, 0},  {7, 1, 28},
        {25, 2, 23}, {28, 3, 18}, {28, 4, 13}, {1, 5, 0}, {7, 5, 0}, {24, 255, 0}, {1, -1, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyboardTickRowValue(TickRowOf(c.mode), c.speed), c.passes)
            << "mode " << c.mode << " speed " << c.speed;
    }
    for (int mode : {0, 19, 29, 200}) EXPECT_EQ(TickRowOf(mode), KeyboardTickRow::None) << mode;
    // The standard row and the plain speed row must agree at every valid speed, so a change to one
    // has to be made in the other.
    for (int speed = 0; speed <= 4; ++speed)
        EXPECT_EQ(KeyboardTickRowValue(KeyboardTickRow::Standard, speed), KeyboardSpeedRowValue(speed));
}

}  // namespace
