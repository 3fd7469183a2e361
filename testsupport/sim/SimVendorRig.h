#pragma once
// A ready test bench for code that talks the vendor protocol: the simulated HID class installed, one
// simulated device with its wired vendor collection and a receiver collection, both served by the same
// firmware. Declare it before the channels and devices that use it.
//
//   sim::SimVendorRig rig;
//   CHidCommandChannel channel;
//   rig.OpenChannel(channel, HID_INTERFACE_WIRED);
//   channel.WriteSettings(...);  rig.device.firmware.settings.Bytes(...)
#include <memory>

#include "hid/HidCommandChannel.h"
#include "sim/SimHidBackend.h"
#include "sim/SimVendorDevice.h"

namespace sim {

class SimVendorRig {
public:
    SimVendorRig();

    // What the main window does on attach: the channel opens the way of the given type (1 wired,
    // 2 receiver) on this rig's collection of that way.
    bool OpenChannel(CHidCommandChannel& channel, int interfaceType);
    // And on removal: the channel closes both ways.
    static void CloseChannel(CHidCommandChannel& channel);

    SimHidBackend backend;
    ScopedHidBackend installed{backend};
    std::shared_ptr<SimCollection> wired;
    std::shared_ptr<SimCollection> receiver;
    SimVendorDevice device;
};

SimCollectionDesc VendorCollectionDesc(uint16_t vid, uint16_t pid, int interfaceNumber);

}  // namespace sim
