#pragma once
// The keyboard's key geometry (6 rows x 23 columns of key indexes) and the fixed rows its light effects
// walk: paths, rings, sweep frames, demo rows and curves. Key index 126 (or 255 where stated) marks "no
// key". Readers that take an index from outside go through the bounded accessors.
#include <cstdint>

constexpr int kKeyboardLightKeys = 126;
constexpr uint8_t kNoLightKey = 126;
constexpr uint8_t kNoColumnKey = 255;

constexpr int kKeyMatrixRows = 6;
constexpr int kKeyMatrixColumns = 23;
constexpr int kKeyOrderSize = 126;
constexpr int kColumnKeyEntries = 7;
constexpr int kColumnLevelSize = 138;
constexpr int kKeyCurveSize = 192;
constexpr int kRingCount = 12;
constexpr int kRingKeys = 12;
constexpr int kRunPathSize = 127;
constexpr int kSparkleSize = 104;
constexpr int kSweepFrames = 52;
constexpr int kSweepKeys = 12;
constexpr int kDemoRows = 20;
constexpr int kDemoKeys = 6;
constexpr int kDemoPairs = 16;

extern const uint8_t kKeyMatrix[kKeyMatrixRows][kKeyMatrixColumns];
extern const uint8_t kKeyOrderTable[kKeyOrderSize];
extern const uint8_t kColumnKeyTable[kKeyMatrixColumns][kColumnKeyEntries];
extern const uint8_t kColumnLevelTable[kColumnLevelSize];
extern const uint8_t kKeyCurve[kKeyCurveSize];
extern const uint8_t kRingTable[kRingCount][kRingKeys];
extern const uint8_t kRunPathTable[kRunPathSize];
extern const uint8_t kSparkleTable[kSparkleSize];
extern const uint8_t kSweepTable[kSweepFrames][kSweepKeys];
extern const uint8_t kDemoKeyTable[kDemoRows][kDemoKeys];
extern const uint8_t kDemoPairTable[kDemoPairs][2];

static_assert(sizeof(kKeyMatrix) == 138, "6 rows of 23 columns");
static_assert(sizeof(kKeyOrderTable) == 126, "one place per key");
static_assert(sizeof(kColumnKeyTable) == 161, "23 columns of 7 entries");
static_assert(sizeof(kColumnLevelTable) == 138, "6 levels a column and the last column's spill");
static_assert(sizeof(kKeyCurve) == 192, "one breath of 192 steps");
static_assert(sizeof(kRingTable) == 144, "12 rings of 12 keys");
static_assert(sizeof(kRunPathTable) == 127, "126 path places and one past the end");
static_assert(sizeof(kSparkleTable) == 104, "104 places along the key order");
static_assert(sizeof(kSweepTable) == 624, "52 frames of 12 keys");
static_assert(sizeof(kDemoKeyTable) == 120, "20 rows of 6 keys");
static_assert(sizeof(kDemoPairTable) == 32, "16 pairs");

// Bounded readers: anything outside a table reads as "no key" (or level 0).
uint8_t MatrixKey(int row, int column);
uint8_t KeyOrderKey(int position);
uint8_t ColumnKey(int column, int entry);
// Read at 6 x column + entry, so entry 6 of a column is entry 0 of the next; past the end reads 0.
uint8_t ColumnLevel(int column, int entry);
uint8_t KeyCurveValue(int index);
uint8_t RingKey(int ring, int entry);
uint8_t RunPathKey(int position);
uint8_t SweepKey(int frame, int entry);
uint8_t DemoKey(int row, int entry);

// Where a key sits in the matrix, the first place by columns then rows; false for a key outside it.
bool FindMatrixPosition(int key, int& column, int& row);
bool IsInKeyOrder(int key);

// The light mode byte of the keyboard's light settings.
enum KeyboardLightMode : uint8_t {
    KbModeColumnWave = 1,
    KbModeSmoothColumnWave = 2,
    KbModeKeyOrderWave = 3,
    KbModeColorCycle = 4,
    KbModeBreathing = 5,
    KbModeStatic = 6,
    KbModeReactiveFade = 7,
    KbModeKeyWave = 8,
    KbModeKeyFlash = 9,
    KbModeRandomSparkle = 10,
    KbModeKeyColorCycle = 11,
    KbModeRowWave = 12,
    KbModeCentreWave = 13,
    KbModeDemoSequence = 14,
    KbModeKeyBreathing = 15,
    KbModeEdgeWave = 16,
    KbModePresetColor = 17,
    KbModeRingWave = 18,
    KbModeAreaEffects = 19,
    KbModeCustomLight = 20,
    KbModeRunningKey = 21,
    KbModeStaggeredBreathing = 22,
    KbModeFlash = 23,
    KbModeKeySweep = 24,
    KbModeRipple = 25,
    KbModePaletteBreathing = 26,
    KbModePaletteFlash = 27,
    KbModeOff = 28,
};

// Passes of the light thread's counter per step, by the light mode and speed index. A speed index above
// 4 reads 0 in every row; 0 means a step at every counted tick.
enum class KeyboardTickRow { Standard, Reactive, None };
KeyboardTickRow TickRowOf(int mode);
uint8_t KeyboardTickRowValue(KeyboardTickRow row, int speedIndex);
