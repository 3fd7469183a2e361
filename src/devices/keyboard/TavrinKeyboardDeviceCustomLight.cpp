// Placeholder bodies; the custom per-key colours land with the keyboard page.
#include "devices/keyboard/TavrinKeyboardDevice.h"

void CTavrinKeyboardDevice::SetCustomLightGroup(int) {}
void CTavrinKeyboardDevice::LoadCustomLightGroup() {}
void CTavrinKeyboardDevice::StepCustomLight() {}
void CTavrinKeyboardDevice::FillCustomLight(bool) {}
void CTavrinKeyboardDevice::SetCustomKeyColor(int) {}
int CTavrinKeyboardDevice::WriteCustomColors() { return 0; }
