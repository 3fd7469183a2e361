// Arrival and removal of a claimed collection, on the UI thread inside the scan's message: the command
// collection opens on its device's command channel (by cable or through the receiver), the report
// collection on its device's event listener.
#include "app/discovery/DeviceDiscovery.h"
#include "app/discovery/DeviceOptionUI.h"
#include "app/discovery/DiscoveryListeners.h"
#include "app/window/MainWnd.h"
#include "base/DebugOutput.h"
#include "base/DeviceKind.h"

namespace {

constexpr int kWiredInterface = HID_INTERFACE_WIRED;
constexpr int kReceiverInterface = HID_INTERFACE_RECEIVER;

}  // namespace

bool CDeviceDiscovery::OnDeviceArrived(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= GetSlotCount()) return false;
    const DeviceKindRow* row = FindDeviceKindRow(GetSlot(slotIndex).deviceType);
    if (row && row->arrivedLine) DebugOutput(row->arrivedLine);
    const bool taken = Attach(slotIndex);
    // A collection that failed is offered again every pass; raising the window each time would not help.
    if (taken) m_window.BringToFront();
    return taken;
}

void CDeviceDiscovery::OnDeviceRemoved(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= GetSlotCount()) return;
    const DeviceKindRow* row = FindDeviceKindRow(GetSlot(slotIndex).deviceType);
    if (row && row->removedLine) DebugOutput(row->removedLine);
    Detach(slotIndex);
}

// The kind's row says whether its device is reached by cable or through a receiver too.
bool CDeviceDiscovery::Attach(int slotIndex) {
    const DeviceSlot slot = GetSlot(slotIndex);
    const DeviceKindRow* row = FindDeviceKindRow(slot.deviceType);
    std::vector<CTavrinUSBDevice*>* list = DeviceListOfKind(slot.deviceType);
    if (!row || !list) return true;
    return IsTwoWay(*row) ? AttachTwoWayDevice(slotIndex, *list) : AttachOneWayDevice(slotIndex, *list);
}

void CDeviceDiscovery::Detach(int slotIndex) {
    const DeviceSlot slot = GetSlot(slotIndex);
    const DeviceKindRow* row = FindDeviceKindRow(slot.deviceType);
    std::vector<CTavrinUSBDevice*>* list = DeviceListOfKind(slot.deviceType);
    if (!row || !list) return;
    if (!IsTwoWay(*row)) {
        DetachOneWayDevice(slotIndex, *list);
        return;
    }
    if (slot.role != kSlotRoleReport && row->lostLine) DebugOutput(row->lostLine);
    DetachTwoWayDevice(slotIndex, *list);
}

// While the device's other way is in use, the new way only takes over from a receiver: the cable wins.
// A device whose channel is closed (its other way failed to open) is attached here as if alone.
bool CDeviceDiscovery::AttachTwoWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list) {
    const DeviceSlot slot = GetSlot(slotIndex);
    if (slot.role == kSlotRoleReport) return AttachReportCollection(slotIndex, slot.deviceType);
    const bool receiver = IsReceiverKind(slot.deviceType);
    const int keySlot = KeySlotOf(slotIndex);
    CTavrinUSBDevice* device = FindDeviceBySlot(list, keySlot);
    if (!device) return true;
    CHidCommandChannel& channel = device->GetCommandChannel();
    if (channel.IsOpen()) {
        const bool onReceiver = channel.ReceiverMode() != 0;
        if (IsPartnerConnected(slotIndex) && !receiver && onReceiver) return SwitchWiredWireless(slotIndex);
        return true;
    }
    if (!channel.OpenWay(slot.devicePath, receiver ? kReceiverInterface : kWiredInterface)) return false;
    device->SetDeviceSlot(GetSlot(keySlot));
    device->NoticeChannelState();
    // Through the receiver the entry waits for the link poll to find the device.
    ShowAttachedEntry(device, !receiver);
    return true;
}

// With the device's other way still present, losing the way in use moves the device there.
void CDeviceDiscovery::DetachTwoWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list) {
    const DeviceSlot slot = GetSlot(slotIndex);
    if (slot.role == kSlotRoleReport) {
        DetachReportCollection(slotIndex, slot.deviceType);
        return;
    }
    CTavrinUSBDevice* device = FindDeviceBySlot(list, KeySlotOf(slotIndex));
    if (!device) return;
    CHidCommandChannel& channel = device->GetCommandChannel();
    if (IsPartnerConnected(slotIndex)) {
        const bool onThisWay = (channel.ReceiverMode() != 0) == IsReceiverKind(slot.deviceType);
        if (channel.IsOpen() && onThisWay) SwitchWiredWireless(slotIndex);
        return;
    }
    CloseAndHide(device);
}

// The pad and the headset keep the chunk size they start with: their channels never get an interface type.
bool CDeviceDiscovery::AttachOneWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list) {
    const DeviceSlot slot = GetSlot(slotIndex);
    if (slot.role == kSlotRoleReport) return AttachReportCollection(slotIndex, slot.deviceType);
    CTavrinUSBDevice* device = FindDeviceBySlot(list, slotIndex);
    if (!device) return true;
    CHidCommandChannel& channel = device->GetCommandChannel();
    if (!channel.IsOpen()) {
        if (!channel.OpenWay(slot.devicePath, HID_INTERFACE_UNSET)) return false;
        device->SetDeviceSlot(slot);
        device->NoticeChannelState();
    }
    OpenCommandPathListener(slotIndex, device);
    ShowAttachedEntry(device, true);
    return true;
}

// A listener that failed to open leaves the device attached: its commands still work, and the next arrival
// of the collection tries again.
void CDeviceDiscovery::OpenCommandPathListener(int slotIndex, CTavrinUSBDevice* device) {
    const DeviceSlot slot = GetSlot(slotIndex);
    const DeviceKindRow* row = FindDeviceKindRow(slot.deviceType);
    if (!row || !row->listensOnCommandCollection || IsDeviceListenerOpen(device, slot.deviceType)) return;
    OpenDeviceListener(device, slot.devicePath.GetData(), slot.deviceType);
}

void CDeviceDiscovery::DetachOneWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list) {
    const DeviceSlot slot = GetSlot(slotIndex);
    if (slot.role == kSlotRoleReport) {
        DetachReportCollection(slotIndex, slot.deviceType);
        return;
    }
    CTavrinUSBDevice* device = FindDeviceBySlot(list, slotIndex);
    if (!device) return;
    const DeviceKindRow* row = FindDeviceKindRow(slot.deviceType);
    if (row && row->listensOnCommandCollection) CloseDeviceListener(device, slot.deviceType);
    CloseAndHide(device);
}

void CDeviceDiscovery::CloseAndHide(CTavrinUSBDevice* device) {
    device->GetCommandChannel().Close();
    device->NoticeChannelState();
    m_window.HideDeviceEntry(m_window.EntryIndexOfDevice(device));
}

void CDeviceDiscovery::ShowAttachedEntry(CTavrinUSBDevice* device, bool show) {
    const int index = m_window.EntryIndexOfDevice(device);
    CDeviceOptionUI* entry = m_window.GetDeviceEntry(index);
    if (!entry) return;
    int first = -1;
    int count = 0;
    const bool anyVisible = m_window.GetConnectedDevices(first, count);
    if (show) m_window.ShowDeviceEntry(index, true, !anyVisible);
    entry->StartLinkPoll();
}

// The receiver's command slot stands for its wired partner: the device remembers the wired identity.
int CDeviceDiscovery::KeySlotOf(int slotIndex) const {
    const DeviceSlot slot = GetSlot(slotIndex);
    return IsReceiverKind(slot.deviceType) && slot.hasPartner ? slot.partnerSlot : slotIndex;
}

CTavrinUSBDevice* CDeviceDiscovery::FindDeviceBySlot(const std::vector<CTavrinUSBDevice*>& list,
                                                     int slotIndex) const {
    const DeviceSlot key = GetSlot(slotIndex);
    for (CTavrinUSBDevice* device : list) {
        if (device->GetDeviceSlot().Equals(key)) return device;
    }
    return nullptr;
}

CTavrinUSBDevice* CDeviceDiscovery::FindDeviceOfWays(int slotIndex) const {
    const DeviceSlot slot = GetSlot(slotIndex);
    const DeviceSlot partner = slot.hasPartner ? GetSlot(slot.partnerSlot) : slot;
    for (CTavrinUSBDevice* device : AllDevices()) {
        const DeviceSlot own = device->GetDeviceSlot();
        if (own.Equals(slot) || own.Equals(partner)) return device;
    }
    return nullptr;
}
