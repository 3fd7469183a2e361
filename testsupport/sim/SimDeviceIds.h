#pragma once
// What tells one simulated device kind from another on the HID class: the ids of each way it is reached
// by, the interface its collections sit on, the vendor collection that takes commands and the consumer
// collection whose input reports carry the device's event codes, and the size of its on-board records.
#include <cstdint>
#include <vector>

#include "sim/SimCollectionDesc.h"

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
    // A device with one collection (the headset) sends its event reports beside the command replies on
    // the vendor collection; eventCollection is then unused.
    bool eventsOnVendorCollection = false;
    // Reports beside the vendor frames on the vendor collection, each with a length of its own.
    std::vector<SimOwnLengthReport> ownLengthOutputReports;
    uint32_t recordSize = 128;  // one on-board profile record at profile number x recordSize
};

}  // namespace sim
