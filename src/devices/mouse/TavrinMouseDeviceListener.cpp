// The event listeners of the mouse's consumer collection, one per way of reaching it: each opens the event
// channel's way of its kind, and is open while that way's object is. A listener thread runs only while its
// way is open, and is stopped before the way is closed or opened again.
#include <utility>

#include "devices/mouse/TavrinMouseDevice.h"

namespace {

bool IsListenerKind(int kind) { return kind == kMouseListenerWired || kind == kMouseListenerReceiver; }

int WayOf(int kind) { return kind == kMouseListenerReceiver ? HID_INTERFACE_RECEIVER : HID_INTERFACE_WIRED; }

}  // namespace

int CTavrinMouseDevice::ListenerSlot(int kind) const { return kind == kMouseListenerReceiver ? 1 : 0; }

CHidDevice* CTavrinMouseDevice::ListenerObject(int kind) {
    return IsListenerKind(kind) ? &m_eventChannel.RawWay(WayOf(kind)) : nullptr;
}

bool CTavrinMouseDevice::IsEventListenerOpen(int kind) {
    return IsListenerKind(kind) && m_eventChannel.IsWayOpen(WayOf(kind));
}

// A failed open, or a thread that did not start, leaves the listener closed: one marked open would never
// read, and the main window would not open it again while the collection stays.
bool CTavrinMouseDevice::OpenEventListener(const wchar_t* path, int kind) {
    if (!IsListenerKind(kind)) return false;
    StopEventThread(kind);
    if (!m_eventChannel.OpenWay(path, WayOf(kind))) return false;
    if (StartEventThread(kind)) return true;
    m_eventChannel.CloseWay(WayOf(kind));
    return false;
}

void CTavrinMouseDevice::CloseEventListener(int kind) {
    if (!IsEventListenerOpen(kind)) return;
    StopEventThread(kind);
    m_eventChannel.CloseWay(WayOf(kind));
}

// The open flag is read by the thread only while no open or close can run: both stop the thread first.
bool CTavrinMouseDevice::StartEventThread(int kind) {
    CHidDevice* object = ListenerObject(kind);
    if (!object) return false;
    return m_listeners[ListenerSlot(kind)].Start(
        *object, [this, kind] { return IsEventListenerOpen(kind); },
        [this](uint16_t code) { OnListenerEvent(code); });
}

void CTavrinMouseDevice::StopEventThread(int kind) {
    if (IsListenerKind(kind)) m_listeners[ListenerSlot(kind)].Stop();
}

int CTavrinMouseDevice::EventThreadCount(int kind) const {
    return IsListenerKind(kind) ? m_listeners[ListenerSlot(kind)].RunningBodies() : 0;
}

CWorkerThread::Ending CTavrinMouseDevice::LastEventThreadEnding(int kind) const {
    return IsListenerKind(kind) ? m_listeners[ListenerSlot(kind)].LastEnding() : CWorkerThread::Ending::None;
}

void CTavrinMouseDevice::StopDeviceThreads() {
    StopLightThread();
    StopEventThread(kMouseListenerWired);
    StopEventThread(kMouseListenerReceiver);
}

// Listener thread.
void CTavrinMouseDevice::OnListenerEvent(uint16_t code) {
    if (DeviceEventActionOf(KindMouse, code) == DeviceEventAction::Sync) {
        HandOff(DeviceEventRequest::Sync);
    } else if (code > EventSyncRequest) {
        OnDeviceEvent(code);
    }
}

// The stage a 0x11nn event names is not used: the refresh reads the device's record again.
void CTavrinMouseDevice::OnDeviceEvent(uint16_t code) {
    if (!m_commandChannel.IsOpen()) return;
    if (DeviceEventActionOf(KindMouse, code) != DeviceEventAction::ProfileChanged) return;
    m_deviceProfileNumber = EventProfileNumber(code);
    HandOff(DeviceEventRequest::Refresh);
}
