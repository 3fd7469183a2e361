#pragma once
// The keyboard on the simulated keyboard: data folders in a fresh temporary folder (the keyboard's default
// profile copied from the program's own data), the simulated HID class with the keyboard on it, and a
// keyboard object connected by cable or through the receiver as the main window would connect it.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "common/DeviceDataRoots.h"
#include "base/ProgramFolder.h"
#include "common/TempDir.h"
#include "devices/DevicePaths.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "sim/SimKeyboard.h"

namespace keyboardtest {

class DataRoots : public testsupport::DeviceDataRoots {
public:
    DataRoots() : DeviceDataRoots({L"keyboard.Json", L"default_light.json"}) {}
    std::wstring UserFolder() const { return MakeUserDataFolder(L"keyboard").str(); }
    void WriteUserFile(const std::wstring& name, const std::string& text) const {
        testsupport::WriteBytes(UserFolder() + name, text);
    }
};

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

inline KeyInfo Key(uint8_t type, uint8_t param1, uint8_t param2) {
    return KeyInfo{0, type, param1, param2, 0};
}

class KeyboardBench {
public:
    explicit KeyboardBench(int interfaceType) : way(interfaceType) {
        keyboard.SetModelName(L"keyboard");
        keyboard.SetLightConfigName(L"nimra_light");
        keyboard.SetProfileName(L"profile_k");
        keyboard.SetDeviceIndex(0);
        keyboard.GetCommandChannel().SetReplyTimeouts(300, 500);
    }
    bool Open() { return rig.keyboard.OpenChannel(keyboard.GetCommandChannel(), way); }
    bool Connect() {
        if (!Open()) return false;
        keyboard.InitDevice();
        keyboard.LoadProfile();
        return true;
    }
    sim::SimFirmware& Firmware() { return rig.keyboard.device.firmware; }
    size_t Chunk() const { return way == HID_INTERFACE_RECEIVER ? 24 : 56; }

    const int way;
    DataRoots roots;
    sim::SimKeyboardRig rig;
    CTavrinKeyboardDevice keyboard;  // after the rig: it lets go of its handles first
};

inline const char* WayName(int interfaceType) {
    return interfaceType == HID_INTERFACE_RECEIVER ? "receiver" : "cable";
}

}  // namespace keyboardtest
