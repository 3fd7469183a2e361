// The event listeners of a device's consumer collection, one per way of reaching it (cable, receiver):
// each opens the event channel's way of its kind, and is open while that way's object is. A listener
// thread runs only while its way is open, and is stopped before the way is closed or opened again. The
// device kinds share them; a kind without listeners has none open and opens none.
#include <utility>

#include "base/DebugOutput.h"
#include "devices/TavrinUSBDevice.h"

void CTavrinUSBDevice::SetListenerKinds(int wiredKind, const wchar_t* wiredName, int receiverKind,
                                        const wchar_t* receiverName) {
    m_listenerKinds[0] = wiredKind;
    m_listenerKinds[1] = receiverKind;
    m_listeners[0] = std::make_unique<CDeviceEventListener>(wiredName);
    m_listeners[1] = std::make_unique<CDeviceEventListener>(receiverName);
}

int CTavrinUSBDevice::ListenerSlot(int kind) const {
    if (kind == 0) return -1;
    if (kind == m_listenerKinds[0]) return 0;
    if (kind == m_listenerKinds[1]) return 1;
    return -1;
}

int CTavrinUSBDevice::ListenerWay(int kind) const {
    return ListenerSlot(kind) == 1 ? HID_INTERFACE_RECEIVER : HID_INTERFACE_WIRED;
}

bool CTavrinUSBDevice::IsEventListenerOpen(int kind) {
    return ListenerSlot(kind) >= 0 && m_eventChannel.IsWayOpen(ListenerWay(kind));
}

// A failed open, or a thread that did not start, leaves the listener closed: one marked open would never
// read, and the main window would not open it again while the collection stays.
bool CTavrinUSBDevice::OpenEventListener(const wchar_t* path, int kind) {
    if (ListenerSlot(kind) < 0) return false;
    StopEventThread(kind);
    if (!m_eventChannel.OpenWay(path, ListenerWay(kind))) return false;
    if (StartEventThread(kind)) return true;
    m_eventChannel.CloseWay(ListenerWay(kind));
    return false;
}

void CTavrinUSBDevice::CloseEventListener(int kind) {
    if (!IsEventListenerOpen(kind)) return;
    StopEventThread(kind);
    m_eventChannel.CloseWay(ListenerWay(kind));
}

void CTavrinUSBDevice::CloseEventListeners() {
    for (int kind : m_listenerKinds) CloseEventListener(kind);
}

// The open flag is read by the thread only while no open or close can run: both stop the thread first.
bool CTavrinUSBDevice::StartEventThread(int kind) {
    const int slot = ListenerSlot(kind);
    if (slot < 0) return false;
    CHidDevice* object = &m_eventChannel.RawWay(ListenerWay(kind));
    return m_listeners[slot]->Start(
        *object, [this, kind] { return IsEventListenerOpen(kind); },
        [this](uint16_t code) { OnListenerEvent(code); });
}

void CTavrinUSBDevice::StopEventThread(int kind) {
    const int slot = ListenerSlot(kind);
    if (slot >= 0) m_listeners[slot]->Stop();
}

int CTavrinUSBDevice::EventThreadCount(int kind) const {
    const int slot = ListenerSlot(kind);
    return slot >= 0 ? m_listeners[slot]->RunningBodies() : 0;
}

CWorkerThread::Ending CTavrinUSBDevice::LastEventThreadEnding(int kind) const {
    const int slot = ListenerSlot(kind);
    return slot >= 0 ? m_listeners[slot]->LastEnding() : CWorkerThread::Ending::None;
}

void CTavrinUSBDevice::StopDeviceThreads() {
    StopLightThread();
    for (int kind : m_listenerKinds) StopEventThread(kind);
}

// Listener thread.
void CTavrinUSBDevice::OnListenerEvent(uint16_t code) {
    const bool logs = LogsDeviceEvents(m_deviceKind);
    if (logs) DebugOutput(kEventReportLogLine);
    if (DeviceEventActionOf(m_deviceKind, code) == DeviceEventAction::Sync) {
        if (logs) DebugOutput(kSyncRequestLogLine);
        HandOff(DeviceEventRequest::Sync);
    } else if (code > EventSyncRequest) {
        OnDeviceEvent(code);
    }
}
