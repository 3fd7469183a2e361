#pragma once
// Claiming and freeing the live slots (one per DeviceSlotTable row) as HID collections come and go.
#include <vector>

#include "app/discovery/DeviceTables.h"

using SlotVector = std::vector<DeviceSlot>;

SlotVector MakeSlotVector();
bool AreAllSlotsTaken(const SlotVector& slots);
// Some table row has the candidate's ids, interface and collection, a slot with those is free, and the
// candidate's path holds no slot yet.
bool HasFreeSlotFor(const SlotVector& slots, const DeviceSlot& candidate);
// Matches on ids, interface, collection, usage page and usage; fills the candidate's kind and role and
// claims the first free slot of that identity. A path that already holds a slot claims no other.
bool ClaimSlot(SlotVector& slots, DeviceSlot& candidate, int& slotIndex);
bool IsPartnerConnected(const SlotVector& slots, int slotIndex);
int FindDeviceCategory(int vendorId, int productId, int kind, int subType);
int FindDeviceSlotRow(int vendorId, int productId, int kind, int role);
