// The event listeners of the mouse's consumer collection, one per way of reaching it. They use only the
// event channel's two HID objects: the wired one, flagged by the channel's open flag under its I/O lock,
// and the receiver's, flagged by its receiver-mode field under its command lock. A listener thread runs
// only while its object is open, and is stopped before its object is closed or opened again.
#include <utility>

#include "devices/mouse/TavrinMouseDevice.h"

namespace {

bool IsListenerKind(int kind) { return kind == kMouseListenerWired || kind == kMouseListenerReceiver; }

}  // namespace

int CTavrinMouseDevice::ListenerSlot(int kind) const { return kind == kMouseListenerReceiver ? 1 : 0; }

CHidDevice* CTavrinMouseDevice::ListenerObject(int kind) {
    if (kind == kMouseListenerWired) return &m_eventChannel.wiredDevice;
    if (kind == kMouseListenerReceiver) return &m_eventChannel.receiverDevice;
    return nullptr;
}

bool CTavrinMouseDevice::IsEventListenerOpen(int kind) {
    if (kind == kMouseListenerWired) return m_eventChannel.isOpen.load() != 0;
    if (kind == kMouseListenerReceiver) return m_eventChannel.receiverMode != 0;
    return false;
}

// A failed open leaves the listener closed and starts no thread.
bool CTavrinMouseDevice::OpenEventListener(const wchar_t* path, int kind) {
    if (!IsListenerKind(kind)) return false;
    StopEventThread(kind);
    bool opened = false;
    if (kind == kMouseListenerWired) {
        CSingleLock hold(&m_eventChannel.ioLock, true);
        m_eventChannel.wiredDevice.Close();
        opened = path && m_eventChannel.wiredDevice.Open(path, 1, 1, 1, 0);
        m_eventChannel.isOpen = opened ? 1 : 0;
    } else {
        CSingleLock hold(&m_eventChannel.commandLock, true);
        m_eventChannel.receiverDevice.Close();
        opened = path && m_eventChannel.receiverDevice.Open(path, 1, 1, 1, 0);
        m_eventChannel.receiverMode = opened ? 1 : 0;
    }
    if (opened) StartEventThread(kind);
    return opened;
}

void CTavrinMouseDevice::CloseEventListener(int kind) {
    if (!IsEventListenerOpen(kind)) return;
    StopEventThread(kind);
    if (kind == kMouseListenerWired) {
        CSingleLock hold(&m_eventChannel.ioLock, true);
        m_eventChannel.isOpen = 0;
        m_eventChannel.wiredDevice.Close();
    } else {
        CSingleLock hold(&m_eventChannel.commandLock, true);
        m_eventChannel.receiverMode = 0;
        m_eventChannel.receiverDevice.Close();
    }
}

// The open flag is read by the thread only while no open or close can run: both stop the thread first.
void CTavrinMouseDevice::StartEventThread(int kind) {
    CHidDevice* object = ListenerObject(kind);
    if (!object) return;
    m_listeners[ListenerSlot(kind)].Start(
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
