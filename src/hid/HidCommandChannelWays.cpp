// Opening and closing a channel's ways. The open flag, the way in use and the chunk size change together
// under ioLock with the HID object, so a transaction never sees a flag of one way with the object of the
// other.
#include "hid/HidCommandChannel.h"

namespace {

bool IsHandle(HANDLE handle) { return handle != nullptr && handle != INVALID_HANDLE_VALUE; }

}  // namespace

CHidDevice& CHidCommandChannel::WayObject(int way) {
    return way == HID_INTERFACE_RECEIVER ? receiverDevice : wiredDevice;
}

const CHidDevice& CHidCommandChannel::WayObject(int way) const {
    return way == HID_INTERFACE_RECEIVER ? receiverDevice : wiredDevice;
}

bool CHidCommandChannel::OpenWay(const wchar_t* path, int way) {
    CSingleLock io(&ioLock, true);
    CHidDevice& object = WayObject(way);
    object.Close();
    const bool usedThisWay = (receiverMode != 0) == (way == HID_INTERFACE_RECEIVER);
    if (!path || !object.Open(path, 1, 1, 1, 0)) {
        if (usedThisWay) isOpen = 0;
        return false;
    }
    if (way != HID_INTERFACE_UNSET) SetInterfaceType(way);
    isOpen = 1;
    SignalOpened();
    return true;
}

CHidCommandChannel::SwitchOutcome CHidCommandChannel::SwitchWay(const wchar_t* path, int way) {
    CSingleLock io(&ioLock, true);
    isOpen = 0;
    CHidDevice& to = WayObject(way);
    CHidDevice& from =
        WayObject(way == HID_INTERFACE_RECEIVER ? HID_INTERFACE_WIRED : HID_INTERFACE_RECEIVER);
    to.Close();
    if (path && to.Open(path, 1, 1, 1, 0)) {
        SetInterfaceType(way);
        isOpen = 1;
        SignalOpened();
        return SwitchOutcome::Switched;
    }
    if (!from.Reopen()) return SwitchOutcome::Lost;
    isOpen = 1;
    SignalOpened();
    return SwitchOutcome::Kept;
}

// Under ioLock. A way opened anew has no session of before to end.
void CHidCommandChannel::SignalOpened() {
    ++m_openings;
    // A handle just opened holds no answer owed on the one before.
    m_owed = OwedAnswers();
    m_sessionOpen = false;
    const HANDLE signal = openSignal.load();
    if (signal) ::SetEvent(signal);
}

void CHidCommandChannel::CloseWay(int way) {
    CSingleLock io(&ioLock, true);
    if ((receiverMode != 0) == (way == HID_INTERFACE_RECEIVER)) isOpen = 0;
    WayObject(way).Close();
}

void CHidCommandChannel::Close() {
    isOpen = 0;
    wiredDevice.Close();
    receiverDevice.Close();
}

bool CHidCommandChannel::IsWayOpen(int way) const { return IsHandle(WayObject(way).handle); }

HANDLE CHidCommandChannel::WayHandle(int way) const {
    const HANDLE handle = WayObject(way).handle;
    return IsHandle(handle) ? handle : nullptr;
}

CHidDevice& CHidCommandChannel::RawWay(int way) { return WayObject(way); }
