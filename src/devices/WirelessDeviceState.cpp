/*
 * Reads a power report over the command channel, marks in it how the device was reached, and hands
 * it to the power panel and then to the owner window.
 */
#include "devices/WirelessDeviceState.h"

#include "devices/TavrinUSBDevice.h"
#include "panels/MpDevicePowerUI.h"
#include "panels/PowerReport.h"

namespace {

constexpr int kPowerWirelessByte = 3;
constexpr int kPowerOwnerValueByte = 4;
static_assert(sizeof(PowerReport) == kPowerReportLength, "the power report is read whole");

}  // namespace

bool IsReceiverLinked(CHidCommandChannel& channel) {
    // The order matters: the link is checked just on an open channel in receiver mode.
    return channel.IsOpen() && channel.ReceiverMode() && channel.CheckReceiverLink();
}

LRESULT ReadWirelessPowerReport(CTavrinUSBDevice& device) {
    CHidCommandChannel& channel = device.GetCommandChannel();
    if (!channel.IsOpen()) return 0;
    if (channel.ReceiverMode() && !channel.CheckReceiverLink()) return 0;
    uint8_t report[kPowerReportLength] = {};
    if (channel.ReadPowerState(report, kPowerReportLength, 0) != HID_OK) return 0;
    report[kPowerWirelessByte] = channel.ReceiverMode() ? 1 : 0;
    if (CMpDevicePowerUI* panel = device.GetPowerPanel()) {
        panel->ShowPowerReport(report, static_cast<int>(kPowerReportLength));
    }
    HWND owner = device.GetOwnerWindow();
    if (!owner) return 0;
    // SendMessageW returns after the owner's window procedure has handled the message, so the
    // calling thread waits for it.
    return ::SendMessageW(owner, WM_DEVICE_INFO_MSG, report[kPowerOwnerValueByte], 0);
}
