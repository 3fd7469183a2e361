/*
 * SaveLightChain runs StoreLightChain first, so the device object already has the new record when
 * WriteSettingsAndReport runs, and returns that call's result.
 */
#include "app/commands/LightSaveChain.h"

#include "app/window/MainWnd.h"
#include "devices/TavrinUSBDevice.h"

void StoreLightChain(CTavrinUSBDevice& device, const LightSettings& settings) {
    device.SetLightSettings(settings);
    device.SaveProfile();
    device.ApplyLightSettings();
}

bool SaveLightChain(CMainWnd& wnd, CTavrinUSBDevice& device, const LightSettings& settings) {
    StoreLightChain(device, settings);
    return wnd.WriteSettingsAndReport(&device);
}
