/*
 * Matches HID collections against the rows of DeviceSlotTable and records the present ones in a
 * slot vector that starts as a copy of that table, so slot i and row i describe the same
 * collection. HasFreeSlotFor filters on what a device path can tell; ClaimSlot decides once the
 * usage is known and marks the slot. The functions work on the caller's vector and take no lock
 * themselves.
 */
#include "app/discovery/DeviceSlots.h"

namespace {
bool SameCollection(const DeviceSlot& a, const DeviceSlot& b) {
    return a.vendorId == b.vendorId && a.productId == b.productId &&
           a.collectionNumber == b.collectionNumber && a.interfaceNumber == b.interfaceNumber;
}

bool SameClaimIdentity(const DeviceSlot& a, const DeviceSlot& b) {
    return SameCollection(a, b) && a.usagePage == b.usagePage && a.usage == b.usage;
}

// Rows may share an identity (the id-0 rows do): a collection already held must not take a second one on
// a later pass, or one device would be attached as several.
bool HoldsASlot(const SlotVector& slots, const DeviceSlot& candidate) {
    if (candidate.devicePath.IsEmpty()) return false;
    for (const DeviceSlot& slot : slots) {
        if (slot.connected && slot.devicePath.CompareNoCase(candidate.devicePath.GetData()) == 0) return true;
    }
    return false;
}
}  // namespace

SlotVector MakeSlotVector() { return SlotVector(DeviceSlotTable, DeviceSlotTable + DeviceSlotTableCount); }

// An empty vector counts as all taken, so the scan looks for nothing until the slots are made.
bool AreAllSlotsTaken(const SlotVector& slots) {
    for (const DeviceSlot& slot : slots) {
        if (slot.IsFree()) return false;
    }
    return true;
}

// Usage is left out because the scan asks this before it opens the collection, when only the path
// has been parsed.
bool HasFreeSlotFor(const SlotVector& slots, const DeviceSlot& candidate) {
    bool inTable = false;
    for (int i = 0; i < DeviceSlotTableCount && !inTable; ++i)
        inTable = SameCollection(DeviceSlotTable[i], candidate);
    if (!inTable || HoldsASlot(slots, candidate)) return false;
    for (const DeviceSlot& slot : slots) {
        if (SameCollection(slot, candidate) && slot.IsFree()) return true;
    }
    return false;
}

bool ClaimSlot(SlotVector& slots, DeviceSlot& candidate, int& slotIndex) {
    const DeviceSlot* row = nullptr;
    for (int i = 0; i < DeviceSlotTableCount && !row; ++i) {
        if (SameClaimIdentity(DeviceSlotTable[i], candidate)) row = &DeviceSlotTable[i];
    }
    if (!row || HoldsASlot(slots, candidate)) return false;
    // Filled in before a free slot is sought, so a false return may still leave kind and role set;
    // slotIndex is written on success only.
    candidate.deviceType = row->deviceType;
    candidate.role = row->role;
    for (size_t i = 0; i < slots.size(); ++i) {
        DeviceSlot& slot = slots[i];
        if (SameClaimIdentity(slot, candidate) && slot.IsFree()) {
            slot.connected = 1;
            slot.devicePath = candidate.devicePath;
            slotIndex = static_cast<int>(i);
            return true;
        }
    }
    return false;
}

bool IsPartnerConnected(const SlotVector& slots, int slotIndex) {
    if (slotIndex < 0 || static_cast<size_t>(slotIndex) >= slots.size()) return false;
    const DeviceSlot& slot = slots[static_cast<size_t>(slotIndex)];
    // hasPartner must be tested first, because 0 is also a real index: row 2 means slot 0 by it,
    // row 10 means no partner.
    if (!slot.hasPartner || slot.partnerSlot >= slots.size()) return false;
    const DeviceSlot& partner = slots[slot.partnerSlot];
    // The link must hold both ways, as with slot 4 naming 6 and slot 6 naming 4.
    return partner.connected && !partner.devicePath.IsEmpty() && partner.partnerSlot == slotIndex;
}

// Gives the index of the first matching row, or -1; kinds 6 and 9 have no category row.
int FindDeviceCategory(int vendorId, int productId, int kind, int subType) {
    for (int i = 0; i < DeviceCategoryTableCount; ++i) {
        const DeviceCategoryInfo& row = DeviceCategoryTable[i];
        if (row.vendorId == vendorId && row.productId == productId && row.deviceType == kind &&
            row.subType == subType) {
            return i;
        }
    }
    return -1;
}

// The role separates rows with the same ids and kind: 0x248A, 0x5B50, kind 2 gives row 4 for role
// 0 and row 5 for role 0xFF.
int FindDeviceSlotRow(int vendorId, int productId, int kind, int role) {
    for (int i = 0; i < DeviceSlotTableCount; ++i) {
        const DeviceSlot& row = DeviceSlotTable[i];
        if (row.vendorId == vendorId && row.productId == productId && row.deviceType == kind &&
            row.role == role) {
            return i;
        }
    }
    return -1;
}
