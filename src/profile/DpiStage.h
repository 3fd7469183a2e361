#pragma once
// One DPI stage of the mouse, an element of the profile's "DPIStages"."StageDPIs".
#include <cstddef>
#include <cstdint>

#pragma pack(push, 1)
struct DpiStage {
    uint8_t Enabled = 0;
    uint8_t XY = 0;
    uint16_t DpiX = 0;  // DpiStep 0-96, low byte first
    uint16_t DpiY = 0;
    uint8_t Red = 0;
    uint8_t Green = 0;
    uint8_t Blue = 0;
};
#pragma pack(pop)

static_assert(sizeof(DpiStage) == 9, "DpiStage is nine bytes");
static_assert(offsetof(DpiStage, DpiX) == 2 && offsetof(DpiStage, Red) == 6, "DpiStage byte layout");
