#pragma once
// The main window, hidden, built from this suite's stand-in layout (skin/main.xml) over the program's own
// skin, with its real scan thread on the simulated HID class and the simulated mouse (cable and receiver
// both unplugged at first). Data folders live in a fresh temporary folder. What a test sees of the window
// and the mouse is one Seen record; a Want names the parts of it a test waits for.
#include <gtest/gtest.h>
#include <windows.h>

#include <atomic>
#include <functional>
#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include "app/DeviceOptionUI.h"
#include "app/MainWnd.h"
#include "app/MainWndNames.h"
#include "base/ProgramFolder.h"
#include "common/DebugLogCapture.h"
#include "common/MessagePump.h"
#include "common/SuiteFiles.h"
#include "common/TempDir.h"
#include "devices/DevicePaths.h"
#include "devices/TavrinMouseDevice.h"
#include "panels/PanelControls.h"
#include "sim/SimMouse.h"
#include "sim/SimOpenFaults.h"
#include "ui/UILib.h"

namespace discovery {

inline DuiLib::CDuiString SkinFolder() { return GetProgramFolder() + L"skin\\"; }

// Stands in for the user's local application-data folder and the program folder while it lives.
class DataRoots {
public:
    DataRoots() {
        SetLocalAppDataRoot(temp.File(L"LocalAppData").c_str());
        SetProgramDataRoot((temp.File(L"Program") + L"\\").c_str());
        CreateDirectoryW(temp.File(L"Program").c_str(), nullptr);
        const std::wstring defaults = temp.File(L"Program") + L"\\DefaultData";
        CreateDirectoryW(defaults.c_str(), nullptr);
        const std::wstring shipped = GetProgramFolder().str() + L"DefaultData\\";
        for (const wchar_t* file : {L"mouse.Json", L"default_light.json"})
            CopyFileW((shipped + file).c_str(), (defaults + L"\\" + file).c_str(), FALSE);
    }
    ~DataRoots() {
        SetLocalAppDataRoot(L"");
        SetProgramDataRoot(L"");
    }
    testsupport::TempDir temp;
};

// The main window with this suite's layout in place of the program's.
class TestMainWnd : public CMainWnd {
protected:
    DuiLib::CDuiString GetSkinLayoutName() override {
        return testsupport::SuiteFile("skin/main.xml").c_str();
    }
};

// The simulated HID class (whose opens for writing can be failed) with the mouse on it.
class Rig {
public:
    sim::SimOpenFaultBackend backend;
    sim::ScopedHidBackend installed{backend};
    sim::SimMouse mouse{backend};
};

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

class Bench {
public:
    Bench() {
        DuiLib::CPaintManagerUI::SetResourcePath(SkinFolder());
        DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml");
        RegisterPanelControls();
        RegisterDeviceOptionControl();
        rig.mouse.PlugCable(false);
        rig.mouse.PlugReceiver(false);
    }
    ~Bench() {
        Stop();
        DuiLib::CResourceManager::Release();
    }
    Bench(const Bench&) = delete;
    Bench& operator=(const Bench&) = delete;

    // Creates the window hidden and runs its initialisation: pages built, scan started.
    void Start() {
        hwnd = wnd.Create(nullptr, L"RX7KA Driver", WS_POPUP, 0, 0, 0, 1100, 760);
        ASSERT_NE(hwnd, nullptr);
        wnd.GetPaintManager()->UpdateLayout();
    }
    // Destroys the window, which stops the scan.
    void Stop() {
        if (hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
        hwnd = nullptr;
        testsupport::PumpPending(2, 0);
    }

    CTavrinMouseDevice* Mouse() const {
        return wnd.GetMice().empty() ? nullptr : dynamic_cast<CTavrinMouseDevice*>(wnd.GetMice().front());
    }
    CDeviceOptionUI* MouseEntry() { return wnd.GetDeviceEntry(0); }
    DuiLib::CControlUI* Control(const wchar_t* name) { return wnd.GetPaintManager()->FindControl(name); }

    Seen Observe() {
        Seen s;
        for (int i = 0; i < wnd.GetSlotCount(); ++i) {
            if (wnd.GetSlot(i).connected) s.claimed.push_back(i);
        }
        if (CTavrinMouseDevice* mouse = Mouse()) {
            CHidCommandChannel& channel = mouse->GetCommandChannel();
            s.open = channel.IsOpen() != 0;
            s.receiverMode = channel.receiverMode;
            s.chunk = channel.chunkSize;
            s.wiredListener = mouse->IsEventListenerOpen(kMouseListenerWired);
            s.receiverListener = mouse->IsEventListenerOpen(kMouseListenerReceiver);
        }
        if (CDeviceOptionUI* entry = MouseEntry()) {
            s.entryVisible = entry->IsEntryVisible();
            s.entrySelected = entry->IsDeviceSelected();
        }
        DuiLib::CControlUI* noDevice = Control(MainWndNames::NoDevice);
        s.noDevice = noDevice && noDevice->IsVisible();
        s.windowVisible = hwnd && ::IsWindowVisible(hwnd);
        return s;
    }

    // Dispatches until the window shows what `want` names (and `also` holds), or the deadline passes.
    bool PumpUntil(const Want& want, const std::function<bool()>& also = nullptr, DWORD ms = 4000) {
        return testsupport::PumpUntil([&] { return want.Met(Observe()) && (!also || also()); }, ms);
    }

    sim::SimFirmware& Firmware() { return rig.mouse.device.firmware; }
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

    DataRoots roots;
    Rig rig;
    testsupport::DebugLogCapture log;
    TestMainWnd wnd;  // after the rig: it lets go of its handles first
    HWND hwnd = nullptr;
    std::vector<LRESULT> answers;  // what forged messages were answered
};

// A message from another thread, as another process's would arrive: the test thread keeps dispatching
// until it has been handled. Returns the window's answer.
inline LRESULT SendFromOutside(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT answer = -1;
    std::atomic<bool> done{false};
    std::thread sender([&] {
        answer = ::SendMessageW(hwnd, message, wParam, lParam);
        done = true;
    });
    testsupport::PumpUntil([&] { return done.load(); }, 3000);
    sender.join();
    return answer;
}

// Waits without dispatching, so a send to this thread stays pending meanwhile.
template <class Done>
bool WaitWithoutDispatch(Done done, DWORD ms = 3000) {
    const DWORD start = ::GetTickCount();
    while (!done() && ::GetTickCount() - start < ms) ::Sleep(1);
    return done();
}

}  // namespace discovery
