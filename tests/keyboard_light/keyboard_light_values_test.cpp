// The colours and levels the keyboard's effects give, pass by pass, against numbers worked out by hand from
// the tables the effects are made of (written out here, never read back from the engine):
//
//   brightness levels by index: 30, 80, 135, 195, 255
//   rising curve U = 1, 3, 5, 7, 10, 14, 18, 22, 26, 32, 38, 44, 50, 57, 65, 73, 81, ...
//   falling curve D = 248, 234, 220, 206, 194, 182, 170, 158, 146, 134, 124, 114, 104, 94, 85, 77, 69, ...
//   colour wheel entry 32s + k: s 0 (255, U[k], 0), 1 (D[k], 255, 0), 2 (0, 255, U[k]), 3 (0, D[k], 255),
//     4 (U[k], 0, 255), 5 (255, 0, D[k])
//   breathing curve: 0, 1, 2, ... rising to entry 63 = 255, then the same falling (entry 64 = 255)
//   wave curve: breathing entries 16-63 (22, 24, 27, 30, 33, 36, 39, 42, 45, 49, ...) then the same reversed
//   key order: 15, 14, 13, ... 0, 21, 42, ...; position 40 is key 37, position 106 key 77
//   a level scaled by a value v is level x v >> 8
#include <algorithm>
#include <iterator>

#include "KeyboardLightSupport.h"

using namespace kblight;

namespace {

constexpr int kForward = 1;
constexpr int kBackward = 0;
constexpr int kBrightness135 = 2;  // brightness index 2 of the table: level 135

// One expected zone after a given pass.
struct KeyAfterPass {
    int direction;
    int pass;
    int key;
    ZoneColor zone;
};

class KeyboardLightValues : public KeyboardLightTest {
protected:
    // The settings, then the mode change, as the device does for a new light setting; a run in the same
    // mode as the one before starts from phase 0 as well.
    void Start(int mode, int multi, int direction, int brightness) {
        Settings(mode, 1, multi, direction, brightness);
        light.ChangeMode(static_cast<uint8_t>(mode), 1);
        Phase() = 0;
    }
    // Starts the mode in each direction and, pass by pass, compares the rows of that pass.
    void CheckPasses(int mode, int multi, int brightness, const KeyAfterPass* rows, size_t count) {
        for (int direction : {kForward, kBackward}) {
            Start(mode, multi, direction, brightness);
            int lastPass = 0;
            for (size_t i = 0; i < count; ++i) lastPass = std::max(lastPass, rows[i].pass);
            for (int pass = 1; pass <= lastPass; ++pass) {
                light.RunStep(static_cast<uint8_t>(mode));
                for (size_t i = 0; i < count; ++i) {
                    const KeyAfterPass& row = rows[i];
                    if (row.direction != direction || row.pass != pass) continue;
                    SCOPED_TRACE(testing::Message() << "mode " << mode << " direction " << direction
                                                    << " pass " << pass << " key " << row.key);
                    EXPECT_EQ(zones.GetZoneColor(row.key), row.zone);
                }
            }
        }
    }
};

// Mode 2 in many colours: the phase moves one wheel entry a pass and each column starts at the phase plus
// two entries per column. Keys 120 (column 0), 21 (column 1), 52 (column 11), 118 (column 22); level 135.
TEST_F(KeyboardLightValues, SmoothColumnWaveInManyColoursStepsTwoWheelEntriesAColumn) {
    const KeyAfterPass rows[] = {
        // Forward, phase 1: wheel 1 = (255, U1, 0), 3 = (255, U3, 0), 1 + 22 = 23 = (255, U23, 0),
        // 1 + 44 = 45 = segment 1 k 13 = (D13, 255, 0).
        {kForward, 1, 120, {255, 3, 0, 135}},
        {kForward, 1, 21, {255, 7, 0, 135}},
        {kForward, 1, 52, {255, 152, 0, 135}},
        {kForward, 1, 118, {94, 255, 0, 135}},
        // Forward, phase 2: wheel 2, 4, 24, 46.
        {kForward, 2, 120, {255, 5, 0, 135}},
        {kForward, 2, 21, {255, 10, 0, 135}},
        {kForward, 2, 52, {255, 164, 0, 135}},
        {kForward, 2, 118, {85, 255, 0, 135}},
        // Backward from 0 the phase is 191: wheel 191 = (255, 0, D31), (191 + 2) mod 192 = 1,
        // (191 + 22) mod 192 = 21 = (255, U21, 0), (191 + 44) mod 192 = 43 = (D11, 255, 0).
        {kBackward, 1, 120, {255, 0, 0, 135}},
        {kBackward, 1, 21, {255, 3, 0, 135}},
        {kBackward, 1, 52, {255, 129, 0, 135}},
        {kBackward, 1, 118, {114, 255, 0, 135}},
        // Backward, phase 190: wheel 190 = (255, 0, D30), 0, 20, 42.
        {kBackward, 2, 120, {255, 0, 2, 135}},
        {kBackward, 2, 21, {255, 1, 0, 135}},
        {kBackward, 2, 52, {255, 119, 0, 135}},
        {kBackward, 2, 118, {124, 255, 0, 135}},
    };
    CheckPasses(2, 1, kBrightness135, rows, std::size(rows));
}

// Mode 3 in many colours: along the key order each key is five wheel entries on from the one before.
// Positions 0 (key 15), 1 (key 14), 40 (key 37), 106 (key 77); level 135.
TEST_F(KeyboardLightValues, KeyOrderWaveInManyColoursStepsFiveWheelEntriesAKey) {
    const KeyAfterPass rows[] = {
        // Forward, phase 1: wheel 1, 6, (1 + 200) mod 192 = 9, (1 + 530) mod 192 = 147 = segment 4 k 19
        // = (U19, 0, 255).
        {kForward, 1, 15, {255, 3, 0, 135}},
        {kForward, 1, 14, {255, 18, 0, 135}},
        {kForward, 1, 37, {255, 32, 0, 135}},
        {kForward, 1, 77, {109, 0, 255, 135}},
        // Forward, phase 2: wheel 2, 7, 10, 148.
        {kForward, 2, 15, {255, 5, 0, 135}},
        {kForward, 2, 14, {255, 22, 0, 135}},
        {kForward, 2, 37, {255, 38, 0, 135}},
        {kForward, 2, 77, {119, 0, 255, 135}},
        // Backward, phase 191: wheel 191, (191 + 5) mod 192 = 4, (191 + 200) mod 192 = 7,
        // (191 + 530) mod 192 = 145.
        {kBackward, 1, 15, {255, 0, 0, 135}},
        {kBackward, 1, 14, {255, 10, 0, 135}},
        {kBackward, 1, 37, {255, 22, 0, 135}},
        {kBackward, 1, 77, {89, 0, 255, 135}},
    };
    CheckPasses(3, 1, kBrightness135, rows, std::size(rows));
}

// Mode 3 in the fixed colour (10, 20, 30): the wave curve, five entries on a key, at level 255 x wave >> 8.
TEST_F(KeyboardLightValues, KeyOrderWaveInOneColourStepsFiveWaveEntriesAKey) {
    const KeyAfterPass rows[] = {
        // Forward, phase 1: wave 1 = 24 -> 23, wave 6 = 39 -> 38, wave (1 + 200) mod 96 = 9 = 49 -> 48,
        // wave (1 + 530) mod 96 = 51 = 234 -> 233.
        {kForward, 1, 15, {10, 20, 30, 23}},
        {kForward, 1, 14, {10, 20, 30, 38}},
        {kForward, 1, 37, {10, 20, 30, 48}},
        {kForward, 1, 77, {10, 20, 30, 233}},
        // Forward, phase 2: wave 2 = 27 -> 26, 7 = 42 -> 41, 10 = 53 -> 52, 52 = 227 -> 226.
        {kForward, 2, 15, {10, 20, 30, 26}},
        {kForward, 2, 14, {10, 20, 30, 41}},
        {kForward, 2, 37, {10, 20, 30, 52}},
        {kForward, 2, 77, {10, 20, 30, 226}},
        // Backward from 0 the phase is 95: wave 95 = 22 -> 21, (95 + 5) mod 96 = 4 = 33 -> 32,
        // (95 + 200) mod 96 = 7 = 42 -> 41, (95 + 530) mod 96 = 49 = 248 -> 247.
        {kBackward, 1, 15, {10, 20, 30, 21}},
        {kBackward, 1, 14, {10, 20, 30, 32}},
        {kBackward, 1, 37, {10, 20, 30, 41}},
        {kBackward, 1, 77, {10, 20, 30, 247}},
    };
    CheckPasses(3, 0, 4, rows, std::size(rows));
}

// Mode 5 in many colours: column i keeps wheel entry 7i while the level breathes along the curve.
TEST_F(KeyboardLightValues, BreathingInManyColoursGivesEachColumnItsOwnWheelEntry) {
    struct Column {
        int key;
        RgbColor color;
    };
    const Column columns[] = {
        {120, {255, 1, 0}},    // column 0: wheel 0 = (255, U0, 0)
        {21, {255, 22, 0}},    // column 1: wheel 7 = (255, U7, 0)
        {3, {206, 255, 0}},    // column 5: wheel 35 = segment 1 k 3 = (D3, 255, 0)
        {10, {0, 255, 200}},   // column 13: wheel 91 = segment 2 k 27 = (0, 255, U27)
        {118, {188, 0, 255}},  // column 22: wheel 154 = segment 4 k 26 = (U26, 0, 255)
    };
    struct Pass {
        int phase;
        uint8_t level;
    };
    // From phase 61 the passes reach 62, 63, 64 and 65: curve 248, 255, 255, 248 at level 135:
    // 248 x 135 >> 8 = 130, 255 x 135 >> 8 = 134.
    const Pass passes[] = {{62, 130}, {63, 134}, {64, 134}, {65, 130}};
    Start(5, 1, kForward, kBrightness135);
    Phase() = 61;
    for (const Pass& pass : passes) {
        light.RunStep(5);
        ASSERT_EQ(Phase(), pass.phase);
        for (const Column& c : columns) {
            SCOPED_TRACE(testing::Message() << "phase " << pass.phase << " key " << c.key);
            EXPECT_EQ(zones.GetZoneColor(c.key),
                      (ZoneColor{c.color.red, c.color.green, c.color.blue, pass.level}));
        }
    }
}

// Modes 7 and 25 share the fade: a key held rises 15 a pass up to 255, a released one falls 5 a pass. The
// ripple puts the neighbours of key 51 (column 10, row 2) in the rising state: key 52 beside it at 150, key
// 53 two columns on at 60. The fixed colour (10, 20, 30) shows at level 255 x brightness >> 8.
TEST_F(KeyboardLightValues, ReactiveFadeRisesFifteenAPassAndFallsFiveAfterRelease) {
    struct Pass {
        const char* what;
        int release;  // 1: key 51 is let go before this pass
        uint8_t beside;
        uint8_t twoOn;
    };
    // clang-format off
    const Pass passes[] = {
        {"rise 1", 0, 165, 75},   // 150 + 15, 60 + 15
        {"rise 2", 0, 180, 90},   // 165 + 15, 75 + 15
        {"rise 3", 0, 195, 105},  // and so on, 15 a pass
        {"rise 4", 0, 210, 120},
        {"rise 5", 0, 225, 135},
        {"rise 6", 0, 240, 150},
        {"rise 7", 0, 255, 165},  // 240 + 15 = 255
        {"rise 8", 0, 255, 180},  // 255 + 15 is held at 255
        {"fall 1", 1, 235, 85},   // released: 255 - 15 and 180 - 90, then 5 less each
        {"fall 2", 0, 230, 80},   // 5 a pass
        {"fall 3", 0, 225, 75},
    };
    // clang-format on
    Start(25, 0, kForward, 4);
    light.DispatchKeyEffect(51, 1);
    for (const Pass& pass : passes) {
        SCOPED_TRACE(pass.what);
        if (pass.release) light.DispatchKeyEffect(51, 2);
        light.RunStep(25);
        EXPECT_EQ(Brightness(52), pass.beside);
        EXPECT_EQ(Brightness(53), pass.twoOn);
        EXPECT_EQ(zones.GetZoneColor(52),
                  (ZoneColor{10, 20, 30, static_cast<uint8_t>(255 * pass.beside >> 8)}));
        EXPECT_EQ(zones.GetZoneColor(53),
                  (ZoneColor{10, 20, 30, static_cast<uint8_t>(255 * pass.twoOn >> 8)}));
    }
}

// Key 51 pressed twice then let go: every neighbour of the ripple falls by its own amount. Pressed twice,
// the four beside it reach 150 + 150 = 300, held at 255; the four corners and the two two rows away
// 90 + 90 = 180; the two two columns away 60 + 60 = 120. The release takes 15 from the first eight and 90
// from the other four.
TEST_F(KeyboardLightValues, ARippleReleaseTakesFifteenCloseByAndNinetyFurtherOut) {
    struct Neighbour {
        const char* where;
        int key;
        uint8_t pressed;
        uint8_t released;
    };
    // clang-format off
    const Neighbour neighbours[] = {
        {"row above", 30, 255, 240},         // beside: 150 + 150 held at 255, less 15
        {"row below", 72, 255, 240},
        {"column left", 50, 255, 240},
        {"column right", 52, 255, 240},
        {"up left", 29, 180, 165},           // corners: 90 + 90, less 15
        {"up right", 31, 180, 165},
        {"down left", 71, 180, 165},
        {"down right", 73, 180, 165},
        {"two rows up", 7, 180, 90},         // 90 + 90, less 90
        {"two rows down", 92, 180, 90},
        {"two columns left", 49, 120, 30},   // 60 + 60, less 90
        {"two columns right", 53, 120, 30},
    };
    // clang-format on
    Start(25, 0, kForward, 4);
    light.DispatchKeyEffect(51, 1);
    light.DispatchKeyEffect(51, 1);
    for (const Neighbour& n : neighbours) EXPECT_EQ(Brightness(n.key), n.pressed) << n.where;
    light.DispatchKeyEffect(51, 2);
    for (const Neighbour& n : neighbours) {
        SCOPED_TRACE(n.where);
        EXPECT_EQ(Brightness(n.key), n.released);
        EXPECT_EQ(light.KeyState(n.key), 2);
    }
    EXPECT_EQ(Brightness(51), 255);
    EXPECT_EQ(light.KeyState(51), 2);
    EXPECT_EQ(light.KeyHeld(51), 0);
}

}  // namespace
