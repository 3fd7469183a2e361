#pragma once
// The mouse on the simulated mouse: data folders in a fresh temporary folder (the default profile and light
// names copied from the program's own data), the simulated HID class with the mouse on it, and a mouse
// object connected by cable or through the receiver as the main window would connect it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "common/DeviceDataRoots.h"
#include "base/ProgramFolder.h"
#include "common/TempDir.h"
#include "devices/DevicePaths.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "sim/SimMouse.h"

namespace mousetest {

inline const char* WayName(int interfaceType) {
    return interfaceType == HID_INTERFACE_RECEIVER ? "receiver" : "cable";
}

// Stands in for the user's local application-data folder and the program folder while it lives.
class DataRoots : public testsupport::DeviceDataRoots {
public:
    DataRoots() : DeviceDataRoots({L"mouse.Json", L"default_light.json"}) {}
    // The mouse's user data folder, created on demand, ending in a backslash.
    std::wstring UserFolder() const { return MakeUserDataFolder(L"mouse").str(); }
    void WriteUserFile(const std::wstring& name, const std::string& text) const {
        testsupport::WriteBytes(UserFolder() + name, text);
    }
};

// One macro event of the device form's kind 10 (a key), as the macro files hold them.
inline std::string KeyEvents(int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) {
        text += std::string(i ? "," : "") + "{\"Type\":10,\"Button\":" + std::to_string(4 + i % 26) +
                ",\"Action\":\"" + (i % 2 ? "up" : "down") + "\",\"Delay\":\"" + std::to_string(i) + "\"}";
    }
    return text + "]";
}

// "macro.config" naming macros m0 ... with guids g0 ..., and each macro file with its event count.
inline void WriteMacros(const DataRoots& roots, const std::vector<int>& eventCounts) {
    std::string list = "{\"MacroInfo\":[";
    for (size_t m = 0; m < eventCounts.size(); ++m) {
        const std::string id = std::to_string(m);
        list += std::string(m ? "," : "") + "{\"MacroName\":\"m" + id + "\",\"Guid\":\"g" + id + "\"}";
        roots.WriteUserFile(L"g" + std::to_wstring(m) + L".mac",
                            "{\"Events\":" + KeyEvents(eventCounts[m]) + ",\"Version\":64}");
    }
    roots.WriteUserFile(L"macro.config", list + "]}");
}

inline void WriteShootFiles(const DataRoots& roots, int eventsPerGun) {
    for (int gun = 0; gun < 4; ++gun) {
        roots.WriteUserFile(L"ShootData_" + std::to_wstring(gun) + L".Shoot",
                            "{\"Events\":" + KeyEvents(eventsPerGun) + "}");
    }
}

// A key value the device executes; the default stays the button's own.
inline KeyInfo Key(uint8_t type, uint8_t param1, uint8_t param2) {
    return KeyInfo{0, type, param1, param2, 0};
}

// The mouse as the main window sets it up (no page), its channel opened on one way of the simulated mouse,
// connected (device information, key table, button map) and its profile loaded.
class MouseBench {
public:
    explicit MouseBench(int interfaceType) : way(interfaceType) {
        mouse.SetModelName(L"mouse");
        mouse.SetLightConfigName(L"nimra_light");
        mouse.SetProfileName(L"profile_a");
        mouse.SetDeviceIndex(1);
        // Silent-device rows wait out a whole reply time-out; a simulated reply comes in milliseconds.
        mouse.GetCommandChannel().SetReplyTimeouts(300, 500);
    }
    // Opens the channel, connects and loads the profile; false when the channel could not be opened.
    bool Connect() {
        if (!rig.mouse.OpenChannel(mouse.GetCommandChannel(), way)) return false;
        mouse.InitDevice();
        mouse.LoadProfile();
        return true;
    }
    sim::SimFirmware& Firmware() { return rig.mouse.device.firmware; }
    sim::SimPort Port() const {
        return way == HID_INTERFACE_RECEIVER ? sim::SimPort::Receiver : sim::SimPort::Wired;
    }
    sim::SimCollection& Vendor() {
        return way == HID_INTERFACE_RECEIVER ? *rig.mouse.receiverVendor : *rig.mouse.wiredVendor;
    }
    size_t Chunk() const { return way == HID_INTERFACE_RECEIVER ? 24 : 56; }

    const int way;
    DataRoots roots;
    sim::SimMouseRig rig;
    CTavrinMouseDevice mouse;  // after the rig: it lets go of its handles first
};

}  // namespace mousetest
