/*
 * Forwards listener calls to the device object and builds the hand-off its listeners use to reach
 * the UI thread. Opening and reopening both install a new hand-off first, so the listener has it
 * before its first event.
 */
#include "app/discovery/DiscoveryListeners.h"

#include "app/discovery/DeviceOptionUI.h"
#include "devices/TavrinUSBDevice.h"

// A sync request arms the entry's sync timer; a refresh reads the device's current profile again and
// refreshes its page at once. Requests whose entry has gone are dropped.
DeviceEventHandOff MakeDeviceHandOff(CTavrinUSBDevice* device) {
    CDeviceOptionUI* entry = device ? device->GetOwnerOption() : nullptr;
    if (!entry) return nullptr;
    // Taken now and captured by value, so the hand-off need not ask the device for its entry when
    // a request comes.
    const DeviceRequestTarget target = entry->GetRequestTarget();
    return [target, device](DeviceEventRequest request) {
        if (request == DeviceEventRequest::Sync) {
            RequestDeviceSync(target, device);
            return;
        }
        CDeviceOptionUI* owner = target.entry;
        if (!owner || target.post.control == 0) return;
        DuiLib::CPaintManagerUI::Post(target.post, [owner] {
            // The entry's device is looked up when the posted call runs, so the refresh goes to
            // the one shown by then, or nowhere if there is none.
            if (CTavrinUSBDevice* shown = owner->GetDevice()) shown->SyncFromDevice();
        });
    };
}

bool IsDeviceListenerOpen(CTavrinUSBDevice* device, int kind) {
    return device && device->IsEventListenerOpen(kind);
}

bool OpenDeviceListener(CTavrinUSBDevice* device, const wchar_t* path, int kind) {
    if (!device) return false;
    device->SetEventHandOff(MakeDeviceHandOff(device));
    return device->OpenEventListener(path, kind);
}

bool ReopenDeviceListener(CTavrinUSBDevice* device, const wchar_t* path, int kind) {
    if (!device) return false;
    device->SetEventHandOff(MakeDeviceHandOff(device));
    return device->ReopenEventListener(path, kind);
}

void CloseDeviceListener(CTavrinUSBDevice* device, int kind) {
    if (device) device->CloseEventListener(kind);
}
