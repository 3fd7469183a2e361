// The current device's own panels, reached through the device base so the window never names a kind.
#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"

CKeySetControlUI* CMainWnd::CurrentKeyPanel() {
    CTavrinUSBDevice* device = GetCurrentDevice();
    return device != nullptr ? device->GetKeyPanel() : nullptr;
}

CMacroControlUI* CMainWnd::CurrentMacroPanel() {
    CTavrinUSBDevice* device = GetCurrentDevice();
    return device != nullptr ? device->GetMacroPanel() : nullptr;
}
