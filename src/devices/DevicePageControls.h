#pragma once
// The few calls a device object makes on the controls of its page, kept apart so the device code holds
// those controls by pointer only.
#include <windows.h>

#include "ui/UIControl.h"

class CDeviceKeyButtonUI;
class CMpDevicePowerUI;

// The button behind a control, or null when the control is no device key button.
CDeviceKeyButtonUI* AsDeviceKeyButton(DuiLib::CControlUI* control);
bool IsLightButtonVisible(CDeviceKeyButtonUI* button);
// color packs red | blue << 8 | green << 16.
void TintLightButton(CDeviceKeyButtonUI* button, DWORD color, int level, bool shown);
void ShowPanelPowerLayout(CMpDevicePowerUI* panel, bool visible);
