#pragma once
// The colours of a pie chart's slices, one per item in item order, starting again after the last.
#include <windows.h>

#include <cstddef>

inline constexpr std::size_t kChartPaletteSize = 18;
extern const DWORD kChartPalette[kChartPaletteSize];  // 0xAARRGGBB, all opaque

DWORD ChartPaletteColor(std::size_t index);
