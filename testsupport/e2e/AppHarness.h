#pragma once
// The program's main window in the test's own process, as a user meets it: the real CMainWnd built from
// the built skin ("XML_MAIN" of skin\res.xml beside the test exe), its real scan thread on the simulated
// HID class with the simulated devices (nothing plugged at first), a copy of the built DefaultData and a
// fresh per-user folder, message boxes answered through the seam, the program's log captured.
//
//   e2e::AppHarness app;
//   ASSERT_TRUE(app.StartShown());
//   app.PlugWiredMouse();
//   ASSERT_TRUE(app.PumpUntil([&] { return app.State(L"No_device_Link").visible == false; }));
//   ASSERT_TRUE(app.Click(L"device_select_next"));
//   app.Screenshot(L"main_with_mouse.png");
//
// The window runs on the test's thread: nothing happens between steps unless the test dispatches
// (PumpUntil, PumpFor, Settle). See README.md in this folder.
#include <gtest/gtest.h>
#include <json/json.h>
#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/window/MainWnd.h"
#include "common/DebugLogCapture.h"
#include "common/MessagePump.h"
#include "common/SteppedWindowTimers.h"
#include "e2e/Dispatch.h"
#include "e2e/ControlState.h"
#include "e2e/DataFolders.h"
#include "e2e/DeviceView.h"
#include "e2e/KindDevice.h"
#include "e2e/FileDialogSeam.h"
#include "e2e/MessageBoxSeam.h"
#include "sim/SimHeadset.h"
#include "sim/SimKeyboard.h"
#include "sim/SimMouse.h"
#include "sim/SimOpenFaults.h"
#include "sim/SimPad.h"

class CTavrinMouseDevice;
class CTavrinUSBDevice;

namespace e2e {

// How the window is made: by default as the program's start-up makes it.
struct WindowSetup {
    std::wstring layout;  // a layout file in place of the skin's "XML_MAIN"; empty: the skin's own
    DWORD style =
        WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
    int width = 800;
    int height = 572;
    bool centre = true;
};

// The main window, with another layout when the setup names one.
class HarnessMainWnd : public CMainWnd {
public:
    std::wstring layout;

protected:
    DuiLib::CDuiString GetSkinLayoutName() override;
};

// The simulated HID class (whose opens can be made to fail) with the devices on it; nothing plugged.
class SimDevices {
public:
    SimDevices();
    // The simulated device of a kind (a receiver kind gives its device's), or null.
    sim::SimDevice* OfKind(int kind);

    sim::SimOpenFaultBackend backend;
    sim::ScopedHidBackend installed{backend};
    sim::SimMouse mouse{backend};        // by cable and through its receiver, the receiver's partner
    sim::SimKeyboard keyboard{backend};  // the same, for the keyboard
    // By cable only. The pad's ids are 0, as the keyboard's are: plugged after both of the keyboard's ways,
    // the pad takes its own slots, as the device tables expect.
    sim::SimPad pad{backend};
    sim::SimHeadset headset{backend};
};

class AppHarness {
public:
    explicit AppHarness(WindowSetup setup = WindowSetup());
    virtual ~AppHarness();
    AppHarness(const AppHarness&) = delete;
    AppHarness& operator=(const AppHarness&) = delete;

    // ---- The window ----
    // Creates the window as start-up does; its first layout initialises it (pages built, scan started).
    void Start();
    // Start, then dispatch until the scan's first pass has shown the window.
    ::testing::AssertionResult StartShown(DWORD ms = 4000);
    // Destroys the window (the scan and the device threads stop) and dispatches what follows.
    void Stop();
    DuiLib::CPaintManagerUI& Pm() { return *wnd.GetPaintManager(); }
    bool IsShown() const { return hwnd && ::IsWindowVisible(hwnd); }

    // ---- Devices ----
    // A kind's simulated device and the window's object of it: Device(KindMouse).Plug(way), SendEvent,
    // Firmware(), Object<T>().
    KindDevice Device(int kind) { return KindDevice(kind, rig.OfKind(kind), wnd); }
    // What the window shows of a device object: entry, page, no-device panel, channel.
    DeviceView View(CTavrinUSBDevice* device) { return ViewOf(wnd, device); }
    void PlugWiredMouse(bool plugged = true) { rig.mouse.PlugCable(plugged); }
    void UnplugWiredMouse() { rig.mouse.PlugCable(false); }
    // The mouse's receiver; its wireless link to the mouse is up unless SetLinkUp(false).
    void PlugReceiver(bool plugged = true) { rig.mouse.PlugReceiver(plugged); }
    void UnplugReceiver() { rig.mouse.PlugReceiver(false); }
    void SetLinkUp(bool up) { rig.mouse.SetLinkUp(up); }
    // One event code from the mouse on the consumer collection of a way (0: an empty report).
    size_t SendMouseEvent(uint16_t code, sim::SimPort port = sim::SimPort::Wired) {
        return rig.mouse.SendEvent(port, code);
    }
    sim::SimFirmware& Firmware() { return rig.mouse.device.firmware; }
    // The window's mouse object (it exists from the window's initialisation on, plugged or not).
    CTavrinMouseDevice* Mouse() const;

    // ---- Dispatching ----
    // Dispatches until `done()` holds or the deadline passes; returns `done()`.
    template <class Done>
    bool PumpUntil(Done done, DWORD ms = 4000) {
        return testsupport::PumpUntil(done, ms);
    }
    void PumpFor(DWORD ms) { testsupport::PumpFor(ms); }
    // Makes `ms` pass on the window's timers at once (see `timers`): what comes due fires now, in order.
    int AdvanceTimers(DWORD ms) { return timers.Advance(ms); }
    // Dispatches until `done()` holds, the window's timers stepping on to each next one due instead of
    // being waited for (testsupport::StepUntil). Bounded by `steppedMs` of stepped time and `ms` of real
    // time.
    bool AdvanceUntil(const std::function<bool()>& done, DWORD steppedMs = 30000, DWORD ms = 4000) {
        testsupport::StepLimits limits;
        limits.steppedMs = steppedMs;
        limits.ms = ms;
        return testsupport::StepUntil(timers, done, limits);
    }
    // Dispatches what is queued now and what it posts in turn.
    void Settle() { DispatchQueued(); }
    // Dispatches until the control shows what `want` holds of it.
    template <class Want>
    ::testing::AssertionResult WaitForControl(const wchar_t* name, Want want, DWORD ms = 4000) {
        if (PumpUntil([&] { return want(State(name)); }, ms)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << Utf8(name) << " is still " << State(name);
    }

    // ---- Controls, as a user acts on them (UserInput.h) ----
    DuiLib::CControlUI* Control(const wchar_t* name) { return Pm().FindControl(name); }
    ControlState State(const wchar_t* name) { return ReadControl(Pm(), name); }
    ::testing::AssertionResult Click(const wchar_t* name);
    // Clicks an option or check box when it is not in `on` state yet, and checks it is afterwards.
    ::testing::AssertionResult SetChecked(const wchar_t* name, bool on = true);
    ::testing::AssertionResult DragSlider(const wchar_t* name, int value);
    ::testing::AssertionResult TypeText(const wchar_t* name, const wchar_t* text);
    ::testing::AssertionResult FocusAway();
    // TypeText, then FocusAway: the edit commits its text and sends "killfocus".
    ::testing::AssertionResult EnterText(const wchar_t* name, const wchar_t* text);
    ::testing::AssertionResult PickComboItem(const wchar_t* name, int index);

    // ---- Files ----
    // A file under the per-user product folder (<local app data>\RX7KA Driver\), e.g. L"mouse\\x.Json".
    std::wstring UserFile(const std::wstring& relative) const { return folders.UserFile(relative); }
    Json::Value ReadUserJson(const std::wstring& relative) const { return ReadJsonFile(UserFile(relative)); }

    // ---- Pictures ----
    // Paints the window and saves its client area under build/bin/screens/ (a bare name) or `name`.
    bool Screenshot(const std::wstring& name);

    static std::string Utf8(const wchar_t* text);
    // The audio set-up's plain message boxes, recorded in place of shown.
    const std::vector<std::wstring>& AudioBoxes() const;

    DataFolders folders;
    SimDevices rig;
    testsupport::DebugLogCapture log;
    MessageBoxSeam boxes;
    FileDialogSeam dialogs;  // open and save dialogs: app.dialogs.Choose(path) or Cancel() before the click
    // The window's timers: the system's, which the test can step forward (AdvanceTimers, AdvanceUntil).
    testsupport::SteppedWindowTimers timers;
    DuiLib::ScopedWindowTimers timersInstalled{timers};
    HarnessMainWnd wnd;  // after the devices: it lets go of its handles first
    HWND hwnd = nullptr;

private:
    WindowSetup m_setup;
};

}  // namespace e2e
