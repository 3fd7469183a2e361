#pragma once
// The main window with every simulated device plugged by cable (the keyboard's receiver too, as the pad's
// ids require), each device's lighting panel reached by a user's click on its entry, and what the program
// wrote read back from each device's settings writes and its profile's "LightInfo".
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/discovery/DeviceOptionNames.h"
#include "app/discovery/DeviceOptionUI.h"
#include "base/DeviceKind.h"
#include "devices/TavrinUSBDevice.h"
#include "e2e/AppHarness.h"
#include "e2e/DeviceFrames.h"
#include "e2e/DeviceView.h"
#include "e2e/LightOutput.h"
#include "e2e/SettingsRecords.h"
#include "e2e/UserInput.h"
#include "panels/LightControlUI.h"
#include "panels/LightControls.h"
#include "profile/ProfileKeys.h"

namespace light_e2e {

// A kind as the light commands meet it, with a mode of each kind that has every control enabled.
struct LightKind {
    const char* name;
    int kind;
    int openMode;       // colour, palette, brightness, speed, direction and multicolour all enabled
    int staticMode;     // its "static" effect
    size_t recordSize;  // the settings record written by cable
};

constexpr LightKind kKeyboardKind = {"Keyboard", KindKeyboard, 1, 6, 26};
constexpr LightKind kMouseKind = {"Mouse", KindMouse, 9, 2, 56};
constexpr LightKind kPadKind = {"Pad", KindMousePad, 0, 3, 21};
constexpr LightKind kHeadsetKind = {"Headset", KindUsbHeadset, 0, 3, 21};
constexpr LightKind kAllKinds[] = {kKeyboardKind, kMouseKind, kPadKind, kHeadsetKind};

inline std::ostream& operator<<(std::ostream& os, const LightKind& kind) { return os << kind.name; }
inline std::string KindName(const ::testing::TestParamInfo<LightKind>& info) { return info.param.name; }

class LightApp {
public:
    CTavrinUSBDevice* Object(int kind) { return app.Device(kind).BaseObject(); }
    sim::SimFirmware& Firmware(int kind) { return app.Device(kind).Firmware(); }
    CLightControlUI* Panel(int kind) {
        CTavrinUSBDevice* device = Object(kind);
        return device ? device->GetLightPanel() : nullptr;
    }
    DuiLib::CControlUI* InPage(int kind, const wchar_t* name) {
        return app.Pm().FindSubControlByName(Object(kind), name);
    }

    bool Connected(int kind) {
        CTavrinUSBDevice* device = Object(kind);
        return device && device->GetCommandChannel().IsOpen() && app.View(device).entryShown;
    }

    // The keyboard's cable and receiver first: they hold the zero-id slots the pad would otherwise take.
    ::testing::AssertionResult PlugAll() {
        ::testing::AssertionResult shown = app.StartShown();
        if (!shown) return shown;
        app.Device(KindKeyboard).Plug(sim::SimPort::Wired);
        app.Device(KindKeyboard).Plug(sim::SimPort::Receiver);
        if (!app.AdvanceUntil([&] { return Connected(KindKeyboard); }, 8000, 8000))
            return ::testing::AssertionFailure() << "the keyboard did not connect";
        app.Device(KindMousePad).Plug(sim::SimPort::Wired);
        if (!app.AdvanceUntil([&] { return Connected(KindMousePad); }, 8000, 8000))
            return ::testing::AssertionFailure() << "the pad did not connect";
        app.Device(KindMouse).Plug(sim::SimPort::Wired);
        app.Device(KindUsbHeadset).Plug(sim::SimPort::Wired);
        if (!app.AdvanceUntil([&] { return Connected(KindMouse) && Connected(KindUsbHeadset); }, 8000, 8000))
            return ::testing::AssertionFailure() << "the mouse or the headset did not connect";
        app.AdvanceTimers(1000);
        app.Settle();
        return ::testing::AssertionSuccess();
    }

    // The user's click on the kind's entry: its page, with its lighting panel, is the current one.
    ::testing::AssertionResult Select(int kind) {
        CTavrinUSBDevice* device = Object(kind);
        CDeviceOptionUI* entry = e2e::EntryOf(app.wnd, device);
        if (!entry) return ::testing::AssertionFailure() << "no entry for kind " << kind;
        DuiLib::CControlUI* option = app.Pm().FindSubControlByName(entry, DeviceOptionNames::SelectOption);
        if (app.wnd.GetCurrentDevice() != device) {
            ::testing::AssertionResult clicked = e2e::Click(option);
            if (!clicked) return clicked;
        }
        if (!app.PumpUntil([&] { return app.View(device).Listed() && app.wnd.GetCurrentDevice() == device; },
                           2000))
            return ::testing::AssertionFailure() << "the page is not shown: " << app.View(device);
        app.Settle();
        return ::testing::AssertionSuccess();
    }

    // The "LightInfo" of the device's profile file as it is on disk now.
    Json::Value SavedLightInfo(int kind);

    e2e::AppHarness app;
};

}  // namespace light_e2e
