#pragma once
// The main window, hidden, built from this suite's stand-in layout (skin/main.xml) over the program's own
// skin, with its real scan thread on the simulated HID class and the simulated mouse (cable and receiver
// both unplugged at first), through the end-to-end harness. Data folders live in a fresh temporary folder.
// What a test sees of the window and the mouse is one Seen record; a Want names the parts of it a test
// waits for.
#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <optional>
#include <ostream>
#include <vector>

#include "app/discovery/DeviceOptionUI.h"
#include "app/window/MainWnd.h"
#include "app/window/MainWndNames.h"
#include "common/MessagePump.h"
#include "common/SuiteFiles.h"
#include "devices/DevicePaths.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "e2e/AppHarness.h"
#include "e2e/OutsideSender.h"
#include "sim/SimMouse.h"
#include "ui/UILib.h"

namespace discovery {

using e2e::SendFromOutside;
using e2e::WaitWithoutDispatch;

// The window as this suite has always made it: a plain popup, not yet shown, with the stand-in layout.
inline e2e::WindowSetup StandInSetup() {
    e2e::WindowSetup setup;
    setup.layout = testsupport::SuiteFile("skin/main.xml");
    setup.style = WS_POPUP;
    setup.width = 1100;
    setup.height = 760;
    setup.centre = false;
    return setup;
}

// What a test sees: the claimed slots, the mouse's channel and listeners, its entry, the window.
struct Seen {
    std::vector<int> claimed;
    bool open = false;
    int receiverMode = 0;
    int chunk = 0;
    bool entryVisible = false;
    bool entrySelected = false;
    bool noDevice = false;
    bool wiredListener = false;
    bool receiverListener = false;
    bool windowVisible = false;
};

inline std::ostream& operator<<(std::ostream& os, const Seen& s) {
    os << "{claimed";
    for (int slot : s.claimed) os << " " << slot;
    return os << "; open " << s.open << ", receiver " << s.receiverMode << ", chunk " << s.chunk << "; entry "
              << (s.entryVisible ? "shown" : "hidden") << (s.entrySelected ? " selected" : "")
              << "; no-device " << s.noDevice << "; listeners wired " << s.wiredListener << " receiver "
              << s.receiverListener << "; window " << (s.windowVisible ? "shown" : "hidden") << "}";
}

// The parts of a Seen a step waits for; unnamed parts may be anything.
struct Want {
    std::optional<std::vector<int>> claimed;
    std::optional<bool> open;
    std::optional<int> chunk;
    std::optional<bool> entryVisible;
    std::optional<bool> entrySelected;
    std::optional<bool> noDevice;
    std::optional<bool> wiredListener;
    std::optional<bool> receiverListener;
    std::optional<bool> windowVisible;

    Want& Claimed(std::vector<int> v) { return claimed = std::move(v), *this; }
    Want& Open(bool v) { return open = v, *this; }
    Want& Wired() { return open = true, chunk = HID_WIRED_CHUNK, *this; }
    Want& ViaReceiver() { return open = true, chunk = HID_RECEIVER_CHUNK, *this; }
    Want& Entry(bool visible) { return entryVisible = visible, *this; }
    Want& Selected(bool v) { return entrySelected = v, *this; }
    Want& NoDevice(bool v) { return noDevice = v, *this; }
    Want& Listeners(bool wired, bool receiver) {
        return wiredListener = wired, receiverListener = receiver, *this;
    }
    Want& Window(bool visible) { return windowVisible = visible, *this; }

    bool Met(const Seen& s) const {
        return (!claimed || *claimed == s.claimed) && (!open || *open == s.open) &&
               (!chunk || *chunk == s.chunk) && (!entryVisible || *entryVisible == s.entryVisible) &&
               (!entrySelected || *entrySelected == s.entrySelected) &&
               (!noDevice || *noDevice == s.noDevice) &&
               (!wiredListener || *wiredListener == s.wiredListener) &&
               (!receiverListener || *receiverListener == s.receiverListener) &&
               (!windowVisible || *windowVisible == s.windowVisible);
    }
};

class Bench : public e2e::AppHarness {
public:
    Bench() : e2e::AppHarness(StandInSetup()) {}

    CDeviceOptionUI* MouseEntry() { return wnd.GetDeviceEntry(0); }

    Seen Observe() {
        Seen s;
        for (int i = 0; i < wnd.GetSlotCount(); ++i) {
            if (wnd.GetSlot(i).connected) s.claimed.push_back(i);
        }
        const e2e::DeviceView view = View(Mouse());
        s.open = view.open;
        s.receiverMode = view.receiverMode;
        s.chunk = view.chunk;
        s.entryVisible = view.entryShown;
        s.entrySelected = view.entrySelected;
        if (CTavrinMouseDevice* mouse = Mouse()) {
            s.wiredListener = mouse->IsEventListenerOpen(kMouseListenerWired);
            s.receiverListener = mouse->IsEventListenerOpen(kMouseListenerReceiver);
        }
        DuiLib::CControlUI* noDevice = Control(MainWndNames::NoDevice);
        s.noDevice = noDevice && noDevice->IsVisible();
        s.windowVisible = hwnd && ::IsWindowVisible(hwnd);
        return s;
    }

    // Dispatches until the window shows what `want` names (and `also` holds), or the deadline passes; the
    // entries' polls and retries on the way are stepped, not waited out.
    bool PumpUntil(const Want& want, const std::function<bool()>& also = nullptr, DWORD ms = 4000) {
        return AdvanceUntil([&] { return want.Met(Observe()) && (!also || also()); }, kSteppedMs, ms);
    }
    static constexpr DWORD kSteppedMs = 30000;

    size_t LinkChecksVia(sim::SimPort port) const {
        size_t n = 0;
        for (const sim::SimFrameRecord& frame : rig.mouse.device.firmware.FramesOf(CMD_LINK_CHECK))
            n += frame.port == port;
        return n;
    }

    // Log lines equal to `line`.
    int LogLines(const std::wstring& line) const {
        int n = 0;
        for (const std::wstring& seen : log.Lines()) n += seen == line;
        return n;
    }

    std::vector<LRESULT> answers;  // what forged messages were answered
};

}  // namespace discovery
