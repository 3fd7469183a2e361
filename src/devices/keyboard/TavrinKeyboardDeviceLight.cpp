// Placeholder bodies; the keyboard's light effects land with its light engine.
#include "devices/keyboard/TavrinKeyboardDevice.h"

int CTavrinKeyboardDevice::ApplyLightSettings() { return 0; }
void CTavrinKeyboardDevice::StepBreathing() {}
void CTavrinKeyboardDevice::ShowStaticColor() {}
void CTavrinKeyboardDevice::OutputLightFrame() {}
