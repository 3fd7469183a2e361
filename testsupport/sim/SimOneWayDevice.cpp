/*
 * Resets the receiver's ids to their defaults before the base class is built from them.
 */
#include "sim/SimOneWayDevice.h"

namespace sim {

SimDeviceIds SimOneWayDevice::CableOnly(SimDeviceIds ids) {
    ids.receiver = SimWayIds{};
    return ids;
}

SimOneWayDevice::SimOneWayDevice(SimHidBackend& backend, SimDeviceIds ids)
    : SimDevice(backend, CableOnly(ids)) {}

}  // namespace sim
