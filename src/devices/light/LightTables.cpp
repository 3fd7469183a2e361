/*
 * Turns brightness, speed, curve and colour indexes into table values without keeping any state.
 * The two kinds of index are bounded differently: brightness and speed stop at the nearest end,
 * while curve, wheel and palette positions repeat in both directions. Only the rising half of the
 * breathing curve is stored, and both the breathing and the wave curve are read from it by
 * mirroring.
 */
#include "devices/light/LightTables.h"

namespace {

const uint8_t kBrightness[kSpeedIndexCount] = {30, 80, 135, 195, 255};
const uint8_t kSpeedRow[kSpeedIndexCount] = {28, 23, 18, 13, 7};
const uint8_t kKeyboardSpeedRow[kSpeedIndexCount] = {20, 12, 8, 5, 2};

const uint8_t kBreathingRise[64] = {0,   1,   2,   3,   4,   5,   6,   7,   8,   9,   10,  12,  14,
                                    16,  18,  20,  22,  24,  27,  30,  33,  36,  39,  42,  45,  49,
                                    53,  57,  61,  65,  69,  73,  77,  81,  85,  89,  94,  99,  104,
                                    109, 114, 119, 124, 129, 134, 140, 146, 152, 158, 164, 170, 176,
                                    182, 188, 194, 200, 206, 213, 220, 227, 234, 241, 248, 255};

const uint8_t kWheelRise[32] = {1,  3,  5,  7,   10,  14,  18,  22,  26,  32,  38,  44,  50,  57,  65,  73,
                                81, 89, 99, 109, 119, 129, 140, 152, 164, 176, 188, 200, 213, 227, 241, 255};
const uint8_t kWheelFall[32] = {248, 234, 220, 206, 194, 182, 170, 158, 146, 134, 124, 114, 104, 94, 85, 77,
                                69,  61,  53,  47,  41,  35,  29,  24,  20,  16,  12,  8,   6,   4,  2,  0};

const RgbColor kPalette[kPaletteSize] = {{0, 255, 180}, {0, 255, 0}, {255, 255, 255}, {255, 0, 0}};

int ClampIndex(int index, int count) {
    if (index < 0) return 0;
    if (index >= count) return count - 1;
    return index;
}

int Wrap(int index, int size) {
    // The remainder keeps the sign of the index, so negative results need the size added: -1 with
    // size 128 gives 127.
    int r = index % size;
    return r < 0 ? r + size : r;
}

}  // namespace

uint8_t BrightnessLevel(int brightnessIndex) {
    return kBrightness[ClampIndex(brightnessIndex, kSpeedIndexCount)];
}

uint8_t SpeedRowValue(int speedIndex) { return kSpeedRow[ClampIndex(speedIndex, kSpeedIndexCount)]; }

uint8_t KeyboardSpeedRowValue(int speedIndex) {
    return kKeyboardSpeedRow[ClampIndex(speedIndex, kSpeedIndexCount)];
}

uint8_t SpeedTableValue(int mode, int speedIndex) {
    // Every row holds the same five values followed by zeros, so the mode never changes the answer.
    (void)mode;
    return SpeedRowValue(speedIndex);
}

// Speed index 0 gives 28 * 200 = 5600 ms and index 4 gives 7 * 200 = 1400 ms.
uint32_t FlashPeriodMs(int speedIndex) { return SpeedRowValue(speedIndex) * kFlashUnitMs; }

uint8_t BreathingCurve(int index) {
    int i = Wrap(index, kBreathingCurveSize);
    // The second half reads the table backwards, so 63 and 64 both give the peak of 255 and 127 is
    // back at 0, which joins the next cycle without a jump.
    return i < 64 ? kBreathingRise[i] : kBreathingRise[127 - i];
}

uint8_t WaveCurve(int index) {
    int i = Wrap(index, kWaveCurveSize);
    // Starts 16 entries into the rise, so the wave never goes dark: it runs from 22 at index 0 to
    // 255 at 47 and 48, then back to 22 at 95.
    return i < 48 ? kBreathingRise[16 + i] : kBreathingRise[16 + (95 - i)];
}

RgbColor ColorWheel(int index) {
    int i = Wrap(index, kColorWheelSize);
    // The wheel has six segments of 32 entries, 192 in all, so the rest of the 256 range repeats
    // its start: 200 reads entry 8, which is {255, 26, 0}.
    if (i >= 192) i -= 192;
    int k = i % 32;
    // In each segment one channel stays at 255, one stays at 0 and the third rises or falls. Index
    // 40 is segment 1, entry 8, giving {146, 255, 0}.
    switch (i / 32) {
        case 0:
            return {255, kWheelRise[k], 0};
        case 1:
            return {kWheelFall[k], 255, 0};
        case 2:
            return {0, 255, kWheelRise[k]};
        case 3:
            return {0, kWheelFall[k], 255};
        case 4:
            return {kWheelRise[k], 0, 255};
        default:
            return {255, 0, kWheelFall[k]};
    }
}

RgbColor PaletteColor(int index) { return kPalette[Wrap(index, kPaletteSize)]; }
