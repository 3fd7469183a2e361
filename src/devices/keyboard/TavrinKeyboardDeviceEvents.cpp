// What a profile chosen on the keyboard itself asks for. The listener threads are the device base's: they
// hand a sync request on themselves, call here with the codes past it, and touch no control.
#include "devices/keyboard/TavrinKeyboardDevice.h"

// Listener thread: only the profile number is stored here; the UI thread reads and shows the rest.
void CTavrinKeyboardDevice::OnDeviceEvent(uint16_t code) {
    if (!m_commandChannel.IsOpen()) return;
    if (DeviceEventActionOf(KindKeyboard, code) != DeviceEventAction::ProfileChanged) return;
    m_deviceProfileNumber = EventProfileNumber(code);
    HandOff(DeviceEventRequest::Refresh);
}
