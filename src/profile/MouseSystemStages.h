#pragma once
// The mouse's system settings: "SystemStages" and the polling-rate option from "ReportStages".
#include <cstdint>

#pragma pack(push, 1)
struct MouseSystemStages {
    uint16_t DoubleClickTime = 0;
    uint16_t MouseSpeed = 0;
    uint16_t PointerPrecision = 0;
    uint16_t ScrollPage = 0;   // "ScorllPage"
    uint16_t WheelLines = 0;   // "WheelScorlllinse"
    uint16_t PollingRate = 0;  // "ReportStages"."StageActive", option 0-4
    uint16_t FwSetting = 0;    // "FWguanggan"
};
#pragma pack(pop)

static_assert(sizeof(MouseSystemStages) == 14, "MouseSystemStages is seven 16-bit fields");
