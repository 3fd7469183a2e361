#include "controls/ChartPalette.h"

// Neighbours differ in hue and lightness, so adjacent slices stay apart on a dark or a light page.
const DWORD kChartPalette[kChartPaletteSize] = {
    0xFF3C6FD1, 0xFFE8743B, 0xFF3CC85A, 0xFFD94A64, 0xFF9B6BD6, 0xFFF2C14E,
    0xFF2BB3C0, 0xFFB5651D, 0xFF7FA33A, 0xFFE56DB1, 0xFF5A7D9A, 0xFFC0392B,
    0xFF1ABC9C, 0xFF8E7CC3, 0xFFF39C12, 0xFF6D8A2E, 0xFF4FA3E0, 0xFFA0A4AC,
};

DWORD ChartPaletteColor(std::size_t index) { return kChartPalette[index % kChartPaletteSize]; }
