// Arrival and removal of a claimed collection, on the UI thread inside the scan's message: the command
// collection opens on its device's command channel (by cable or through the receiver), the report
// collection on its device's event listener.
#include "app/discovery/DeviceOptionUI.h"
#include "app/window/MainWnd.h"
#include "base/DebugOutput.h"
#include "base/DeviceKind.h"

namespace {

constexpr int kWiredInterface = HID_INTERFACE_WIRED;
constexpr int kReceiverInterface = HID_INTERFACE_RECEIVER;

}  // namespace

bool CMainWnd::OnDeviceArrived(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= GetSlotCount()) return false;
    bool taken = true;
    switch (GetSlot(slotIndex).deviceType) {
        case KindKeyboard:
        case KindKeyboardReceiver:
            DebugOutput(L"添加一个键盘设备");
            taken = AttachKeyboard(slotIndex);
            break;
        case KindMouse:
        case KindMouseReceiver:
            DebugOutput(L"添加一个鼠标设备");
            taken = AttachMouse(slotIndex);
            break;
        case KindMousePad:
            DebugOutput(L"添加一个鼠标垫设备");
            taken = AttachMousePad(slotIndex);
            break;
        case KindUsbHeadset:
            taken = AttachHeadset(slotIndex);
            break;
        default:
            break;
    }
    // A collection that failed is offered again every pass; raising the window each time would not help.
    if (taken) BringToFront();
    return taken;
}

void CMainWnd::OnDeviceRemoved(int slotIndex) {
    if (slotIndex < 0 || slotIndex >= GetSlotCount()) return;
    switch (GetSlot(slotIndex).deviceType) {
        case KindKeyboard:
        case KindKeyboardReceiver:
            DebugOutput(L"删除一个键盘设备");
            DetachKeyboard(slotIndex);
            break;
        case KindMouse:
        case KindMouseReceiver:
            DebugOutput(L"删除一个鼠标设备");
            DetachMouse(slotIndex);
            break;
        case KindMousePad:
            DebugOutput(L"删除一个鼠标垫设备");
            DetachMousePad(slotIndex);
            break;
        case KindUsbHeadset:
            DetachHeadset(slotIndex);
            break;
        default:
            break;
    }
}

bool CMainWnd::AttachMouse(int slotIndex) { return AttachTwoWayDevice(slotIndex, m_mice); }
bool CMainWnd::AttachKeyboard(int slotIndex) { return AttachTwoWayDevice(slotIndex, m_keyboards); }
bool CMainWnd::AttachMousePad(int slotIndex) { return AttachOneWayDevice(slotIndex, m_mousePads); }
bool CMainWnd::AttachHeadset(int slotIndex) { return AttachOneWayDevice(slotIndex, m_headsets); }

void CMainWnd::DetachMouse(int slotIndex) {
    if (GetSlot(slotIndex).role != kSlotRoleReport) DebugOutput(L"鼠标设备丢失");
    DetachTwoWayDevice(slotIndex, m_mice);
}

void CMainWnd::DetachKeyboard(int slotIndex) {
    if (GetSlot(slotIndex).role != kSlotRoleReport) DebugOutput(L"键盘设备丢失");
    DetachTwoWayDevice(slotIndex, m_keyboards);
}

void CMainWnd::DetachMousePad(int slotIndex) { DetachOneWayDevice(slotIndex, m_mousePads); }
void CMainWnd::DetachHeadset(int slotIndex) { DetachOneWayDevice(slotIndex, m_headsets); }

// While the device's other way is in use, the new way only takes over from a receiver: the cable wins.
// A device whose channel is closed (its other way failed to open) is attached here as if alone.
bool CMainWnd::AttachTwoWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list) {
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
    // Through the receiver the entry waits for the link poll to find the device.
    ShowAttachedEntry(device, !receiver);
    return true;
}

// With the device's other way still present, losing the way in use moves the device there.
void CMainWnd::DetachTwoWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list) {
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
bool CMainWnd::AttachOneWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list) {
    const DeviceSlot slot = GetSlot(slotIndex);
    if (slot.role == kSlotRoleReport) return AttachReportCollection(slotIndex, slot.deviceType);
    CTavrinUSBDevice* device = FindDeviceBySlot(list, slotIndex);
    if (!device) return true;
    CHidCommandChannel& channel = device->GetCommandChannel();
    if (!channel.IsOpen()) {
        if (!channel.OpenWay(slot.devicePath, HID_INTERFACE_UNSET)) return false;
        device->SetDeviceSlot(slot);
    }
    ShowAttachedEntry(device, true);
    return true;
}

void CMainWnd::DetachOneWayDevice(int slotIndex, std::vector<CTavrinUSBDevice*>& list) {
    const DeviceSlot slot = GetSlot(slotIndex);
    if (slot.role == kSlotRoleReport) {
        DetachReportCollection(slotIndex, slot.deviceType);
        return;
    }
    if (CTavrinUSBDevice* device = FindDeviceBySlot(list, slotIndex)) CloseAndHide(device);
}

void CMainWnd::CloseAndHide(CTavrinUSBDevice* device) {
    device->GetCommandChannel().Close();
    HideDeviceEntry(EntryIndexOfDevice(device));
}

void CMainWnd::ShowAttachedEntry(CTavrinUSBDevice* device, bool show) {
    const int index = EntryIndexOfDevice(device);
    CDeviceOptionUI* entry = GetDeviceEntry(index);
    if (!entry) return;
    int first = -1;
    int count = 0;
    const bool anyVisible = GetConnectedDevices(first, count);
    if (show) ShowDeviceEntry(index, true, !anyVisible);
    entry->StartLinkPoll();
}

// The receiver's command slot stands for its wired partner: the device remembers the wired identity.
int CMainWnd::KeySlotOf(int slotIndex) const {
    const DeviceSlot slot = GetSlot(slotIndex);
    return IsReceiverKind(slot.deviceType) && slot.hasPartner ? slot.partnerSlot : slotIndex;
}

CTavrinUSBDevice* CMainWnd::FindDeviceBySlot(const std::vector<CTavrinUSBDevice*>& list,
                                             int slotIndex) const {
    const DeviceSlot key = GetSlot(slotIndex);
    for (CTavrinUSBDevice* device : list) {
        if (device->GetDeviceSlot().Equals(key)) return device;
    }
    return nullptr;
}

CTavrinUSBDevice* CMainWnd::FindDeviceOfWays(int slotIndex) const {
    const DeviceSlot slot = GetSlot(slotIndex);
    const DeviceSlot partner = slot.hasPartner ? GetSlot(slot.partnerSlot) : slot;
    for (const std::vector<CTavrinUSBDevice*>* list : {&m_keyboards, &m_mice, &m_mousePads, &m_headsets}) {
        for (CTavrinUSBDevice* device : *list) {
            const DeviceSlot own = device->GetDeviceSlot();
            if (own.Equals(slot) || own.Equals(partner)) return device;
        }
    }
    return nullptr;
}

std::vector<CTavrinUSBDevice*>* CMainWnd::DeviceListOfKind(int kind) {
    switch (kind) {
        case KindKeyboard:
        case KindKeyboardReceiver:
            return &m_keyboards;
        case KindMouse:
        case KindMouseReceiver:
            return &m_mice;
        case KindMousePad:
            return &m_mousePads;
        case KindUsbHeadset:
            return &m_headsets;
        default:
            return nullptr;
    }
}
