#pragma once
// The simulated mouse pad: one firmware reached by cable only, with ids 0/0 (as the device table's pad
// rows carry them). Interface 1 shows col04, the vendor collection that takes commands, and col03, the
// consumer collection whose input reports carry the pad's event codes. The pad's channel is opened with no
// interface type, so it works wired with 24-byte chunks.
//
//   sim::SimPadRig rig;                               // backend installed, pad plugged
//   CHidCommandChannel channel;                       // declared after the rig
//   rig.pad.OpenChannel(channel);
//   rig.pad.SetCurrentProfile(2);  rig.pad.SendEvent(0x0401);
//
// What the firmware holds: the profile number at settings address 0 and profile p's record at p x 25 (the
// host reads 26 bytes there and keeps 21); a DeviceInfoBlock with no keys and no macro memory; the light
// frames of its 15 zones, 3 bytes each, that the host sends with command 0x12 (`LightFrame`, `ZoneColor`).
// Every record starts as the factory's (`SimPadFactoryRecord`): bytes the host never sets (4 and 9-20)
// carry values of the pad's own, so a test sees whether a write kept them.
#include <array>
#include <cstdint>
#include <vector>

#include "sim/SimOneWayDevice.h"

namespace sim {

constexpr int kSimPadInterface = 1;
constexpr int kSimPadVendorCollection = 4;
constexpr int kSimPadEventCollection = 3;
constexpr uint8_t kSimPadEventReportId = 0x03;
constexpr uint32_t kSimPadRecordStride = 25;
constexpr uint32_t kSimPadRecordSize = 21;
constexpr int kSimPadProfileCount = 5;
constexpr int kSimPadZoneCount = 15;
constexpr uint32_t kSimPadLightFrameSize = kSimPadZoneCount * 3;

SimDeviceIds SimPadIds();
// Profile p's record as the pad leaves the factory (21 bytes, byte 0 = p; speed in the device's form).
std::vector<uint8_t> SimPadFactoryRecord(int profile);

class SimPad : public SimOneWayDevice {
public:
    explicit SimPad(SimHidBackend& backend);

    // Profile p's 21 bytes at p x 25.
    std::vector<uint8_t> PadRecord(int profile) const;
    // The last light frame the host sent (15 zones x red, green, blue) and one zone of it.
    std::vector<uint8_t> LightFrame() const;
    std::array<uint8_t, 3> ZoneColor(int zone) const;

private:
    void InstallFirmware();
};

class SimPadRig {
public:
    SimHidBackend backend;
    ScopedHidBackend installed{backend};
    SimPad pad{backend};
};

}  // namespace sim
