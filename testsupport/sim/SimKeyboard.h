#pragma once
// The simulated keyboard: one firmware reached by its own cable and through its 2.4 GHz receiver, both
// with ids 0/0 (as the device table's keyboard rows carry them). Each way shows interface 1 with col04,
// the vendor collection that takes commands, and col03, the consumer collection whose input reports carry
// the device's event codes.
//
//   sim::SimKeyboardRig rig;                         // backend installed, cable and receiver plugged
//   CTavrinKeyboardDevice keyboard;                   // declared after the rig
//   rig.keyboard.OpenChannel(keyboard.GetCommandChannel(), HID_INTERFACE_WIRED);
//
// What the firmware holds: the profile number at settings address 0 and profile p's 26-byte record at
// 25 x p; a DeviceInfoBlock of 140 keys and 16 macro units; a key table whose reads give the device's own
// key order (every key of the page's layout at its own place, filler keys between) and a key light map
// with one LED per device key (LEDs 40-179, so some are 170 or more); the colour groups the host writes
// (command 0x0B); the host light flag; a 6-byte power report.
#include <cstdint>
#include <memory>
#include <vector>

#include "sim/SimTwoWayDevice.h"

namespace sim {

constexpr uint8_t kSimKeyboardKeyCount = 140;
constexpr uint8_t kSimKeyboardMacroUnits = 16;
constexpr uint32_t kSimKeyboardRecordStride = 25;
constexpr uint32_t kSimKeyboardRecordSize = 26;
constexpr int kSimKeyboardProfileCount = 4;
constexpr int kSimKeyboardLayoutKeys = 126;

SimDeviceIds SimKeyboardIds();
// The device key that holds page key r's value (the first one for the four empty keys).
int SimKeyboardDeviceKeyOf(int pageKey);
// The device's key table as every read returns it (keyCount x 3 bytes) and its LED per device key.
std::vector<uint8_t> SimKeyboardKeyLayout();
uint8_t SimKeyboardLedOf(int deviceKey);

class SimKeyboard : public SimTwoWayDevice {
public:
    explicit SimKeyboard(SimHidBackend& backend);

    // A key count the host must refuse to read (more than 170 keys do not fit the 512-byte table).
    void SetKeyCount(uint8_t keyCount);
    // Reads from now on give this key table (3 bytes per key).
    void SetKeyLayout(const std::vector<uint8_t>& layout);
    // The key table as the host last wrote it, keyCount x 3 bytes.
    std::vector<uint8_t> WrittenKeyTable() const;
    // Profile p's 26 bytes at 25 x p.
    std::vector<uint8_t> KeyboardRecord(int profile) const;
    // The colours the host wrote into a colour group at group x stride.
    std::vector<uint8_t> ColorGroup(int group, uint32_t stride, uint32_t length) const;

private:
    void InstallFirmware();

    // The key table reads give; shared with the firmware's handler.
    std::shared_ptr<SimMemory> m_layout = std::make_shared<SimMemory>(512);
};

class SimKeyboardRig {
public:
    SimHidBackend backend;
    ScopedHidBackend installed{backend};
    SimKeyboard keyboard{backend};
};

}  // namespace sim
