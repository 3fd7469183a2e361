#pragma once
// Collections the HID tests put into the simulator.
#include "sim/SimHidBackend.h"

namespace hidtest {

inline sim::SimCollectionDesc VendorCollection(int collectionNumber = 4) {
    sim::SimCollectionDesc desc;
    desc.vid = 0x248A;
    desc.pid = 0x5B50;
    desc.interfaceNumber = 1;
    desc.collectionNumber = collectionNumber;
    desc.usagePage = 0xFF1C;
    desc.usage = 0x0092;
    return desc;
}

// Its input report: ID 6, then 16-bit usages.
inline sim::SimCollectionDesc ConsumerCollection() {
    sim::SimCollectionDesc desc = VendorCollection(2);
    desc.usagePage = 0x000C;
    desc.usage = 0x0001;
    desc.inputReportId = 6;
    desc.buttonUsageMin = 0x0001;
    desc.buttonUsageMax = 0x2000;
    desc.outputReportLength = 0;
    return desc;
}

}  // namespace hidtest
