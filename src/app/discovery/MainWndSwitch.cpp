// Moving a device between its cable and its receiver while both are present.
#include "app/discovery/DeviceOptionUI.h"
#include "app/window/MainWnd.h"
#include "base/DebugOutput.h"
#include "base/DeviceKind.h"

namespace {

// After a switch to the receiver the device may need a moment before its link answers.
constexpr int kLinkChecks = 26;
constexpr DWORD kLinkRetryMs = 10;

}  // namespace

// On failure the previous way is opened again; when that fails too, the device is detached.
bool CMainWnd::SwitchWiredWireless(int slotIndex) {
    const DeviceSlot slot = GetSlot(slotIndex);
    if (!slot.hasPartner) return false;
    CTavrinUSBDevice* device = FindDeviceOfWays(slotIndex);
    if (!device) return true;
    const DeviceSlot partner = GetSlot(slot.partnerSlot);
    const DeviceSlot& wiredWay = IsReceiverKind(slot.deviceType) ? partner : slot;
    const DeviceSlot& receiverWay = IsReceiverKind(slot.deviceType) ? slot : partner;
    CHidCommandChannel& channel = device->GetCommandChannel();
    const bool toWired = channel.receiverMode != 0;
    bool switched = false;
    bool restored = false;
    {
        CSingleLock io(&channel.ioLock, true);
        channel.isOpen = 0;
        CHidDevice& to = toWired ? channel.wiredDevice : channel.receiverDevice;
        CHidDevice& from = toWired ? channel.receiverDevice : channel.wiredDevice;
        to.Close();
        switched = to.Open(toWired ? wiredWay.devicePath : receiverWay.devicePath, 1, 1, 1, 0);
        restored = !switched && from.Reopen();
        if (switched) channel.SetInterfaceType(toWired ? HID_INTERFACE_WIRED : HID_INTERFACE_RECEIVER);
        if (switched || restored) channel.isOpen = 1;
    }
    if (!switched) {
        if (!restored) CloseAndHide(device);
        // The way that did not open stays claimed by no device: freed, the next pass offers it again, as
        // a failed arrival is. When it is the slot of the arrival being handled, the scan frees it itself.
        const bool slotIsReceiver = IsReceiverKind(slot.deviceType);
        const int toSlot = (toWired == slotIsReceiver) ? static_cast<int>(slot.partnerSlot) : slotIndex;
        if (toSlot != slotIndex) FreeSlot(toSlot);
        return false;
    }
    CDeviceOptionUI* entry = GetDeviceEntry(EntryIndexOfDevice(device));
    if (toWired) {
        if (entry) entry->StartLinkPoll();
        if (device->HasPowerReport()) device->ReadPowerState();
    } else {
        ReadLinkAfterSwitch(device);
        if (entry) entry->StartWirelessCheck(kWirelessCheckAfterSwitch);
    }
    return true;
}

// The checks go on only while the receiver answers that its link is down; a receiver that does not answer
// at all would cost its full time-out each time.
void CMainWnd::ReadLinkAfterSwitch(CTavrinUSBDevice* device) {
    if (!device->HasPowerReport()) return;
    CHidCommandChannel& channel = device->GetCommandChannel();
    for (int check = 0; check < kLinkChecks; ++check) {
        if (check > 0) DebugOutput(L"获取2.4G模式失败");
        if (channel.AskReceiverLink() != CHidCommandChannel::ReceiverLink::Down) break;
        ::Sleep(kLinkRetryMs);
    }
    DebugOutput(L"获取2");
    device->ReadPowerState();
}
