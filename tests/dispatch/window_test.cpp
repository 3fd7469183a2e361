// The dispatch in the real main window over the built skin, with its scan on the simulated HID class and the
// simulated mouse: the title bar's close and no-device buttons, the light-control switch and its broadcast,
// the profile combo's delayed apply, the key-capture focus, the About menu and the mouse zone selection.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

#include "common/DeviceDataRoots.h"
#include "RecordingMainWnd.h"
#include "app/window/AppMessages.h"
#include "app/DialogNames.h"
#include "app/window/MainWndNames.h"
#include "app/dispatch/MainWndNotifyNames.h"
#include "app/StartupControls.h"
#include "base/ProgramFolder.h"
#include "e2e/LightNoticeWindow.h"
#include "common/MessagePump.h"
#include "common/TempDir.h"
#include "common/WindowShot.h"
#include "controls/DeviceKeyButtonUI.h"
#include "devices/DevicePaths.h"
#include "devices/mouse/TavrinMouseDevice.h"
#include "hid/HidCommand.h"
#include "sim/SimMouse.h"
#include "sim/SimOpenFaults.h"
#include "ui/UILib.h"

namespace {

using namespace NotifyNames;
using dispatch::RecordingMainWnd;

// Stands in for the user's local application-data folder and the program folder while it lives.
class DataRoots : public testsupport::DeviceDataRoots {
public:
    DataRoots() : DeviceDataRoots({L"mouse.Json", L"default_light.json"}) {}
};

class DispatchWindow : public ::testing::Test {
protected:
    DispatchWindow() {
        DuiLib::CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
        DuiLib::CResourceManager::GetInstance()->LoadResource(L"res.xml", nullptr);
        DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml");
        RegisterStartupControls();
        RegisterAppMessages();
        mouse.PlugCable(false);
        mouse.PlugReceiver(false);
    }
    ~DispatchWindow() override {
        if (hwnd && ::IsWindow(hwnd)) ::DestroyWindow(hwnd);
        testsupport::PumpPending(2, 0);
        DuiLib::CResourceManager::Release();
    }
    void SetUp() override {
        hwnd = wnd.Create(nullptr, L"RX7KA Driver", WS_POPUP, 0, 0, 0, 1000, 640);
        ASSERT_NE(hwnd, nullptr);
        wnd.GetPaintManager()->UpdateLayout();  // the first layout sends "windowinit"
        // The scan's first pass shows the window.
        ASSERT_TRUE(testsupport::PumpUntil([&] { return ::IsWindowVisible(hwnd) != FALSE; }, 5000));
        testsupport::PumpPending(2, 0);
        wnd.routed.clear();  // what the start routed ("root" resized) is not under test
    }

    DuiLib::CControlUI* Control(const wchar_t* name) { return wnd.GetPaintManager()->FindControl(name); }
    void Click(const wchar_t* name) {
        DuiLib::CControlUI* control = Control(name);
        ASSERT_NE(control, nullptr) << name;
        wnd.GetPaintManager()->SendNotify(control, TypeClick);
    }
    CTavrinMouseDevice* Mouse() {
        return wnd.GetMice().empty() ? nullptr : dynamic_cast<CTavrinMouseDevice*>(wnd.GetMice().front());
    }
    bool PlugMouse() {
        mouse.PlugCable(true);
        return testsupport::PumpUntil(
            [&] {
                return Mouse() && Mouse()->GetCommandChannel().IsOpen() && wnd.GetCurrentDevice() == Mouse();
            },
            5000);
    }
    size_t SettingsWrites() const { return mouse.device.firmware.FramesOf(CMD_WRITE_SETTINGS).size(); }

    DataRoots roots;
    sim::SimOpenFaultBackend backend;
    sim::ScopedHidBackend installed{backend};
    sim::SimMouse mouse{backend};
    RecordingMainWnd wnd;  // after the simulated device: it lets go of its handles first
    HWND hwnd = nullptr;
};

// The About window is modal: the click arrives from inside its loop, as the user's would.
RecordingMainWnd* g_clicking = nullptr;
void CALLBACK ClickCloseWhenAboutOpens(HWND, UINT, UINT_PTR id, DWORD) {
    if (!g_clicking || !g_clicking->GetAboutWindow() || !::IsWindowVisible(g_clicking->GetAboutWindow()))
        return;
    ::KillTimer(nullptr, id);
    DuiLib::CControlUI* close = g_clicking->GetPaintManager()->FindControl(DialogNames::CloseBtn);
    if (close) g_clicking->GetPaintManager()->SendNotify(close, TypeClick);
    g_clicking = nullptr;
}

TEST_F(DispatchWindow, CloseButtonClosesTheAboutWindowAndHidesTheMainWindow) {
    g_clicking = &wnd;
    const UINT_PTR timer = ::SetTimer(nullptr, 0, 50, &ClickCloseWhenAboutOpens);
    wnd.OnMenuCommand(MenuAbout);  // returns when the About window has closed
    ::KillTimer(nullptr, timer);
    EXPECT_EQ(g_clicking, nullptr) << "the About window never opened";
    EXPECT_EQ(wnd.GetAboutWindow(), nullptr);
    EXPECT_FALSE(::IsWindowVisible(hwnd));
    EXPECT_TRUE(::IsWindow(hwnd)) << "the program goes on in the tray";
    // The root's size notifications may come in between; they only place the window after a display change.
    std::vector<std::wstring> routed;
    for (const std::wstring& name : wnd.routed)
        if (name != L"PlaceAfterDisplayChange") routed.push_back(name);
    EXPECT_EQ(routed, (std::vector<std::wstring>{L"ShowAboutWindow", L"CloseChildWindows"}));
}

TEST_F(DispatchWindow, NoDeviceButtonHidesTheWindow) {
    Click(NoDeviceOkBtn);
    EXPECT_FALSE(::IsWindowVisible(hwnd));
    EXPECT_TRUE(::IsWindow(hwnd));
    EXPECT_TRUE(wnd.routed.empty());
}

TEST_F(DispatchWindow, LightControlSwitchBroadcastsEachChange) {
    e2e::LightNoticeWindow probe;
    ASSERT_NE(probe.hwnd, nullptr);
    ASSERT_TRUE(PlugMouse());
    Click(LightControlStatus);
    EXPECT_EQ(Control(LightControlStatus)->GetText(), LightControlOffText);
    EXPECT_EQ(Mouse()->IsHostLightControl(), 0);
    ASSERT_TRUE(testsupport::PumpUntil([] { return e2e::LightNoticeWindow::Notices().size() >= 1; }));
    testsupport::PumpPending(2, 0);
    testsupport::WindowShot(hwnd).SavePng(L"dispatch_light_control_off.png");

    Click(LightControlStatus);
    EXPECT_EQ(Control(LightControlStatus)->GetText(), LightControlOnText);
    EXPECT_EQ(Mouse()->IsHostLightControl(), 1);
    ASSERT_TRUE(testsupport::PumpUntil([] { return e2e::LightNoticeWindow::Notices().size() >= 2; }));
    EXPECT_EQ(e2e::LightNoticeWindow::Notices(), (std::vector<std::pair<WPARAM, LPARAM>>{{1, 0}, {1, 1}}));
}

TEST_F(DispatchWindow, TwoQuickProfilePicksApplyOnce) {
    DuiLib::CComboUI combo;
    combo.SetName(ProfileCombo);
    dispatch::Send(wnd, &combo, TypeItemSelect);
    testsupport::PumpFor(150);
    dispatch::Send(wnd, &combo, TypeItemSelect);
    const DWORD lastPick = ::GetTickCount();
    testsupport::PumpFor(1000);
    EXPECT_EQ(wnd.profileTimerFires, 1);
    // The delay runs from the last pick (the tick counter's grain allowed for).
    EXPECT_GE(wnd.profileTimerTick - lastPick, 350u);
}

TEST_F(DispatchWindow, KeyCaptureFocusSwitchesTheHookThroughOwnSends) {
    DuiLib::CEditUI edit;
    edit.SetName(KeyCaptureEdit);
    dispatch::Send(wnd, &edit, TypeSetFocus);
    dispatch::Send(wnd, &edit, TypeKillFocus);
    EXPECT_EQ(wnd.keyHookSwitches, (std::vector<std::pair<WPARAM, bool>>{{1, true}, {0, true}}));
}

// Every light zone button of the mouse picture range-selected, as a drag over the whole picture leaves it.
void SelectAllZones(DuiLib::CControlUI* panel) {
    auto* container = static_cast<DuiLib::CContainerUI*>(panel->GetInterface(L"Container"));
    for (int i = 0; i < container->GetCount(); ++i) {
        DuiLib::CControlUI* child = container->GetItemAt(i);
        if (DuiLib::CDuiString(child->GetClass()).Compare(kDeviceKeyButtonClass) == 0)
            static_cast<CDeviceKeyButtonUI*>(child)->SetRangeSelected(1);
    }
}

TEST_F(DispatchWindow, ZoneSelectionWritesOnlyWhenTheProfileNameFileExists) {
    ASSERT_TRUE(PlugMouse());
    DuiLib::CControlUI* panel = Control(MouseKeyLightPanel);
    ASSERT_NE(panel, nullptr);
    SelectAllZones(panel);
    testsupport::PumpFor(1500);
    const size_t before = SettingsWrites();
    wnd.GetPaintManager()->SendNotify(panel, TypeSelectEnd);
    EXPECT_EQ(SettingsWrites(), before) << "no file of the profile name: nothing is written";

    // The window's profile name is empty, so its file is the product folder's ".json".
    const std::wstring file = GetLocalAppDataRoot().str() + L"\\" + kProductName + L"\\.json";
    testsupport::WriteBytes(file, "{}");
    wnd.GetPaintManager()->SendNotify(panel, TypeSelectEnd);
    EXPECT_GT(SettingsWrites(), before);
}

TEST_F(DispatchWindow, PartialZoneSelectionWritesNothing) {
    ASSERT_TRUE(PlugMouse());
    testsupport::WriteBytes(GetLocalAppDataRoot().str() + L"\\" + kProductName + L"\\.json", "{}");
    DuiLib::CControlUI* panel = Control(MouseKeyLightPanel);
    ASSERT_NE(panel, nullptr);
    SelectAllZones(panel);
    static_cast<CDeviceKeyButtonUI*>(Control(L"light_2"))->SetRangeSelected(0);
    testsupport::PumpFor(1500);
    const size_t before = SettingsWrites();
    wnd.GetPaintManager()->SendNotify(panel, TypeSelectEnd);
    EXPECT_EQ(SettingsWrites(), before);
}

}  // namespace
