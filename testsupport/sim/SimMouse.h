#pragma once
// The simulated mouse: one firmware reached by its own cable (0x248A/0x5B50) and through its 2.4 GHz
// receiver (0x320F/0x221D). Each way shows interface 1 with two collections: col04, the vendor collection
// (usage page 0xFF1C, usage 0x92) that takes commands, and col03, the consumer collection (0x000C/0x01)
// whose input reports carry the device's event codes. A test plugs the cable, the receiver or both.
//
//   sim::SimMouseRig rig;                           // backend installed, cable and receiver plugged
//   CTavrinMouseDevice mouse;                        // declared after the rig
//   rig.mouse.OpenChannel(mouse.GetCommandChannel(), HID_INTERFACE_RECEIVER);
//   rig.mouse.SetCurrentProfile(2);  rig.mouse.SendEvent(sim::SimPort::Wired, 0x1103);
//
// What the firmware holds: the profile byte at settings address 0 and one 128-byte record per profile at
// p x 128; a DeviceInfoBlock of 16 keys and 8 macro units; a key table whose reads always give the
// device's own layout (the 11 default button functions at key indexes out of button order, filler keys
// between them), while writes land in firmware.keyTable and are recorded; a 6-byte power report; the
// receiver's link flag. Every profile record starts as the factory's (SimMouseFactoryRecord), so a program
// meets lit stages and a sensible brightness.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "sim/SimTwoWayDevice.h"

namespace sim {

constexpr uint16_t kSimMouseWiredVid = 0x248A;
constexpr uint16_t kSimMouseWiredPid = 0x5B50;
constexpr uint16_t kSimMouseReceiverVid = 0x320F;
constexpr uint16_t kSimMouseReceiverPid = 0x221D;
constexpr int kSimMouseInterface = 1;
constexpr int kSimMouseVendorCollection = 4;
constexpr int kSimMouseEventCollection = 3;
constexpr uint8_t kSimMouseEventReportId = 0x03;
constexpr uint8_t kSimMouseKeyCount = 16;
constexpr uint8_t kSimMouseMacroUnits = 8;
constexpr int kSimMouseButtonCount = 11;
constexpr uint32_t kSimMouseRecordSize = 128;

// The device key index that holds each button position's default function.
extern const int kSimMouseButtonKeys[kSimMouseButtonCount];
// The device's key table as every read returns it: 3 bytes per key.
std::vector<uint8_t> SimMouseKeyLayout();
// The record every on-board profile holds as the mouse leaves the factory: a colour cycle at brightness 3,
// DPI stages shown as 800/1600/3200/4800/6300 (the second active), each with its own colour, 1000 Hz polling.
std::vector<uint8_t> SimMouseFactoryRecord();
constexpr int kSimMouseProfileCount = 5;
// The mouse's ids on both ways.
SimDeviceIds SimMouseIds();

class SimMouse : public SimTwoWayDevice {
public:
    explicit SimMouse(SimHidBackend& backend);

    // The key table as the host last wrote it, keyCount x 3 bytes.
    std::vector<uint8_t> WrittenKeyTable() const;

private:
    void InstallFirmware();

    // The key table reads give; shared with the firmware's handler, which may outlive this part of the
    // object (the firmware goes with the base).
    std::shared_ptr<SimMemory> m_layout = std::make_shared<SimMemory>(512);
};

// The simulated HID class installed, with the mouse on it; declare it before what talks to the mouse.
class SimMouseRig {
public:
    SimHidBackend backend;
    ScopedHidBackend installed{backend};
    SimMouse mouse{backend};
};

SimCollectionDesc SimMouseVendorDesc(uint16_t vid, uint16_t pid);
SimCollectionDesc SimMouseEventDesc(uint16_t vid, uint16_t pid);

}  // namespace sim
