#pragma once
// The event listeners of a device object, whatever its class, reached through the device base: the report
// collections of the discovery's slots open and close them here, with the hand-off to the UI thread. Kinds are the slot kinds (1, 2 by cable; 6, 9 through the receiver;
// 3 and 7 the pad's and the headset's single listener). A class without listeners has none open and opens
// none.
#include "devices/DeviceEventCode.h"

class CTavrinUSBDevice;

// How a device's listener threads reach the UI thread: through its list entry, taken here on the UI
// thread. Null when the device has no entry.
DeviceEventHandOff MakeDeviceHandOff(CTavrinUSBDevice* device);

bool IsDeviceListenerOpen(CTavrinUSBDevice* device, int kind);
bool OpenDeviceListener(CTavrinUSBDevice* device, const wchar_t* path, int kind);
bool ReopenDeviceListener(CTavrinUSBDevice* device, const wchar_t* path, int kind);
void CloseDeviceListener(CTavrinUSBDevice* device, int kind);
