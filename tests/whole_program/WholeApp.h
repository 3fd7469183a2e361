#pragma once
// The finished program as a user meets it: the main window on every simulated device and the audio
// library's stand-in, each device reached by a click on its entry and changed on its panels by a user's
// hand, and what the device received and the per-user folder holds read back. The helpers act on the
// window shown now, so a test can close the program and go on with a second window on the same folder and
// the same simulated devices.
#include <gtest/gtest.h>
#include <json/json.h>

#include <cstdint>
#include <string>
#include <vector>

#include "app/discovery/DeviceOptionNames.h"
#include "app/discovery/DeviceOptionUI.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "app/window/MainWndMessages.h"
#include "app/window/MainWndWindowNames.h"
#include "base/DeviceKind.h"
#include "base/KeyInfo.h"
#include "base/ProgramFolder.h"
#include "devices/DevicePaths.h"
#include "devices/TavrinUSBDevice.h"
#include "devices/keyboard/KeyboardPageNames.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "dlls/osConfLib/OsConfLibStandIn.h"
#include "e2e/AppHarness.h"
#include "e2e/DeviceFrames.h"
#include "e2e/DeviceView.h"
#include "e2e/Dispatch.h"
#include "e2e/KeyPanel.h"
#include "e2e/LightOutput.h"
#include "e2e/OutsideSender.h"
#include "e2e/SettingsRecords.h"
#include "e2e/UserInput.h"
#include "macro/MacroFiles.h"
#include "panels/ControlBinder.h"
#include "panels/KeySetControls.h"
#include "panels/LightControlUI.h"
#include "panels/LightControls.h"
#include "panels/MagicControls.h"
#include "panels/Voice9170Controls.h"
#include "profile/ProfileKeys.h"

namespace whole {

inline std::wstring Indexed(const wchar_t* prefix, int n) { return prefix + std::to_wstring(n); }
inline int IntOf(const Json::Value& value) { return value.isInt() ? value.asInt() : -1; }

// The one change the suites of this folder make on a panel, each not the default profile's.
constexpr int kButtonsTab = 0;  // the mouse's setting page with its buttons
constexpr int kDpiTab = 1;      // the mouse's setting page of the DPI stages
constexpr int kDpiStage = 2;
constexpr int kDpiStep = 40;
constexpr int kMouseMediaButton = 3;
constexpr int kKeyboardMediaKey = 64;
constexpr int kMicLevel = 40;
constexpr int kEqPreset = 3;

// The audio endpoints the stand-in plays: the headset's output and its microphone.
inline const testsupport::Identity kOutput = {0x10, 1, 0, 1};
inline const testsupport::Identity kCapture = {0x20, 2, 0, 0};

// The audio library the program loads at start-up, by the same full path, so the test plays the machine's
// audio settings in the very copy the program uses.
class AudioStandIn {
public:
    AudioStandIn() {
        m_module = ::LoadLibraryW((GetProgramFolder().str() + L"SDK\\x64\\vista\\osConfLib.dll").c_str());
        standIn = testsupport::StandIn(m_module);
        if (!m_module) return;
        standIn.Reset();
        standIn.SetValue(kCapture, L"MuteControl", 0, L"0");
        standIn.SetValue(kCapture, L"VolumeScalarControl", -1, L"0.57");
    }
    ~AudioStandIn() {
        if (m_module) ::FreeLibrary(m_module);
    }
    AudioStandIn(const AudioStandIn&) = delete;
    AudioStandIn& operator=(const AudioStandIn&) = delete;
    bool Loaded() const { return m_module != nullptr; }
    std::wstring Capture(const wchar_t* name, int channel) const {
        return standIn.Value(kCapture, name, channel);
    }

    testsupport::StandIn standIn;

private:
    HMODULE m_module = nullptr;
};

// A light change a user makes on a page: an effect picked in the mode combo, then a preset colour clicked.
struct LightPick {
    int mode;
    int preset;
};

// The main window made again, as a second start of the program makes it, on the harness's folders and
// simulated devices; closed and destroyed before the harness lets go of them.
class SecondWindow {
public:
    ~SecondWindow() {
        if (hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
        e2e::DispatchQueued(2, 0);
    }
    ::testing::AssertionResult Open(const e2e::WindowSetup& setup = e2e::WindowSetup()) {
        hwnd = wnd.Create(nullptr, kProductName, setup.style, 0, 0, 0, setup.width, setup.height);
        if (!hwnd) return ::testing::AssertionFailure() << "the second window was not created";
        wnd.CenterWindow();
        wnd.GetPaintManager()->UpdateLayout();
        if (!testsupport::PumpUntil([&] { return ::IsWindowVisible(hwnd) != FALSE; }, 4000))
            return ::testing::AssertionFailure() << "the second window stayed hidden";
        e2e::DispatchQueued();
        return ::testing::AssertionSuccess();
    }

    e2e::HarnessMainWnd wnd;
    HWND hwnd = nullptr;
};

class WholeApp {
public:
    CMainWnd& Wnd() { return *m_shown; }
    DuiLib::CPaintManagerUI& Pm() { return *m_shown->GetPaintManager(); }
    // From here on the helpers act on `wnd` (a second start's window).
    void Use(CMainWnd& wnd) { m_shown = &wnd; }

    e2e::KindDevice Device(int kind) { return e2e::KindDevice(kind, app.rig.OfKind(kind), Wnd()); }
    CTavrinUSBDevice* Object(int kind) { return Device(kind).BaseObject(); }
    template <class T>
    T* ObjectAs(int kind) {
        return Device(kind).Object<T>();
    }
    sim::SimFirmware& Firmware(int kind) { return Device(kind).Firmware(); }
    e2e::DeviceView View(int kind) { return e2e::ViewOf(Wnd(), Object(kind)); }
    // A control of the kind's page: the shared panels carry the same names on every page.
    DuiLib::CControlUI* InPage(int kind, const wchar_t* name) {
        CTavrinUSBDevice* device = Object(kind);
        return device ? Pm().FindSubControlByName(device, name) : nullptr;
    }
    e2e::ControlState PageState(int kind, const wchar_t* name) {
        return e2e::ReadControl(InPage(kind, name));
    }
    CLightControlUI* LightPanel(int kind) {
        CTavrinUSBDevice* device = Object(kind);
        return device ? device->GetLightPanel() : nullptr;
    }

    // Listed, its channel open and its light running: the connect has run to its end.
    bool Connected(int kind) {
        CTavrinUSBDevice* device = Object(kind);
        if (!device || !device->GetCommandChannel().IsOpen() || !device->IsLightThreadRunning()) return false;
        const e2e::DeviceView view = View(kind);
        return view.entryShown && !view.noDevice;
    }
    // A chunk of 0: whatever the kind's own size is.
    bool ConnectedWithChunk(int kind, uint8_t chunk) {
        return Connected(kind) && (chunk == 0 || Object(kind)->GetCommandChannel().ChunkSize() == chunk);
    }

    // Plugs a way of the kind and steps the timers until its connect has run.
    ::testing::AssertionResult Plug(int kind, sim::SimPort way, uint8_t chunk) {
        Device(kind).Plug(way);
        if (!app.AdvanceUntil([&] { return ConnectedWithChunk(kind, chunk); }, 8000, 8000))
            return ::testing::AssertionFailure() << "kind " << kind << " did not connect: " << View(kind);
        app.AdvanceTimers(1000);
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    ::testing::AssertionResult Unplug(int kind, sim::SimPort way) {
        CTavrinUSBDevice* device = Object(kind);
        Device(kind).Unplug(way);
        if (!app.AdvanceUntil(
                [&] {
                    return !device->GetCommandChannel().IsOpen() && !e2e::ViewOf(Wnd(), device).entryShown;
                },
                8000, 8000))
            return ::testing::AssertionFailure() << "kind " << kind << " is still listed: " << View(kind);
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    // The keyboard's cable and receiver come in first: they hold the zero-id slots the pad would take.
    ::testing::AssertionResult PlugKeyboardThenPad() {
        Device(KindKeyboard).Plug(sim::SimPort::Wired);
        Device(KindKeyboard).Plug(sim::SimPort::Receiver);
        if (!app.AdvanceUntil(
                [&] {
                    CTavrinUSBDevice* k = Object(KindKeyboard);
                    return Connected(KindKeyboard) && k->IsEventListenerOpen(KindKeyboardReceiver);
                },
                8000, 8000))
            return ::testing::AssertionFailure() << "the keyboard did not come in both ways";
        return Plug(KindMousePad, sim::SimPort::Wired, 0);
    }
    // Every simulated device, each by cable (the keyboard's receiver too).
    ::testing::AssertionResult PlugAll() {
        ::testing::AssertionResult step = PlugKeyboardThenPad();
        if (step) step = Plug(KindMouse, sim::SimPort::Wired, HID_WIRED_CHUNK);
        if (step) step = Plug(KindUsbHeadset, sim::SimPort::Wired, 0);
        return step;
    }

    // The user's click on the kind's entry: its page is the one shown.
    ::testing::AssertionResult Select(int kind) {
        CTavrinUSBDevice* device = Object(kind);
        CDeviceOptionUI* entry = e2e::EntryOf(Wnd(), device);
        if (!entry) return ::testing::AssertionFailure() << "no entry for kind " << kind;
        if (Wnd().GetCurrentDevice() != device) {
            ::testing::AssertionResult clicked =
                e2e::Click(Pm().FindSubControlByName(entry, DeviceOptionNames::SelectOption));
            if (!clicked) return clicked;
        }
        if (!app.PumpUntil([&] { return View(kind).Listed() && Wnd().GetCurrentDevice() == device; }, 2000))
            return ::testing::AssertionFailure() << "the page is not shown: " << View(kind);
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    // A tab of the kind's page clicked; `shown` is a control that tab shows.
    ::testing::AssertionResult OpenTab(int kind, const wchar_t* tab, const wchar_t* shown) {
        DuiLib::CControlUI* control = InPage(kind, tab);
        if (!control)
            return ::testing::AssertionFailure() << "the page has no " << e2e::AppHarness::Utf8(tab);
        ::testing::AssertionResult clicked = e2e::Click(control);
        if (!clicked) return clicked;
        if (!app.PumpUntil([&] { return PageState(kind, shown).visible; }, 2000))
            return ::testing::AssertionFailure()
                   << e2e::AppHarness::Utf8(shown) << " is still " << PageState(kind, shown);
        app.AdvanceTimers(100);
        app.Settle();
        return ::testing::AssertionSuccess();
    }

    // The tabs that show the panels of those changes.
    ::testing::AssertionResult OpenMouseDpiTab() {
        return OpenTab(KindMouse, Indexed(kMouseSettingOptionPrefix, kDpiTab).c_str(),
                       Indexed(kDpiSliderPrefix, kDpiStage).c_str());
    }
    ::testing::AssertionResult OpenMouseButtonsTab() {
        return OpenTab(KindMouse, Indexed(kMouseSettingOptionPrefix, kButtonsTab).c_str(),
                       Indexed(L"key_", kMouseMediaButton).c_str());
    }
    ::testing::AssertionResult OpenKeyboardSystemTab() {
        return OpenTab(KindKeyboard, NotifyNames::SystemTab, kKeyboardWinLockOption);
    }
    ::testing::AssertionResult OpenVoiceTab() {
        return OpenTab(KindUsbHeadset, NotifyNames::VoiceTab, VoicePanelNames::MicInSlider);
    }
    ::testing::AssertionResult OpenMagicTab() {
        return OpenTab(KindUsbHeadset, NotifyNames::MagicTab, MagicPanelNames::EnableOption);
    }

    // An operation tab of the kind's page clicked; the page it shows is `page`.
    ::testing::AssertionResult OpenFunctionTab(int kind, const wchar_t* tab, int page) {
        ::testing::AssertionResult clicked = e2e::ClickIn(Object(kind), tab);
        if (!clicked) return clicked;
        if (!app.PumpUntil([&] { return Object(kind)->GetFunctionPage() == page; }, 2000))
            return ::testing::AssertionFailure() << "the page is still " << Object(kind)->GetFunctionPage();
        app.Settle();
        return ::testing::AssertionSuccess();
    }
    // How many entries a list of the kind's page holds; -1 when it has no such list.
    int CountIn(int kind, const wchar_t* name) {
        auto* list = dynamic_cast<DuiLib::CContainerUI*>(InPage(kind, name));
        return list ? list->GetCount() : -1;
    }

    // On the key panel (already shown) the key `n` is given "media_play"; the page's write button sends it.
    ::testing::AssertionResult AssignMediaPlay(int kind, int n) {
        CTavrinUSBDevice* device = Object(kind);
        ::testing::AssertionResult step = e2e::ClickIn(device, Indexed(L"key_", n).c_str());
        if (step) step = e2e::PickIn(device, KeySetPanelNames::Of(KeyCombo::Function), FuncMedia);
        if (step) step = e2e::PickIn(device, KeySetPanelNames::Of(KeyCombo::Media), e2e::kMediaPlayItem);
        if (!step) return step;
        if (device->GetKeyList().at(static_cast<size_t>(n)).Current.Type != KeyTypeMedia)
            return ::testing::AssertionFailure() << "key " << n << " did not take the media function";
        step = e2e::ClickIn(device, NotifyNames::KeyProSaveBtn);
        app.Settle();
        return step;
    }
    // On the macro panel (already shown) a new macro records one key press from the system's input.
    ::testing::AssertionResult RecordOneKeyMacro(int kind) {
        CTavrinUSBDevice* device = Object(kind);
        ::testing::AssertionResult step = e2e::ClickIn(device, NotifyNames::MacroNameAddBtn);
        if (step) step = e2e::ClickIn(device, NotifyNames::MacroRecordStartBtn);
        if (step) step = e2e::SystemKeyPress('A');
        if (step) step = e2e::SystemClick(InPage(kind, NotifyNames::MacroRecordStopBtn));
        app.Settle();
        return step;
    }
    // On the key panel (already shown) the key `n` plays the first macro of the list once.
    ::testing::AssertionResult PutFirstMacroOn(int kind, int n) {
        CTavrinUSBDevice* device = Object(kind);
        ::testing::AssertionResult step = e2e::ClickIn(device, Indexed(L"key_", n).c_str());
        if (step) step = e2e::PickIn(device, KeySetPanelNames::Of(KeyCombo::Function), FuncMacro);
        if (step) step = e2e::PickIn(device, KeySetPanelNames::Of(KeyCombo::Macro), 0);
        if (step) step = e2e::PickIn(device, KeySetPanelNames::Of(KeyCombo::MacroOver), e2e::kFirstPlayMode);
        if (!step) return step;
        const KeyInfo key = device->GetKeyList().at(static_cast<size_t>(n)).Current;
        if (key.Type != KeyTypeMacro || key.Param1 != 0 || key.Param2 != e2e::kFirstPlayMode)
            return ::testing::AssertionFailure() << "key " << n << " holds " << e2e::AssignmentWord(key);
        return ::testing::AssertionSuccess();
    }
    // The macros the kind's folder lists.
    std::vector<MacroListEntry> SavedMacros(int kind) {
        std::vector<MacroListEntry> macros;
        CMacroFolder(Object(kind)->GetUserDataFolder().str()).LoadList(macros);
        return macros;
    }

    // The light change by clicks on the lighting panel; the colour picked.
    ::testing::AssertionResult ChangeLight(int kind, const LightPick& pick, DWORD& colour) {
        CTavrinUSBDevice* device = Object(kind);
        ::testing::AssertionResult step = e2e::PickIn(device, LightPanelNames::ModeCombo, pick.mode);
        if (!step) return step;
        app.Settle();
        colour = LightPanel(kind)->GetPresetColor(pick.preset);
        step = e2e::ClickIn(device, IndexedControlName(LightPanelNames::PresetColorPrefix, pick.preset));
        app.Settle();
        return step;
    }
    // What the page and the device object show of a light change.
    void ExpectLightShown(int kind, const LightPick& pick, DWORD colour) {
        const LightSettings have = Object(kind)->GetLightSettings();
        EXPECT_EQ(have.Mode, pick.mode);
        EXPECT_EQ(have.Red, (colour >> 16) & 0xFF);
        EXPECT_EQ(have.Green, (colour >> 8) & 0xFF);
        EXPECT_EQ(have.Blue, colour & 0xFF);
        EXPECT_EQ(LightPanel(kind)->GetPaletteColor(), colour);
        EXPECT_EQ(PageState(kind, LightPanelNames::ModeCombo).curSel, pick.mode);
    }
    // The light change in the kind's profile file.
    void ExpectLightSaved(int kind, const LightPick& pick, DWORD colour) {
        const Json::Value light = Entry(kind)[ProfileKey::LightInfo];
        EXPECT_EQ(IntOf(light[ProfileKey::SelectItem]), pick.mode) << light;
        const LightSettings have = Object(kind)->GetLightSettings();
        EXPECT_EQ(have.Red, (colour >> 16) & 0xFF);
    }

    // The light change by clicks; the last settings write carries it, the profile keeps it.
    void ChangeLightAndCheck(int kind, const LightPick& pick, size_t recordSize, DWORD& colour) {
        e2e::FrameWatch watch(Firmware(kind));
        ASSERT_TRUE(ChangeLight(kind, pick, colour));
        const std::vector<std::vector<uint8_t>> records = e2e::SettingsRecords(watch.Frames());
        ASSERT_FALSE(records.empty()) << watch.Frames();
        EXPECT_EQ(records.back().size(), recordSize);
        // Mode, multicolour (off for a preset colour) and the colour itself, as the settings hold them.
        const std::vector<uint8_t> written = e2e::LightBytesOf(records.back());
        const std::vector<uint8_t> held = e2e::LightBytesFor(Object(kind)->GetLightSettings());
        ASSERT_EQ(written.size(), held.size());
        for (size_t i : {size_t(0), size_t(4), size_t(5), size_t(6), size_t(7)})
            EXPECT_EQ(written[i], held[i]) << "light byte " << i;
        EXPECT_EQ(written[0], pick.mode);
        EXPECT_EQ(written[4], 0);
        EXPECT_TRUE(Firmware(kind).ProtocolErrors().empty());
        ExpectLightShown(kind, pick, colour);
        ExpectLightSaved(kind, pick, colour);
    }
    // A click on an option of the kind's page that leaves it `on`.
    ::testing::AssertionResult SetOption(int kind, const wchar_t* name, bool on = true) {
        if (PageState(kind, name).selected == on) return ::testing::AssertionSuccess();
        ::testing::AssertionResult clicked = e2e::Click(InPage(kind, name));
        if (!clicked) return clicked;
        app.Settle();
        if (PageState(kind, name).selected == on) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure()
               << e2e::AppHarness::Utf8(name) << " after the click: " << PageState(kind, name);
    }

    // The device's entry in its profile file as it is on disk now.
    Json::Value Entry(int kind) {
        CTavrinUSBDevice* device = Object(kind);
        if (!device) return Json::Value();
        return e2e::ReadJsonFile(device->GetProfileName().str())[ProfileKey::Device][0];
    }
    // The profile file is in the per-user folder the harness gave the program.
    void ExpectProfileInUserFolder(int kind) {
        const std::wstring file = Object(kind)->GetProfileName().str();
        const std::wstring folder = app.folders.ProductFolder();
        EXPECT_EQ(file.compare(0, folder.size(), folder), 0) << e2e::AppHarness::Utf8(file.c_str());
        EXPECT_TRUE(e2e::FileExists(file)) << e2e::AppHarness::Utf8(file.c_str());
    }

    // The tray icon's right click opens the menu; the user picks `item` in it.
    ::testing::AssertionResult PickFromTrayMenu(const wchar_t* item) {
        e2e::SendFromOutside(app.hwnd, WM_TRAYICON_MSG, 1, WM_RBUTTONUP);
        if (!app.PumpUntil([&] { return app.wnd.GetTrayMenu() != nullptr; }, 2000))
            return ::testing::AssertionFailure() << "the tray menu did not open";
        return e2e::Click(*app.wnd.GetTrayMenu()->GetManager(), item);
    }

    // "Exit" in the tray menu ends the window and every light thread of `kinds`; a second start's window on
    // the same per-user folder, with the same devices still plugged, then connects each of them. From here
    // on the helpers act on that window.
    ::testing::AssertionResult ExitAndStartAgain(SecondWindow& second, const std::vector<int>& kinds) {
        const HWND first = app.hwnd;
        ::testing::AssertionResult step = PickFromTrayMenu(MainWndWindowNames::ExitItem);
        if (!step) return step;
        if (!app.PumpUntil([&] { return !::IsWindow(first); }, 4000))
            return ::testing::AssertionFailure() << "the window is still there";
        for (int kind : kinds)
            if (Object(kind)->IsLightThreadRunning())
                return ::testing::AssertionFailure() << "kind " << kind << " still runs its light thread";
        app.Stop();
        step = second.Open();
        if (!step) return step;
        Use(second.wnd);
        const auto allConnected = [&] {
            for (int kind : kinds)
                if (!Connected(kind)) return false;
            return true;
        };
        if (!app.AdvanceUntil(allConnected, 15000, 15000)) {
            ::testing::AssertionResult failed = ::testing::AssertionFailure();
            failed << "not every kind came back:";
            for (int kind : kinds) failed << " kind " << kind << " " << View(kind) << ";";
            return failed;
        }
        app.AdvanceTimers(1000);
        app.Settle();
        return ::testing::AssertionSuccess();
    }

    AudioStandIn audio;  // before the program: it must find the library as the test set it up
    e2e::AppHarness app;

private:
    CMainWnd* m_shown = &app.wnd;
};

}  // namespace whole
