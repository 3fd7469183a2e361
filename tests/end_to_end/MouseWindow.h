#pragma once
// The main window of the harness with what the tests of this folder read of the simulated mouse: whether
// the device list shows its entry selected with its page, or shows nothing but the no-device panel; and
// the helper for a window of another program that hears the light-control broadcast (windows that open
// modally on the test's thread are driven through e2e::WhileModal).
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <utility>
#include <vector>

#include "app/window/AppMessages.h"
#include "app/discovery/DeviceOptionUI.h"
#include "app/window/MainWndNames.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "common/ThreadWindows.h"
#include "e2e/AppHarness.h"
#include "e2e/LightNoticeWindow.h"
#include "e2e/WhileModal.h"
#include "hid/HidCommand.h"

namespace e2e_tests {

class MouseWindow : public ::testing::Test {
protected:
    e2e::DeviceView View() { return app.View(app.Mouse()); }
    bool MouseListed() { return View().Listed(); }
    bool NothingListed() { return View().NothingListed(); }
    bool Connected() { return !app.Firmware().FramesOf(CMD_READ_SETTINGS).empty(); }
    // Dispatches until the mouse is listed with its page (or nothing is listed).
    // The entry's link poll and the other timers on the way are stepped, not waited out.
    ::testing::AssertionResult WaitUntilListed(bool listed, DWORD ms = 6000) {
        if (app.AdvanceUntil([&] { return listed ? MouseListed() : NothingListed(); }, ms, ms))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << (listed ? "the mouse is not listed" : "the list is not empty") << ": " << View();
    }
    // Starts the window and plugs the mouse in by cable; returns once its page is listed and connected.
    ::testing::AssertionResult StartWithWiredMouse() {
        if (!app.StartShown()) return ::testing::AssertionFailure() << "the window did not show";
        app.PlugWiredMouse();
        ::testing::AssertionResult listed = WaitUntilListed(true);
        if (!listed) return listed;
        if (!app.PumpUntil([&] { return Connected(); }))
            return ::testing::AssertionFailure() << "the mouse's record was never read";
        app.Settle();
        return ::testing::AssertionSuccess();
    }

    e2e::AppHarness app;
};

using e2e::WhileModal;
using e2e::LightNoticeWindow;

}  // namespace e2e_tests
