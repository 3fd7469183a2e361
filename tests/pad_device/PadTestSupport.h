#pragma once
// The mouse pad on the simulated pad: data folders in a fresh temporary folder (the pad's default profile
// copied from the program's own data), the simulated HID class with the pad on it, and a pad object set up
// as the main window sets up the pad's page, on a light clock the test moves.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "common/DeviceDataRoots.h"
#include "../light_effects/FakeLightClock.h"
#include "base/ProgramFolder.h"
#include "common/TempDir.h"
#include "common/TestLight.h"
#include "devices/DevicePaths.h"
#include "devices/pad/TavrinMousePadDevice.h"
#include "sim/SimPad.h"

namespace padtest {

class DataRoots : public testsupport::DeviceDataRoots {
public:
    DataRoots() : DeviceDataRoots({L"MousePad.Json", L"default_light.json"}) {}
};

// Opens what the tests need of the pad.
class TestPad : public CTavrinMousePadDevice {
public:
    using CTavrinUSBDevice::OnListenerEvent;
};

inline LightSettings Light(int mode, int speed, int brightness = 4, int direction = 1, int multi = 0) {
    return testsupport::TestLight(mode, speed, brightness, direction, multi);
}

using Shapes = std::vector<std::pair<int, int>>;

class PadBench {
public:
    PadBench() {
        pad.SetModelName(L"MousePad");
        pad.SetLightConfigName(L"nimra_light");
        pad.SetProfileName(L"profile_p");
        pad.SetZoneCount(sim::kSimPadZoneCount);
        pad.SetDeviceIndex(2);
        pad.LightEngine().SetClock(&clock);
        pad.GetCommandChannel().SetReplyTimeouts(300, 500);
    }
    ~PadBench() { pad.StopLightThread(); }

    bool Open() { return rig.pad.OpenChannel(pad.GetCommandChannel()); }
    // The connect as the device list entry runs it, without the light thread.
    bool Connect() {
        if (!Open()) return false;
        pad.InitDevice();
        int profile = 0;
        pad.ReadCurrentProfile(profile);
        pad.LoadProfile();
        return true;
    }
    // As a profile load does: the profile's light settings become the device's.
    void Apply(const LightSettings& light) {
        pad.SetLightSettings(light);
        pad.ApplyLightSettings();
    }
    sim::SimFirmware& Firmware() { return rig.pad.device.firmware; }
    Shapes ShapesOf(uint8_t command) {
        Shapes out;
        for (const sim::SimFrameRecord& r : Firmware().FramesOf(command))
            out.emplace_back(r.request.Length(), r.request.Offset());
        return out;
    }
    uint32_t Zone(int i) { return uint32_t(pad.GetZoneColor(i)); }
    // Passes, 2 ms apart on the clock, until a step runs; -1 when none runs within limit passes.
    int PassesUntilStep(LightPassCounter& counter, int limit = 100) {
        for (int pass = 1; pass <= limit; ++pass) {
            clock.Advance(2);
            if (pad.RunLightPass(counter) == LightPass::Stepped) return pass;
        }
        return -1;
    }

    DataRoots roots;
    FakeLightClock clock;
    sim::SimPadRig rig;
    TestPad pad;  // after the rig: it lets go of its handles first
};

}  // namespace padtest
