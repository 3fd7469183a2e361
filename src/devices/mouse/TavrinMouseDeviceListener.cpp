// What the mouse does with an event code its listeners read.
#include "devices/mouse/TavrinMouseDevice.h"

// The stage a 0x11nn event names is not used: the refresh reads the device's record again.
void CTavrinMouseDevice::OnDeviceEvent(uint16_t code) {
    if (!m_commandChannel.IsOpen()) return;
    if (DeviceEventActionOf(KindMouse, code) != DeviceEventAction::ProfileChanged) return;
    m_deviceProfileNumber = EventProfileNumber(code);
    HandOff(DeviceEventRequest::Refresh);
}
