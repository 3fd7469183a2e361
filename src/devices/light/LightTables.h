#pragma once
// Constant curves and rows every light effect reads. Indexes from files and devices are bounded here, so a
// stray brightness or speed value can never read outside a table.
#include <cstdint>

struct RgbColor {
    uint8_t red;
    uint8_t green;
    uint8_t blue;
};

constexpr int kBreathingCurveSize = 128;
constexpr int kWaveCurveSize = 96;
constexpr int kColorWheelSize = 256;
constexpr int kPaletteSize = 4;
constexpr int kSpeedIndexCount = 5;
constexpr int kSpeedTableRows = 15;
constexpr int kSpeedTableColumns = 15;
constexpr uint32_t kFlashUnitMs = 200;

// Brightness index 0-4 (clamped) to level: 30, 80, 135, 195, 255.
uint8_t BrightnessLevel(int brightnessIndex);
// Passes per step of the mouse pad and headset light threads, and the flash period row in 200 ms units:
// 28, 23, 18, 13, 7 by speed index (clamped).
uint8_t SpeedRowValue(int speedIndex);
// Keyboard speed row used by custom colour-wheel steps: 20, 12, 8, 5, 2.
uint8_t KeyboardSpeedRowValue(int speedIndex);
// The 15 x 15 speed table of the pad and headset light threads; the mode row is bounded like the index.
uint8_t SpeedTableValue(int mode, int speedIndex);
// Flash half period in milliseconds for a speed index.
uint32_t FlashPeriodMs(int speedIndex);

// Index taken modulo the table size.
uint8_t BreathingCurve(int index);
uint8_t WaveCurve(int index);
RgbColor ColorWheel(int index);
RgbColor PaletteColor(int index);

// Scales one colour channel by a level the way the output does: (value * level) >> 8.
inline uint8_t ScaleByLevel(uint8_t value, uint8_t level) {
    return static_cast<uint8_t>((static_cast<unsigned>(value) * level) >> 8);
}
