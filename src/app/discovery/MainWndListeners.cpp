#include "app/discovery/MainWndListeners.h"

#include "app/discovery/DeviceOptionUI.h"
#include "devices/mouse/TavrinMouseDevice.h"

namespace {

// The listeners are operations of each device class, not of the base; a class joins here when it exists.
CTavrinMouseDevice* AsMouse(CTavrinUSBDevice* device) { return dynamic_cast<CTavrinMouseDevice*>(device); }

}  // namespace

// A sync request arms the entry's sync timer; a refresh reads the device's current profile again and
// refreshes its page at once. Requests whose entry has gone are dropped.
DeviceEventHandOff MakeDeviceHandOff(CTavrinUSBDevice* device) {
    CDeviceOptionUI* entry = device ? device->GetOwnerOption() : nullptr;
    if (!entry) return nullptr;
    const DeviceRequestTarget target = entry->GetRequestTarget();
    return [target, device](DeviceEventRequest request) {
        if (request == DeviceEventRequest::Sync) {
            RequestDeviceSync(target, device);
            return;
        }
        CDeviceOptionUI* owner = target.entry;
        if (!owner || target.post.control == 0) return;
        DuiLib::CPaintManagerUI::Post(target.post, [owner] {
            if (CTavrinUSBDevice* shown = owner->GetDevice()) shown->SyncFromDevice();
        });
    };
}

bool IsDeviceListenerOpen(CTavrinUSBDevice* device, int kind) {
    CTavrinMouseDevice* mouse = AsMouse(device);
    return mouse && mouse->IsEventListenerOpen(kind);
}

bool OpenDeviceListener(CTavrinUSBDevice* device, const wchar_t* path, int kind) {
    CTavrinMouseDevice* mouse = AsMouse(device);
    if (!mouse) return false;
    mouse->SetEventHandOff(MakeDeviceHandOff(device));
    return mouse->OpenEventListener(path, kind);
}

bool ReopenDeviceListener(CTavrinUSBDevice* device, const wchar_t* path, int kind) {
    CTavrinMouseDevice* mouse = AsMouse(device);
    if (!mouse) return false;
    mouse->SetEventHandOff(MakeDeviceHandOff(device));
    return mouse->ReopenEventListener(path, kind);
}

void CloseDeviceListener(CTavrinUSBDevice* device, int kind) {
    if (CTavrinMouseDevice* mouse = AsMouse(device)) mouse->CloseEventListener(kind);
}
