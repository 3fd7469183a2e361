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
// receiver's link flag.
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "hid/HidCommandChannel.h"
#include "sim/SimHidBackend.h"
#include "sim/SimVendorDevice.h"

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

class SimMouse {
public:
    explicit SimMouse(SimHidBackend& backend);
    SimMouse(const SimMouse&) = delete;
    SimMouse& operator=(const SimMouse&) = delete;

    // Plugging: both collections of a way appear or vanish together (vanishing ends every transfer on
    // the program's handles to them).
    void PlugCable(bool plugged);
    void PlugReceiver(bool plugged);
    // The receiver's wireless link: while down it answers every command with the lost-link echo.
    void SetLinkUp(bool up) { device.firmware.SetLinkUp(up); }

    // What the main window does on arrival: the channel opens the way's vendor collection. On removal: the
    // channel closes.
    bool OpenChannel(CHidCommandChannel& channel, int interfaceType);
    static void CloseChannel(CHidCommandChannel& channel);

    // One consumer input report on the way's event collection; code 0 sends an empty usage list.
    size_t SendEvent(SimPort port, uint16_t code);

    void SetCurrentProfile(uint8_t profile);
    void SetRecord(int profile, const std::vector<uint8_t>& bytes);
    std::vector<uint8_t> Record(int profile) const;
    void SetDeviceInfo(uint8_t keyCount, uint8_t macroUnits);
    void SetPowerReport(const std::array<uint8_t, 6>& report);
    // The key table as the host last wrote it, keyCount x 3 bytes.
    std::vector<uint8_t> WrittenKeyTable() const;

private:
    SimMemory m_layout{512};  // the key table reads give; outlives the firmware that serves it

public:
    std::shared_ptr<SimCollection> wiredVendor;
    std::shared_ptr<SimCollection> wiredEvents;
    std::shared_ptr<SimCollection> receiverVendor;
    std::shared_ptr<SimCollection> receiverEvents;
    SimVendorDevice device;  // after the collections, so it lets go of them first

private:
    void InstallFirmware();
    SimCollection* EventsOf(SimPort port) const;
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
