#pragma once
// The main window with the simulated mouse, as the mouse page's end-to-end tests meet it: the mouse
// plugged by cable or through its receiver and connected, the page's tabs opened by a user's click, and
// what the program wrote read back from the profile file and the device's frames.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include "app/DialogNames.h"
#include "app/discovery/DeviceOptionUI.h"
#include "base/DeviceKind.h"
#include "app/window/MainWndNames.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "devices/mouse/MouseProfileRecord.h"
#include "devices/mouse/MouseSettingNames.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "e2e/AppHarness.h"
#include "e2e/DeviceFrames.h"
#include "profile/ProfileKeys.h"

namespace mouse_e2e {

// The setting page of the mouse page that holds the DPI stages.
constexpr int kDpiOptionPage = 1;

// One way of reaching the mouse.
struct Way {
    const char* name;
    sim::SimPort port;
    uint8_t chunk;         // data bytes per frame
    uint8_t recordLength;  // bytes of a settings write
    int listenerKind;
};

constexpr Way kByCable = {"by cable", sim::SimPort::Wired, HID_WIRED_CHUNK, kMouseRecordWiredWrite,
                          kMouseListenerWired};
constexpr Way kThroughReceiver = {"through the receiver", sim::SimPort::Receiver, HID_RECEIVER_CHUNK,
                                  kMouseRecordReceiverWrite, kMouseListenerReceiver};

inline std::ostream& operator<<(std::ostream& os, const Way& way) { return os << way.name; }

inline std::wstring Indexed(const wchar_t* prefix, int n) { return prefix + std::to_wstring(n); }

inline int IntOf(const Json::Value& value) { return value.isInt() ? value.asInt() : -1; }

class MouseApp {
public:
    CTavrinMouseDevice& Mouse() { return *app.Mouse(); }
    sim::SimCollection& Events(const Way& way) { return *app.rig.mouse.EventsOf(way.port); }
    sim::SimCollection& Vendor(const Way& way) { return *app.rig.mouse.VendorOf(way.port); }
    void Plug(const Way& way, bool plugged = true) { app.Device(KindMouse).Plug(way.port, plugged); }
    bool EntryShown() {
        const e2e::DeviceView view = app.View(app.Mouse());
        return view.entryShown && !view.noDevice;
    }
    // Plugs the mouse and waits until its connect has run (the light thread is its last step), its page is
    // shown and its listener waits for an event.
    ::testing::AssertionResult PlugAndConnect(const Way& way) {
        if (!app.hwnd) {
            ::testing::AssertionResult shown = app.StartShown();
            if (!shown) return shown;
        }
        Plug(way);
        CTavrinMouseDevice& mouse = Mouse();
        // The entry's link poll and the other timers on the way are stepped, not waited out.
        const bool connected = app.AdvanceUntil(
            [&] {
                return EntryShown() && mouse.IsLightThreadRunning() && mouse.GetCommandChannel().IsOpen() &&
                       mouse.GetCommandChannel().ChunkSize() == way.chunk &&
                       mouse.IsEventListenerOpen(way.listenerKind);
            },
            8000, 8000);
        if (!connected) {
            return ::testing::AssertionFailure()
                   << "the mouse did not connect " << way.name << ": entry shown " << EntryShown()
                   << ", light thread " << mouse.IsLightThreadRunning() << ", channel open "
                   << mouse.GetCommandChannel().IsOpen() << " with chunks of "
                   << int(mouse.GetCommandChannel().ChunkSize()) << ", listener open "
                   << mouse.IsEventListenerOpen(way.listenerKind);
        }
        if (!Events(way).WaitForPendingReadCount(1, 2000))
            return ::testing::AssertionFailure() << "the listener does not wait " << way.name;
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult OpenDpiTab() {
        const std::wstring tab = Indexed(kMouseSettingOptionPrefix, kDpiOptionPage);
        ::testing::AssertionResult clicked = app.Click(tab.c_str());
        if (!clicked) return clicked;
        return app.WaitForControl(
            Indexed(kDpiSliderPrefix, 2).c_str(), [](const e2e::ControlState& s) { return s.visible; }, 1000);
    }
    ::testing::AssertionResult OpenSystemTab() {
        ::testing::AssertionResult clicked = app.Click(NotifyNames::SystemTab);
        if (!clicked) return clicked;
        return app.WaitForControl(
            Indexed(kPollingRateOptionPrefix, 3).c_str(),
            [](const e2e::ControlState& s) { return s.visible; }, 1000);
    }

    // A numbered message as the program's translation shows it.
    std::wstring Numbered(const wchar_t* key, int number) {
        DuiLib::CControlUI* label = app.Control(DialogNames::StrTest);
        if (!label) return std::wstring();
        label->SetText(key);
        const std::wstring format = label->GetText().str();
        wchar_t text[512] = {};
        std::swprintf(text, 512, format.c_str(), number);
        return text;
    }

    // The mouse's entry in its profile file as it is on disk now.
    Json::Value DeviceEntry() {
        const Json::Value profile = e2e::ReadJsonFile(app.Mouse()->GetProfileName().str());
        return profile[ProfileKey::Device][0];
    }
    // The file's numbers; -1 when missing or not a number.
    int StageDpiX(int stage) {
        return IntOf(
            DeviceEntry()[ProfileKey::DPIStages][ProfileKey::StageDPIs][stage][ProfileKey::StageDPIX]);
    }
    int ActiveStage() { return IntOf(DeviceEntry()[ProfileKey::DPIStages][ProfileKey::StageActive]); }
    int PollingRate() { return IntOf(DeviceEntry()[ProfileKey::ReportStages][ProfileKey::StageActive]); }

    e2e::AppHarness app;
};

// The frames of one settings write, each way: the settings chunks in order, and the record they carry.
inline std::vector<e2e::DeviceFrame> SettingsWrites(const std::vector<e2e::DeviceFrame>& frames) {
    return e2e::Only(frames, {CMD_WRITE_SETTINGS});
}

}  // namespace mouse_e2e
