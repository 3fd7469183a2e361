#include "app/MainWndListeners.h"

#include "devices/TavrinMouseDevice.h"

namespace {

// The listeners are operations of each device class, not of the base; a class joins here when it exists.
CTavrinMouseDevice* AsMouse(CTavrinUSBDevice* device) { return dynamic_cast<CTavrinMouseDevice*>(device); }

}  // namespace

bool IsDeviceListenerOpen(CTavrinUSBDevice* device, int kind) {
    CTavrinMouseDevice* mouse = AsMouse(device);
    return mouse && mouse->IsEventListenerOpen(kind);
}

bool OpenDeviceListener(CTavrinUSBDevice* device, const wchar_t* path, int kind) {
    CTavrinMouseDevice* mouse = AsMouse(device);
    return mouse && mouse->OpenEventListener(path, kind);
}

bool ReopenDeviceListener(CTavrinUSBDevice* device, const wchar_t* path, int kind) {
    CTavrinMouseDevice* mouse = AsMouse(device);
    return mouse && mouse->ReopenEventListener(path, kind);
}

void CloseDeviceListener(CTavrinUSBDevice* device, int kind) {
    if (CTavrinMouseDevice* mouse = AsMouse(device)) mouse->CloseEventListener(kind);
}
