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
#include "e2e/ControlState.h"
#include "e2e/UserInput.h"
#include "e2e/DeviceFrames.h"
#include "profile/ProfileKeys.h"

namespace keyboard_e2e {

// The keyboard's on-board record as the device code lays it out.
constexpr int kRecordLength = static_cast<int>(kKeyboardRecordSize);
constexpr int kRecordStride = static_cast<int>(kKeyboardRecordStride);
constexpr int kRecordWinFlag = KeyboardRecordWinFlag;
constexpr int kRecordIndex = 0;  // the main window writes record 0

// One way of reaching the keyboard. Cable and receiver carry the same ids, so the first collection of
// either takes the cable's slot: a receiver plugged alone is driven as a cable is. The program reaches
// the keyboard in receiver mode only when the cable is pulled while the receiver is plugged too.
struct Way {
    const char* name;
    sim::SimPort port;  // where the program's frames go once connected
    uint8_t chunk;      // data bytes per frame
    int listenerKind;
    bool cableFirst;  // connected by cable, the receiver plugged, then the cable pulled
};

constexpr Way kByCable = {"by cable", sim::SimPort::Wired, HID_WIRED_CHUNK, KindKeyboard, false};
constexpr Way kThroughReceiver = {"through the receiver", sim::SimPort::Receiver, HID_RECEIVER_CHUNK,
                                  KindKeyboardReceiver, true};
constexpr Way kReceiverAlone = {"by the receiver alone", sim::SimPort::Receiver, HID_WIRED_CHUNK,
                                KindKeyboard, false};

inline std::ostream& operator<<(std::ostream& os, const Way& way) { return os << way.name; }

inline std::wstring Indexed(const wchar_t* prefix, int n) { return prefix + std::to_wstring(n); }

inline int IntOf(const Json::Value& value) { return value.isInt() ? value.asInt() : -1; }

inline std::string WayTestName(const ::testing::TestParamInfo<Way>& info) {
    if (info.param.port == sim::SimPort::Wired) return "ByCable";
    return info.param.cableFirst ? "ThroughReceiver" : "ByTheReceiverAlone";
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
        if (way.cableFirst) {
            ::testing::AssertionResult moved = ConnectThenPullTheCable();
            if (!moved) return moved;
        }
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
                   << (keyboard && keyboard->GetCommandChannel().IsOpen()) << ", chunk "
                   << (keyboard ? int(keyboard->GetCommandChannel().ChunkSize()) : -1) << ", light thread "
                   << (keyboard && keyboard->IsLightThreadRunning()) << ", listener "
                   << (keyboard && keyboard->IsEventListenerOpen(way.listenerKind));
        }
        if (!Sim()->EventsOf(way.port)->WaitForPendingReadCount(1, 2000))
            return ::testing::AssertionFailure() << "the listener does not wait " << way.name;
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    // A control of the keyboard's page: the tabs and the shared panels carry the same names on every
    // device page, so a search of the whole window would find the mouse's first.
    DuiLib::CControlUI* InPage(const wchar_t* name) {
        CTavrinKeyboardDevice* keyboard = Keyboard();
        return keyboard ? app.Pm().FindSubControlByName(keyboard, name) : nullptr;
    }
    e2e::ControlState PageState(const wchar_t* name) { return e2e::ReadControl(InPage(name)); }
    // By cable first, then the receiver joins as the cable's partner; pulling the cable moves the keyboard
    // to the receiver.
    ::testing::AssertionResult ConnectThenPullTheCable() {
        ::testing::AssertionResult wired = PlugAndConnect(kByCable);
        if (!wired) return wired;
        Plug(kThroughReceiver);
        if (!app.AdvanceUntil([&] { return Keyboard()->IsEventListenerOpen(KindKeyboardReceiver); }, 8000,
                              8000))
            return ::testing::AssertionFailure() << "the receiver did not join the cable";
        Plug(kByCable, false);
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult OpenTab(const wchar_t* tab, const wchar_t* shownControl) {
        DuiLib::CControlUI* control = InPage(tab);
        if (!control) return ::testing::AssertionFailure() << "the keyboard's page has no " << app.Utf8(tab);
        ::testing::AssertionResult clicked = e2e::Click(control);
        if (!clicked) return clicked;
        if (app.PumpUntil([&] { return PageState(shownControl).visible; }, 1000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << app.Utf8(shownControl) << " of the keyboard's page is still " << PageState(shownControl);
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
