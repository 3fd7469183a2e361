/*
 * Adds only a constructor that passes its arguments to SimDevice.
 */
#include "sim/SimTwoWayDevice.h"

namespace sim {

SimTwoWayDevice::SimTwoWayDevice(SimHidBackend& backend, const SimDeviceIds& ids) : SimDevice(backend, ids) {}

}  // namespace sim
