// The mouse's light state. The mouse runs its effects on board; the host only previews them on the page,
// so nothing here is ever sent to the device.
#include "devices/TavrinMouseDevice.h"

namespace {

uint16_t PackDeviceLight(uint8_t mode, uint8_t speed) { return static_cast<uint16_t>(mode | (speed << 8)); }

}  // namespace

MouseDeviceLight CTavrinMouseDevice::GetDeviceLight() const {
    const uint16_t word = m_deviceLight.load();
    return MouseDeviceLight{static_cast<uint8_t>(word & 0xFF), static_cast<uint8_t>(word >> 8)};
}

void CTavrinMouseDevice::SetDeviceLight(uint8_t mode, uint8_t speed) {
    m_deviceLight.store(PackDeviceLight(mode, speed));
}

// A new mode starts its ring and per-key brightness afresh.
int CTavrinMouseDevice::ApplyLightSettings() {
    const LightSettings light = m_profileData.GetLightInfo();
    CTavrinUSBDevice::SetLightSettings(light);
    const uint8_t previousMode = GetDeviceLight().mode;
    SetDeviceLight(light.Mode, light.Speed);
    if (light.Mode != previousMode) {
        ClearKeyBuffer();
        m_engine.State().ring[0] = 1;
    }
    return 1;
}

// The preview's effect steps and its light thread arrive with the page preview.
void CTavrinMouseDevice::StepBreathing() {}
void CTavrinMouseDevice::StepZoneWave() {}
void CTavrinMouseDevice::StepRingChase() {}
void CTavrinMouseDevice::OutputLightFrame() {}
void CTavrinMouseDevice::StartLightThread() { StopLightThread(); }
void CTavrinMouseDevice::StopLightThread() {}
