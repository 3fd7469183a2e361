#pragma once
// The light save chain every lighting command ends in: the record to the device object and its profile's
// "LightInfo", the profile saved, the device's own light effect restarted, then the settings written to the
// device. The profile is saved first, so it keeps the change when the device does not take it.
#include "profile/LightSettings.h"

class CMainWnd;
class CTavrinUSBDevice;

// Everything but the write.
void StoreLightChain(CTavrinUSBDevice& device, const LightSettings& settings);
// The whole chain; a failed write shows "message_text_7" (once within a command). True when written.
bool SaveLightChain(CMainWnd& wnd, CTavrinUSBDevice& device, const LightSettings& settings);
