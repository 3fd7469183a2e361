#pragma once
// The event codes every device kind sends as the first usage of an input report of its consumer
// collection, how one report becomes a code, and what each code asks of the UI thread for each kind.
// The listener threads of every device class decode and judge codes here and nowhere else.
#include <cstdint>
#include <functional>

#include "hid/HidDevice.h"

enum DeviceEventCode : uint16_t {
    EventNone = 0x0000,
    EventSyncRequest = 0x0401,
    EventCode0404 = 0x0404,
    EventProfileChanged = 0x1000,     // low nibble: the new profile number
    EventProfileDpiChanged = 0x1100,  // low nibble: the profile number, next nibble: the active DPI stage
};

// What a code means for one device kind.
enum class DeviceEventAction {
    None,
    Sync,           // the device asks to be read again
    ProfileChanged  // the on-board profile changed: store its number and show the device afresh
};

// What a listener thread hands to the UI thread. Listener threads touch no control; the owner of the
// device decides how a request travels.
enum class DeviceEventRequest {
    Sync,     // after the kind's sync delay
    Refresh,  // at once: read the current profile again and refresh the page
};
using DeviceEventHandOff = std::function<void(DeviceEventRequest)>;

// The first usage of the first input control of the report in the device's input buffer (bytesRead bytes),
// unpacked by the HID parser. 0 when the report has no usage, is not the first control's report, or the
// buffers do not hold it.
uint16_t DecodeDeviceEventCode(CHidDevice& device, DWORD bytesRead);

// Reads one whole input report with no time-out and decodes it. False when the read failed (a closed or
// removed device, a cancelled read).
bool ReadDeviceEventCode(CHidDevice& device, uint16_t& code);

DeviceEventAction DeviceEventActionOf(int deviceKind, uint16_t code);

// The debug lines of a listener: one for every report it reads, one more for a sync request. The keyboard,
// the mouse pad and the headset log them; the mouse's listeners do not.
constexpr wchar_t kEventReportLogLine[] = L"接收到自动添加设备的同步信息要求  TEST";
constexpr wchar_t kSyncRequestLogLine[] = L"接收到自动添加设备的同步信息要求";
bool LogsDeviceEvents(int deviceKind);

// The profile number a profile event carries.
inline uint8_t EventProfileNumber(uint16_t code) { return static_cast<uint8_t>(code & 0x0F); }

// Ends a read that waits with no time-out on the device's handle, leaving the handle open.
void CancelDeviceRead(CHidDevice& device);
