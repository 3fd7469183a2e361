#pragma once
// What tells one simulated device kind from another on the HID class: the ids of each way it is reached
// by, the interface its collections sit on, the vendor collection that takes commands and the consumer
// collection whose input reports carry the device's event codes, and the size of its on-board records.
#include <cstdint>

namespace sim {

struct SimWayIds {
    uint16_t vid = 0;
    uint16_t pid = 0;
    // A way whose ids are 0/0 (the keyboard's) is there only when it says so.
    bool zeroIds = false;
    bool Present() const { return zeroIds || vid != 0 || pid != 0; }
};

struct SimDeviceIds {
    SimWayIds cable;
    SimWayIds receiver;  // none: the device is reached by cable only
    int interfaceNumber = 1;
    int vendorCollection = 4;
    uint16_t vendorUsagePage = 0xFF1C;
    uint16_t vendorUsage = 0x0092;
    int eventCollection = 3;
    uint8_t eventReportId = 0x03;
    uint32_t recordSize = 128;  // one on-board profile record at profile number x recordSize
};

}  // namespace sim
