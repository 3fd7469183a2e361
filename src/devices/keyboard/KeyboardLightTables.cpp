/*
 * Turns places in the fixed keyboard tables into key numbers, levels and tick counts. The table
 * reads check their range first, and a place outside gives kNoLightKey, kNoColumnKey or 0, so the
 * light steps can walk whole grids and leave the rest to their own key check. FindMatrixPosition
 * goes the other way, from a key to its place. For timing, TickRowOf picks a row by mode and
 * KeyboardTickRowValue then reads it by speed.
 */
#include "devices/keyboard/KeyboardLightTables.h"

#include "devices/light/LightTables.h"

namespace {

constexpr int kSpeedRowLength = 5;
// Indexed by speed; a smaller count means more frequent steps, and PlanStep raises the 0 to 1.
constexpr uint8_t kReactiveRow[kSpeedRowLength] = {0, 28, 23, 18, 13};

bool Inside(int value, int count) { return value >= 0 && value < count; }

}  // namespace

uint8_t MatrixKey(int row, int column) {
    return Inside(row, kKeyMatrixRows) && Inside(column, kKeyMatrixColumns) ? kKeyMatrix[row][column]
                                                                            : kNoLightKey;
}

uint8_t KeyOrderKey(int position) {
    return Inside(position, kKeyOrderSize) ? kKeyOrderTable[position] : kNoLightKey;
}

uint8_t ColumnKey(int column, int entry) {
    return Inside(column, kKeyMatrixColumns) && Inside(entry, kColumnKeyEntries)
               ? kColumnKeyTable[column][entry]
               : kNoColumnKey;
}

uint8_t ColumnLevel(int column, int entry) {
    // The level table is flat with six levels per column, so column 2, entry 3 is at 15. Its size
    // is checked separately from the column and entry.
    const int at = 6 * column + entry;
    return Inside(column, kKeyMatrixColumns) && Inside(entry, kColumnKeyEntries) &&
                   Inside(at, kColumnLevelSize)
               ? kColumnLevelTable[at]
               : 0;
}

uint8_t KeyCurveValue(int index) { return Inside(index, kKeyCurveSize) ? kKeyCurve[index] : 0; }

uint8_t RingKey(int ring, int entry) {
    return Inside(ring, kRingCount) && Inside(entry, kRingKeys) ? kRingTable[ring][entry] : kNoLightKey;
}

uint8_t RunPathKey(int position) {
    return Inside(position, kRunPathSize) ? kRunPathTable[position] : kNoLightKey;
}

uint8_t SweepKey(int frame, int entry) {
    return Inside(frame, kSweepFrames) && Inside(entry, kSweepKeys) ? kSweepTable[frame][entry] : kNoLightKey;
}

uint8_t DemoKey(int row, int entry) {
    return Inside(row, kDemoRows) && Inside(entry, kDemoKeys) ? kDemoKeyTable[row][entry] : kNoColumnKey;
}

// Columns are searched from the left, each from the top, and the first match wins. On false,
// column and row keep the caller's values.
bool FindMatrixPosition(int key, int& column, int& row) {
    if (!Inside(key, kKeyboardLightKeys)) return false;
    for (int c = 0; c < kKeyMatrixColumns; ++c) {
        for (int r = 0; r < kKeyMatrixRows; ++r) {
            if (kKeyMatrix[r][c] != key) continue;
            column = c;
            row = r;
            return true;
        }
    }
    return false;
}

// Asked for every ring key of every ring-wave step, so the answer is looked up, not searched.
bool IsInKeyOrder(int key) {
    struct Lookup {
        bool on[kKeyboardLightKeys] = {};
        Lookup() {
            for (uint8_t k : kKeyOrderTable) {
                // Order entries outside the keys are skipped, as they would write past the array.
                if (k < kKeyboardLightKeys) on[k] = true;
            }
        }
    };
    // Built once at the first call; the language makes that first build thread-safe.
    static const Lookup lookup;
    return Inside(key, kKeyboardLightKeys) && lookup.on[key];
}

KeyboardTickRow TickRowOf(int mode) {
    switch (mode) {
        case KbModeReactiveFade:
        case KbModeRipple:
        case KbModeOff:
            return KeyboardTickRow::Reactive;
        case KbModeAreaEffects:
            return KeyboardTickRow::None;
        default:
            return (mode >= KbModeColumnWave && mode <= KbModeOff) ? KeyboardTickRow::Standard
                                                                   : KeyboardTickRow::None;
    }
}

uint8_t KeyboardTickRowValue(KeyboardTickRow row, int speedIndex) {
    // A speed of 5 or more gives 0, as does a mode without a tick row.
    if (row == KeyboardTickRow::None || !Inside(speedIndex, kSpeedRowLength)) return 0;
    return row == KeyboardTickRow::Reactive ? kReactiveRow[speedIndex] : KeyboardSpeedRowValue(speedIndex);
}
