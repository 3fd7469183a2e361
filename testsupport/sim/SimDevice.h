#pragma once
// One firmware behind the ways a device is reached by: each way shows a vendor collection that takes
// commands and a consumer collection whose input reports carry the device's event codes, on one interface
// (or, for a device of one collection, the vendor collection carries the events too).
// SimOneWayDevice (cable only) and SimTwoWayDevice (cable and 2.4 GHz receiver) are its two shapes; a kind
// derives from one of them and adds what its firmware holds.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "hid/HidCommandChannel.h"
#include "sim/SimDeviceIds.h"
#include "sim/SimHidBackend.h"
#include "sim/SimVendorDevice.h"

namespace sim {

class SimDevice {
public:
    SimDevice(const SimDevice&) = delete;
    SimDevice& operator=(const SimDevice&) = delete;
    virtual ~SimDevice() = default;

    const SimDeviceIds& Ids() const { return m_ids; }
    bool HasReceiver() const { return receiverVendor != nullptr; }

    // Both collections of a way appear or vanish together (vanishing ends every transfer on the program's
    // handles to them). A way the device does not have does nothing.
    void Plug(SimPort port, bool plugged);
    void PlugCable(bool plugged) { Plug(SimPort::Wired, plugged); }

    // What the main window does on arrival: open the way's vendor collection into the channel, set the
    // interface type and mark the channel open. On removal: close it.
    bool OpenChannel(CHidCommandChannel& channel, int interfaceType);
    static void CloseChannel(CHidCommandChannel& channel);

    // One consumer input report on the way's event collection; code 0 sends an empty usage list. 0 when the
    // device has no such way.
    size_t SendEvent(SimPort port, uint16_t code);

    SimCollection* VendorOf(SimPort port) const;
    SimCollection* EventsOf(SimPort port) const;

    // The device's memories, as a test prepares or checks them.
    void SetCurrentProfile(uint8_t profile);
    void SetRecord(int profile, const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> Record(int profile) const;
    void SetDeviceInfo(uint8_t keyCount, uint8_t macroUnits);
    void SetPowerReport(const std::array<uint8_t, 6>& report);

protected:
    SimDevice(SimHidBackend& backend, const SimDeviceIds& ids);

private:
    SimDeviceIds m_ids;

public:
    std::shared_ptr<SimCollection> wiredVendor;
    std::shared_ptr<SimCollection> wiredEvents;
    std::shared_ptr<SimCollection> receiverVendor;  // null on a one-way device
    std::shared_ptr<SimCollection> receiverEvents;
    SimVendorDevice device;  // after the collections, so it lets go of them first
};

SimCollectionDesc SimVendorDesc(const SimDeviceIds& ids, const SimWayIds& way);
SimCollectionDesc SimEventDesc(const SimDeviceIds& ids, const SimWayIds& way);

}  // namespace sim
