#pragma once
// The main window with the simulated keyboard, as the keyboard page's end-to-end tests meet it: the
// keyboard plugged by cable or through its receiver and connected, the page's tabs opened by a user's
// click, and what the program wrote read back from the profile file and the device's frames.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/dispatch/MainWndNotifyNames.h"
#include "app/window/MainWndNames.h"
#include "base/DeviceKind.h"
#include "devices/keyboard/KeyboardPageNames.h"
#include "devices/keyboard/KeyboardProfileRecord.h"
#include "devices/keyboard/TavrinKeyboardDevice.h"
#include "e2e/AppHarness.h"
#include "e2e/DeviceFrames.h"
#include "profile/ProfileKeys.h"

namespace keyboard_e2e {

// The keyboard's on-board record as the device code lays it out.
constexpr int kRecordLength = static_cast<int>(kKeyboardRecordSize);
constexpr int kRecordStride = static_cast<int>(kKeyboardRecordStride);
constexpr int kRecordWinFlag = KeyboardRecordWinFlag;
constexpr int kRecordIndex = 0;  // the main window writes record 0

// One way of reaching the keyboard.
struct Way {
    const char* name;
    sim::SimPort port;
    uint8_t chunk;  // data bytes per frame
    int listenerKind;
};

constexpr Way kByCable = {"by cable", sim::SimPort::Wired, HID_WIRED_CHUNK, KindKeyboard};
constexpr Way kThroughReceiver = {"through the receiver", sim::SimPort::Receiver, HID_RECEIVER_CHUNK,
                                  KindKeyboardReceiver};

inline std::ostream& operator<<(std::ostream& os, const Way& way) { return os << way.name; }

inline std::wstring Indexed(const wchar_t* prefix, int n) { return prefix + std::to_wstring(n); }

inline int IntOf(const Json::Value& value) { return value.isInt() ? value.asInt() : -1; }

inline std::string WayTestName(const ::testing::TestParamInfo<Way>& info) {
    return info.param.port == sim::SimPort::Wired ? "ByCable" : "ThroughReceiver";
}

class KeyboardApp {
public:
    e2e::KindDevice Device() { return app.Device(KindKeyboard); }
    CTavrinKeyboardDevice* Keyboard() { return Device().Object<CTavrinKeyboardDevice>(); }
    sim::SimFirmware& Firmware() { return Device().Firmware(); }
    sim::SimDevice* Sim() { return Device().Sim(); }
    void Plug(const Way& way, bool plugged = true) { Device().Plug(way.port, plugged); }
    bool EntryShown() {
        CTavrinKeyboardDevice* keyboard = Keyboard();
        if (!keyboard) return false;
        const e2e::DeviceView view = app.View(keyboard);
        return view.entryShown && !view.noDevice;
    }
    // Plugs the keyboard and waits until its connect has run, its page is shown and its listener waits.
    ::testing::AssertionResult PlugAndConnect(const Way& way) {
        if (!app.hwnd) {
            ::testing::AssertionResult shown = app.StartShown();
            if (!shown) return shown;
        }
        if (!Sim()) return ::testing::AssertionFailure() << "no simulated keyboard";
        Plug(way);
        const bool connected = app.AdvanceUntil(
            [&] {
                CTavrinKeyboardDevice* keyboard = Keyboard();
                return keyboard && EntryShown() && keyboard->IsLightThreadRunning() &&
                       keyboard->GetCommandChannel().IsOpen() &&
                       keyboard->GetCommandChannel().ChunkSize() == way.chunk &&
                       keyboard->IsEventListenerOpen(way.listenerKind);
            },
            8000, 8000);
        if (!connected) {
            CTavrinKeyboardDevice* keyboard = Keyboard();
            return ::testing::AssertionFailure()
                   << "the keyboard did not connect " << way.name << ": object " << (keyboard != nullptr)
                   << ", entry shown " << EntryShown() << ", channel open "
                   << (keyboard && keyboard->GetCommandChannel().IsOpen());
        }
        if (!Sim()->EventsOf(way.port)->WaitForPendingReadCount(1, 2000))
            return ::testing::AssertionFailure() << "the listener does not wait " << way.name;
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult OpenTab(const wchar_t* tab, const wchar_t* shownControl) {
        ::testing::AssertionResult clicked = app.Click(tab);
        if (!clicked) return clicked;
        return app.WaitForControl(
            shownControl, [](const e2e::ControlState& s) { return s.visible; }, 1000);
    }
    ::testing::AssertionResult OpenSystemTab() {
        return OpenTab(NotifyNames::SystemTab, kKeyboardWinLockOption);
    }

    // The keyboard's entry in its profile file as it is on disk now.
    Json::Value DeviceEntry() {
        const Json::Value profile = e2e::ReadJsonFile(Keyboard()->GetProfileName().str());
        return profile[ProfileKey::Device][0];
    }
    int SystemStage(const char* key) { return IntOf(DeviceEntry()[ProfileKey::SystemStages][key]); }

    e2e::AppHarness app;
};

}  // namespace keyboard_e2e
