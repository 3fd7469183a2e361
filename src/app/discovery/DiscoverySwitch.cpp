// Moving a device between its cable and its receiver while both are present.
#include "app/discovery/DeviceOptionUI.h"
#include "app/discovery/DeviceDiscovery.h"
#include "app/window/MainWnd.h"
#include "base/DebugOutput.h"
#include "base/DeviceKind.h"

namespace {

// After a switch to the receiver the device may need a moment before its link answers.
constexpr int kLinkChecks = 26;
constexpr DWORD kLinkRetryMs = 10;

// The checks go on only while the receiver answers that its link is down; a receiver that does not answer
// at all would cost its full time-out each time.
void ReadLinkAndPower(CTavrinUSBDevice& device) {
    CHidCommandChannel& channel = device.GetCommandChannel();
    for (int check = 0; check < kLinkChecks; ++check) {
        if (check > 0) DebugOutput(L"获取2.4G模式失败");
        if (channel.AskReceiverLink() != CHidCommandChannel::ReceiverLink::Down) break;
        ::Sleep(kLinkRetryMs);
    }
    DebugOutput(L"获取2");
    device.ReadPowerState();
}

}  // namespace

// On failure the previous way is opened again; when that fails too, the device is detached.
bool CDeviceDiscovery::SwitchWiredWireless(int slotIndex) {
    const DeviceSlot slot = GetSlot(slotIndex);
    if (!slot.hasPartner) return false;
    CTavrinUSBDevice* device = FindDeviceOfWays(slotIndex);
    if (!device) return true;
    const DeviceSlot partner = GetSlot(slot.partnerSlot);
    const DeviceSlot& wiredWay = IsReceiverKind(slot.deviceType) ? partner : slot;
    const DeviceSlot& receiverWay = IsReceiverKind(slot.deviceType) ? slot : partner;
    CHidCommandChannel& channel = device->GetCommandChannel();
    const bool toWired = channel.ReceiverMode() != 0;
    const CHidCommandChannel::SwitchOutcome outcome =
        channel.SwitchWay(toWired ? wiredWay.devicePath : receiverWay.devicePath,
                          toWired ? HID_INTERFACE_WIRED : HID_INTERFACE_RECEIVER);
    if (outcome != CHidCommandChannel::SwitchOutcome::Switched) {
        if (outcome == CHidCommandChannel::SwitchOutcome::Lost) CloseAndHide(device);
        // The way that did not open stays claimed by no device: freed, the next pass offers it again, as
        // a failed arrival is. When it is the slot of the arrival being handled, the scan frees it itself.
        const bool slotIsReceiver = IsReceiverKind(slot.deviceType);
        const int toSlot = (toWired == slotIsReceiver) ? static_cast<int>(slot.partnerSlot) : slotIndex;
        if (toSlot != slotIndex) FreeSlot(toSlot);
        return false;
    }
    CDeviceOptionUI* entry = m_window.GetDeviceEntry(m_window.EntryIndexOfDevice(device));
    if (toWired) {
        if (entry) entry->StartLinkPoll();
        if (device->HasPowerReport())
            device->RunPeriodicPass(kPowerPollPeriod, [device] { device->ReadPowerState(); });
    } else {
        ReadLinkAfterSwitch(device);
        if (entry) entry->StartWirelessCheck(kWirelessCheckAfterSwitch);
    }
    return true;
}

// The link checks after a switch to the receiver are the first pass of the wireless check: one that
// nothing answers starts its back-off.
void CDeviceDiscovery::ReadLinkAfterSwitch(CTavrinUSBDevice* device) {
    if (!device->HasPowerReport()) return;
    device->RunPeriodicPass(kWirelessCheckPeriod, [device] { ReadLinkAndPower(*device); });
}
