#pragma once
// A device reached by its own cable and through its 2.4 GHz receiver (the mouse and the keyboard): one
// firmware behind both ways, so what the host writes one way it reads back the other. A test plugs the
// cable, the receiver or both; the receiver's wireless link to the device can drop.
//
//   sim::SimTwoWayDevice keyboard(backend, ids);
//   keyboard.PlugReceiver(true);  keyboard.SetLinkUp(false);
#include "sim/SimDevice.h"

namespace sim {

class SimTwoWayDevice : public SimDevice {
public:
    // `ids.receiver` must name the receiver.
    SimTwoWayDevice(SimHidBackend& backend, const SimDeviceIds& ids);

    void PlugReceiver(bool plugged) { Plug(SimPort::Receiver, plugged); }
    // The receiver's wireless link: while down it answers every command with the lost-link echo.
    void SetLinkUp(bool up) { device.firmware.SetLinkUp(up); }
};

}  // namespace sim
