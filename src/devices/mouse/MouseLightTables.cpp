/*
 * Supplies the mouse's own colours, ring groups and speed threshold. Palette indexes repeat in
 * both directions, while pattern zones stop at the nearest end.
 */
#include "devices/mouse/MouseLightTables.h"

namespace {

const RgbColor kPalette[kMousePaletteSize] = {{255, 0, 0},     {0, 255, 0},   {0, 0, 255},
                                              {0, 255, 255},   {255, 255, 0}, {255, 0, 255},
                                              {255, 255, 255}, {0, 0, 0},     {255, 124, 74}};

constexpr RgbColor kRed{255, 0, 0};
constexpr RgbColor kYellow{255, 255, 0};
constexpr RgbColor kGreen{0, 255, 0};
const RgbColor kPattern[kMousePatternSize] = {kRed, kRed, kYellow, kGreen, kGreen, kYellow, kRed};

}  // namespace

const uint8_t kMouseRingGroups[kMouseRingGroupCount][kMouseRingGroupZones] = {
    {0, 18, 18},  {1, 255, 17}, {2, 255, 16}, {3, 255, 15}, {4, 255, 14},
    {5, 255, 13}, {6, 255, 12}, {7, 9, 11},   {8, 9, 10}};

// Shares the speed row of the other lights, where a higher index gives a smaller value: 28 at
// index 0, 7 at index 4 and above.
uint8_t MouseLightThreshold(uint8_t speedIndex) { return SpeedRowValue(speedIndex); }

RgbColor MousePaletteColor(int index) {
    const int i = index % kMousePaletteSize;
    // A negative index counts back from the end, so -1 gives the last entry.
    return kPalette[i < 0 ? i + kMousePaletteSize : i];
}

RgbColor MousePatternColor(int zone) {
    if (zone < 0) zone = 0;
    // Zones past the end of the pattern repeat its last colour, red, and negative zones take the
    // first, also red.
    return kPattern[zone < kMousePatternSize ? zone : kMousePatternSize - 1];
}
