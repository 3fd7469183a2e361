#include "base/DeviceSlot.h"

// Compares the eight fields that identify a collection; devicePath is left out, so a different
// path alone does not make slots differ.
bool DeviceSlot::Equals(const DeviceSlot& other) const {
    return vendorId == other.vendorId && productId == other.productId &&
           interfaceNumber == other.interfaceNumber && collectionNumber == other.collectionNumber &&
           deviceType == other.deviceType && role == other.role && usagePage == other.usagePage &&
           usage == other.usage;
}
