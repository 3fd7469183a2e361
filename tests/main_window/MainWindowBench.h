#pragma once
// The real main window over the built skin (the program's "res.xml" and "XML_MAIN"), with its real scan on
// the simulated HID class and the simulated mouse unplugged at first. Data folders live in a fresh temporary
// folder; the system runs (no suspend) before and after every test.
#include <gtest/gtest.h>
#include <windows.h>

#include "common/DeviceDataRoots.h"
#include "app/window/AppMessages.h"
#include "app/discovery/DeviceOptionUI.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndMessages.h"
#include "app/window/MainWndNames.h"
#include "app/Startup.h"
#include "base/ProgramFolder.h"
#include "common/DebugLogCapture.h"
#include "common/MessagePump.h"
#include "common/SteppedWindowTimers.h"
#include "common/TempDir.h"
#include "devices/DevicePaths.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "sim/SimHidBackend.h"
#include "sim/SimMouse.h"
#include "ui/UILib.h"

namespace mainwnd {

// Stands in for the user's local application-data folder and the program folder while it lives.
class DataRoots : public testsupport::DeviceDataRoots {
public:
    DataRoots() : DeviceDataRoots({L"mouse.Json", L"default_light.json", L"Language.config"}) {}
};

class Bench {
public:
    Bench() {
        InitUiResources(::GetModuleHandleW(nullptr), GetProgramFolder().str());
        RegisterAppMessages();
        mouse.PlugCable(false);
        mouse.PlugReceiver(false);
    }
    ~Bench() {
        Stop();
        suspendGate = 1;
        DuiLib::CResourceManager::Release();
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    // Creates the window as the program does and runs its initialisation; returns once it has been placed
    // and shown by the scan's first pass.
    void Start() {
        hwnd = wnd.Create(nullptr, kProductName, WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
                          0, 0, 800, 572);
        ASSERT_NE(hwnd, nullptr);
        wnd.GetPaintManager()->UpdateLayout();
        ASSERT_TRUE(testsupport::PumpUntil([&] { return Visible(); }, 4000));
        wnd.OnTimer(CMainWnd::TIMER_MAIN_PLACEMENT);  // the placement, without waiting for it
    }
    void Stop() {
        if (hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
        hwnd = nullptr;
        testsupport::PumpPending(2, 0);
        DrainQuit();
    }
    // The window's WM_DESTROY posts the quit message of the program's loop; the test thread has none.
    static void DrainQuit() {
        MSG msg;
        while (::PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE)) {
        }
    }

    // Plugs the mouse in by cable and waits until its page is connected and selected; the entry's link poll
    // on the way is stepped, not waited out.
    bool PlugMouse() {
        mouse.PlugCable(true);
        testsupport::StepLimits limits;
        limits.ms = 6000;
        return testsupport::StepUntil(
            timers,
            [&] {
                CDeviceOptionUI* entry = wnd.GetDeviceEntry(0);
                return Mouse() && Mouse()->GetCommandChannel().IsOpen() && entry && entry->IsEntryVisible() &&
                       entry->IsDeviceSelected() &&
                       !mouse.device.firmware.FramesOf(CMD_READ_SETTINGS).empty();
            },
            limits);
    }

    CTavrinMouseDevice* Mouse() const {
        return wnd.GetMice().empty() ? nullptr : dynamic_cast<CTavrinMouseDevice*>(wnd.GetMice().front());
    }
    DuiLib::CControlUI* Control(const wchar_t* name) { return wnd.GetPaintManager()->FindControl(name); }
    bool Visible() const { return hwnd && ::IsWindowVisible(hwnd); }
    LRESULT Send(UINT message, WPARAM wParam, LPARAM lParam) {
        return ::SendMessageW(hwnd, message, wParam, lParam);
    }
    void Suspend() { Send(WM_POWERBROADCAST, PBT_APMSUSPEND, 0); }
    void Resume() { Send(WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC, 0); }

    DataRoots roots;
    sim::SimHidBackend backend;
    sim::ScopedHidBackend installed{backend};
    sim::SimMouse mouse{backend};
    testsupport::DebugLogCapture log;
    // The window's timers: the system's, which a test can step forward.
    testsupport::SteppedWindowTimers timers;
    DuiLib::ScopedWindowTimers timersInstalled{timers};
    CMainWnd wnd;  // after the simulated devices: it lets go of its handles first
    HWND hwnd = nullptr;
};

}  // namespace mainwnd
