#pragma once
// A device reached by cable only (the mouse pad and the headset): its firmware behind the cable's vendor
// and event collections.
//
//   sim::SimOneWayDevice pad(backend, ids);
//   pad.PlugCable(true);  pad.SendEvent(0x0401);  pad.OpenChannel(channel);
#include "sim/SimDevice.h"

namespace sim {

class SimOneWayDevice : public SimDevice {
public:
    // `ids.receiver` is ignored: the device has no receiver.
    SimOneWayDevice(SimHidBackend& backend, SimDeviceIds ids);

    using SimDevice::SendEvent;
    size_t SendEvent(uint16_t code) { return SendEvent(SimPort::Wired, code); }

    // As the main window opens a cable-only device's command collection: no interface type is given, so
    // the channel keeps its first chunk size (24 bytes) and works wired.
    using SimDevice::OpenChannel;
    bool OpenChannel(CHidCommandChannel& channel) { return OpenChannel(channel, HID_INTERFACE_UNSET); }

private:
    static SimDeviceIds CableOnly(SimDeviceIds ids);
};

}  // namespace sim
