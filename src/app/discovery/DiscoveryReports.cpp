// The report collections: each opens the event listener of the device object that owns it. The owner is
// the device whose slot has the collection's vendor and product id and kind; through the receiver, those of
// the collection's wired partner, since a device remembers its wired identity.
#include "app/discovery/DeviceDiscovery.h"
#include "app/discovery/DiscoveryListeners.h"
#include "base/DeviceKind.h"
#include "devices/TavrinUSBDevice.h"

namespace {

bool SameIdsAndKind(const DeviceSlot& a, const DeviceSlot& b) {
    return a.vendorId == b.vendorId && a.productId == b.productId && a.deviceType == b.deviceType;
}

}  // namespace

bool CDeviceDiscovery::SlotIdsMatch(const DeviceSlot& slot, const CTavrinUSBDevice* device) const {
    return SameIdsAndKind(slot, device->GetDeviceSlot());
}

// A wired collection that comes while the wired listener is open (it came back before its removal was
// seen) takes the listener over: same identity, so the same device.
bool CDeviceDiscovery::AttachReportCollection(int slotIndex, int kind) {
    const DeviceKindRow* row = FindDeviceKindRow(kind);
    std::vector<CTavrinUSBDevice*>* list = DeviceListOfKind(kind);
    if (!row || !list || !ListensOn(*row, kind)) return true;
    const DeviceSlot slot = GetSlot(slotIndex);
    const wchar_t* path = slot.devicePath.GetData();
    bool opened = true;
    if (IsTwoWay(*row) && kind == row->kind) {
        for (CTavrinUSBDevice* device : *list) {
            if (!SlotIdsMatch(slot, device)) continue;
            const bool open = IsDeviceListenerOpen(device, kind);
            opened =
                (open ? ReopenDeviceListener(device, path, kind) : OpenDeviceListener(device, path, kind)) &&
                opened;
        }
    } else if (IsReceiverKind(kind)) {
        const DeviceSlot owner = slot.hasPartner ? GetSlot(slot.partnerSlot) : slot;
        for (CTavrinUSBDevice* device : *list) {
            if (IsDeviceListenerOpen(device, kind) || !SlotIdsMatch(owner, device)) continue;
            opened = OpenDeviceListener(device, path, kind) && opened;
        }
    } else {
        for (CTavrinUSBDevice* device : *list) {
            if (IsDeviceListenerOpen(device, kind) || !SlotIdsMatch(slot, device)) continue;
            return OpenDeviceListener(device, path, kind);
        }
    }
    return opened;
}

void CDeviceDiscovery::DetachReportCollection(int slotIndex, int kind) {
    const DeviceKindRow* row = FindDeviceKindRow(kind);
    std::vector<CTavrinUSBDevice*>* list = DeviceListOfKind(kind);
    if (!row || !list || !ListensOn(*row, kind)) return;
    const DeviceSlot slot = GetSlot(slotIndex);
    const DeviceSlot owner = IsReceiverKind(kind) && slot.hasPartner ? GetSlot(slot.partnerSlot) : slot;
    for (CTavrinUSBDevice* device : *list) {
        if (!IsDeviceListenerOpen(device, kind) || !SlotIdsMatch(owner, device)) continue;
        CloseDeviceListener(device, kind);
        return;
    }
}
