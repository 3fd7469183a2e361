#pragma once
// The 12 built-in EQ presets: the gains of bands 1 to 10 of presets 1 to 12 (13 is the custom setting).
#include <array>

constexpr int kEqPresetCount = 12;
constexpr int kCustomEqType = 13;
constexpr int kEqBands = 10;

// Bands of preset 1-12; any other preset gives null.
const std::array<int, kEqBands>* EqPresetBands(int preset);
