// What the keyboard's event reports ask for: a sync request, or a profile chosen on the keyboard itself.
// The listener threads are the device base's; they call here and touch no control.
#include "devices/keyboard/TavrinKeyboardDevice.h"

// Listener thread.
void CTavrinKeyboardDevice::OnListenerEvent(uint16_t code) {
    if (DeviceEventActionOf(KindKeyboard, code) == DeviceEventAction::Sync) {
        HandOff(DeviceEventRequest::Sync);
    } else if (code > EventSyncRequest) {
        OnDeviceEvent(code);
    }
}

// Listener thread: only the profile number is stored here; the UI thread reads and shows the rest.
void CTavrinKeyboardDevice::OnDeviceEvent(uint16_t code) {
    if (!m_commandChannel.IsOpen()) return;
    if (DeviceEventActionOf(KindKeyboard, code) != DeviceEventAction::ProfileChanged) return;
    m_deviceProfileNumber = EventProfileNumber(code);
    HandOff(DeviceEventRequest::Refresh);
}
