/*
 * Turns a device's input report into an event code, and the code into an action that depends on
 * the device kind. ReadDeviceEventCode waits on the handle, fills the report buffer inside the
 * device object and passes the byte count to DecodeDeviceEventCode, which unpacks into the item
 * array of the same object. Both buffers are shared state, so only one thread at a time may read a
 * given device. CancelDeviceRead is meant for another thread, since the reading one is blocked.
 */
#include "devices/DeviceEventCode.h"

#include <windows.h>

#include <algorithm>

#include "base/DeviceKind.h"
#include "hid/HidBackend.h"

namespace {

// The low byte carries data and is masked off: 0x1123, profile 3 with DPI stage 2, becomes 0x1100
// and passes.
bool IsProfileEvent(uint16_t code) {
    const uint16_t high = code & 0xFF00;
    return high == EventProfileChanged || high == EventProfileDpiChanged;
}

// Keyboards and mice keep on-board profiles; the pad and the headset only ask to be read again.
bool HasOnBoardProfiles(int deviceKind) {
    const int wired = WiredKindOf(deviceKind);
    return wired == KindKeyboard || wired == KindMouse;
}

}  // namespace

uint16_t DecodeDeviceEventCode(CHidDevice& device, DWORD bytesRead) {
    if (bytesRead == 0 || bytesRead > device.inputReport.size()) return EventNone;
    // The declared item count is capped by the array's real size, so the parser is never told of
    // more items than there are.
    const ULONG itemCount =
        std::min<ULONG>(device.inputItemCount, static_cast<ULONG>(device.inputItems.size()));
    if (itemCount == 0) return EventNone;
    const BYTE* report = device.inputReport.data();
    UnpackHidReport(device.inputItems.data(), itemCount, report, bytesRead, HidP_Input, device.preparsedData);
    const HidDataItem& first = device.inputItems[0];
    // An item of another report keeps the usages of an earlier one.
    if (!first.isButtonData || static_cast<BYTE>(first.reportId & 0xFF) != report[0] || first.usages.empty())
        return EventNone;
    return static_cast<uint16_t>(first.usages[0]);
}

bool ReadDeviceEventCode(CHidDevice& device, uint16_t& code) {
    code = EventNone;
    DWORD read = 0;
    const DWORD length =
        std::min<DWORD>(device.caps.InputReportByteLength, static_cast<DWORD>(device.inputReport.size()));
    if (length == 0 || !device.ReadReport(device.inputReport.data(), length, &read, INFINITE)) return false;
    // True says only that a report arrived; its code can still be EventNone.
    code = DecodeDeviceEventCode(device, read);
    return true;
}

DeviceEventAction DeviceEventActionOf(int deviceKind, uint16_t code) {
    // A sync request counts for every kind, so it is tested before the kind is looked at.
    if (code == EventSyncRequest) return DeviceEventAction::Sync;
    if (IsProfileEvent(code) && HasOnBoardProfiles(deviceKind)) return DeviceEventAction::ProfileChanged;
    return DeviceEventAction::None;
}

bool LogsDeviceEvents(int deviceKind) { return WiredKindOf(deviceKind) != KindMouse; }

void CancelDeviceRead(CHidDevice& device) {
    // The null second argument asks for all pending requests on the handle, whichever thread
    // issued them.
    if (device.handle != nullptr) GetHidBackend().CancelIoEx(device.handle, nullptr);
}
