#pragma once
// One accepted HID collection: what the scan thread claims and a device object keeps.
#include <cstdint>

#include "base/DuiString.h"

struct DeviceSlot {
    uint16_t vendorId = 0;
    uint16_t productId = 0;
    uint16_t interfaceNumber = 0;
    uint16_t collectionNumber = 0;
    uint16_t deviceType = 0;
    uint16_t role = 0;  // 0 command collection, 0xFF report collection
    uint16_t connected = 0;
    uint16_t usagePage = 0;
    uint16_t usage = 0;
    uint16_t hasPartner = 0;
    uint16_t partnerSlot = 0;
    DuiLib::CDuiString devicePath;

    // Identity of the collection; claim state and partner links are not part of it.
    bool Equals(const DeviceSlot& other) const;
    bool IsFree() const { return connected == 0 && devicePath.IsEmpty(); }
};

constexpr uint16_t kSlotRoleCommand = 0;
constexpr uint16_t kSlotRoleReport = 0xFF;
