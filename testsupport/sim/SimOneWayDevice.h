#pragma once
// A device reached by cable only (the mouse pad and the headset): its firmware behind the cable's vendor
// and event collections.
//
//   sim::SimOneWayDevice pad(backend, ids);
//   pad.PlugCable(true);  pad.SendEvent(0x0401);
#include "sim/SimDevice.h"

namespace sim {

class SimOneWayDevice : public SimDevice {
public:
    // `ids.receiver` is ignored: the device has no receiver.
    SimOneWayDevice(SimHidBackend& backend, SimDeviceIds ids);

    using SimDevice::SendEvent;
    size_t SendEvent(uint16_t code) { return SendEvent(SimPort::Wired, code); }

private:
    static SimDeviceIds CableOnly(SimDeviceIds ids);
};

}  // namespace sim
