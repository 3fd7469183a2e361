// The event listeners of the mouse's consumer collection, one per way of reaching it. They use only the
// event channel's two HID objects: the wired one, flagged by the channel's open flag under its I/O lock,
// and the receiver's, flagged by its receiver-mode field under its command lock.
#include "devices/TavrinMouseDevice.h"

namespace {

bool IsListenerKind(int kind) { return kind == kMouseListenerWired || kind == kMouseListenerReceiver; }

}  // namespace

bool CTavrinMouseDevice::IsEventListenerOpen(int kind) {
    if (kind == kMouseListenerWired) return m_eventChannel.isOpen.load() != 0;
    if (kind == kMouseListenerReceiver) return m_eventChannel.receiverMode != 0;
    return false;
}

bool CTavrinMouseDevice::OpenEventListener(const wchar_t* path, int kind) {
    if (!IsListenerKind(kind)) return false;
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
    // The flag follows the object, so a failed reopen never reads as open. The listener waits for its
    // object to open when this open failed.
    StartEventThread(kind);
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

bool CTavrinMouseDevice::ReopenEventListener(const wchar_t* path, int kind) {
    CloseEventListener(kind);
    return OpenEventListener(path, kind);
}

// The listener threads that read the consumer reports come with the device events.
void CTavrinMouseDevice::StartEventThread(int) {}
void CTavrinMouseDevice::StopEventThread(int) {}
