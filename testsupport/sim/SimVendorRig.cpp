/*
 * Builds one simulated device reachable through a wired and a receiver collection, and opens
 * channels on either. The device is declared after the backend and the collections, so it is
 * destroyed first and detaches its handlers while they still exist.
 */
#include "sim/SimVendorRig.h"

namespace sim {

SimCollectionDesc VendorCollectionDesc(uint16_t vid, uint16_t pid, int interfaceNumber) {
    SimCollectionDesc desc;
    desc.vid = vid;
    desc.pid = pid;
    desc.interfaceNumber = interfaceNumber;
    // Usage pages from 0xFF00 up are vendor-defined in HID.
    desc.usagePage = 0xFF00;
    desc.usage = 0x0001;
    desc.inputReportLength = HID_FRAME_SIZE;
    desc.outputReportLength = HID_FRAME_SIZE;
    return desc;
}

SimVendorRig::SimVendorRig()
    : wired(backend.AddCollection(VendorCollectionDesc(0x1A2B, 0x0101, 1))),
      receiver(backend.AddCollection(VendorCollectionDesc(0x1A2B, 0x0F01, 1))) {
    device.Attach(wired, SimPort::Wired);
    device.Attach(receiver, SimPort::Receiver);
}

bool SimVendorRig::OpenChannel(CHidCommandChannel& channel, int interfaceType) {
    // Any type other than HID_INTERFACE_RECEIVER selects the wired path, while the channel still
    // receives the type unchanged.
    const bool viaReceiver = interfaceType == HID_INTERFACE_RECEIVER;
    return channel.OpenWay((viaReceiver ? receiver : wired)->Path().c_str(), interfaceType);
}

void SimVendorRig::CloseChannel(CHidCommandChannel& channel) { channel.Close(); }

}  // namespace sim
