// The real main window over the built skin: its messages in their order behind the suspend gate, the tray
// toggle and menu, the light-control set message, the game messages and their restore, and messages another
// process forges.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <thread>

#include "MainWindowBench.h"
#include "app/window/MainWndWindowNames.h"
#include "app/window/OwnSendRecord.h"
#include "e2e/Placement.h"
#include "common/WindowShot.h"
#include "macro/HookMessages.h"
#include "panels/LightControlUI.h"
#include "panels/LightControls.h"

namespace {

using namespace DuiLib;
using mainwnd::Bench;
namespace names = MainWndWindowNames;

// A message from another thread, as another process's would arrive: the test thread keeps dispatching
// until it has been handled.
LRESULT SendFromOutside(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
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

// Whether a main-window timer is pending; it is gone afterwards.
bool TakeTimer(HWND hwnd, UINT_PTR id) { return ::KillTimer(hwnd, id) != FALSE; }

class MainWindow : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_NO_FATAL_FAILURE(b.Start()); }

    void Tray(LPARAM mouseMessage) { b.Send(WM_TRAYICON_MSG, 1, mouseMessage); }
    RECT WindowRect() {
        RECT rc = {};
        ::GetWindowRect(b.hwnd, &rc);
        return rc;
    }
    CDuiString LightStatusText() { return b.Control(names::LightControlStatus)->GetText(); }

    Bench b;
};

TEST_F(MainWindow, TrayClickHidesThenShowsItPlacedForTheMonitor) {
    ASSERT_TRUE(b.Visible());
    ::SetWindowPos(b.hwnd, nullptr, 5, 5, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    Tray(WM_LBUTTONUP);
    EXPECT_FALSE(b.Visible());
    EXPECT_EQ(WindowRect().left, 5) << "hiding does not place the window again";
    EXPECT_TRUE(b.Control(MainWndNames::NoDevice)->IsVisible());

    Tray(WM_LBUTTONUP);
    ASSERT_TRUE(b.Visible());
    e2e::ExpectPlacedForTheMonitor(b.wnd);

    testsupport::ParkPointer();
    testsupport::PumpPending(3, 20);
    testsupport::WindowShot shot(b.hwnd);
    shot.SavePng(L"main_window_from_tray.png");
}

// A minimised window is out of sight: the tray click brings it back restored and placed, never hides it.
TEST_F(MainWindow, TrayClickRestoresAMinimisedWindow) {
    ASSERT_TRUE(b.Visible());
    ::ShowWindow(b.hwnd, SW_MINIMIZE);
    ASSERT_TRUE(testsupport::PumpUntil([&] { return ::IsIconic(b.hwnd) != FALSE; }, 2000));
    Tray(WM_LBUTTONUP);
    EXPECT_TRUE(::IsWindowVisible(b.hwnd));
    EXPECT_FALSE(::IsIconic(b.hwnd));
    e2e::ExpectPlacedForTheMonitor(b.wnd);
}

TEST_F(MainWindow, TrayRightClickOpensTheMenuOnItsTimer) {
    Tray(WM_RBUTTONUP);
    EXPECT_EQ(b.wnd.GetTrayMenu(), nullptr) << "the menu waits for its timer";
    EXPECT_TRUE(testsupport::PumpUntil([&] { return b.wnd.GetTrayMenu() != nullptr; }, 2000));
    EXPECT_FALSE(TakeTimer(b.hwnd, CMainWnd::TIMER_MAIN_TRAY_MENU)) << "the timer is one-shot";
    CMenuWnd::DestroyMenu();
}

TEST_F(MainWindow, LightControlSetChangesOnlyOnItsOwnValues) {
    CTavrinMouseDevice* mouse = b.Mouse();
    ASSERT_NE(mouse, nullptr);
    struct Case {
        const char* what;
        WPARAM wParam;
        LPARAM lParam;
        int flag;
        const wchar_t* text;
        bool toldAgain;
    };
    const Case cases[] = {
        {"(1, 0) leaves the lights", 1, 0, 0, names::HostLeavesLight, true},
        {"wParam 2 is ignored", 2, 1, 0, names::HostLeavesLight, false},
        {"(1, 1) drives them", 1, 1, 1, names::HostControlsLight, true},
        {"(1, 7) keeps the flag and tells it again", 1, 7, 1, names::HostControlsLight, true},
        {"(0, 0) is ignored", 0, 0, 1, names::HostControlsLight, false},
        // Only 0 and 1 are values: -1 (every bit set in lParam) keeps the flag, whichever it is.
        {"(1, -1) keeps the flag on", 1, static_cast<LPARAM>(-1), 1, names::HostControlsLight, true},
        {"(1, 0) leaves the lights again", 1, 0, 0, names::HostLeavesLight, true},
        {"(1, -1) keeps the flag off", 1, static_cast<LPARAM>(-1), 0, names::HostLeavesLight, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int before = b.wnd.GetHostLightControl();
        mouse->SetHostLightControl(!before);  // so a broadcast shows
        b.Send(WM_LIGHT_CONTROL_SET_MSG, c.wParam, c.lParam);
        EXPECT_EQ(b.wnd.GetHostLightControl(), c.flag);
        EXPECT_EQ(LightStatusText(), CDuiString(c.text));
        EXPECT_EQ(mouse->IsHostLightControl(), c.toldAgain ? c.flag : !before);
    }
}

// Each row: what it changes, run once while the system runs and once while it is suspended.
struct GateRow {
    const char* what;
    std::function<void(Bench&)> arrange;
    std::function<void(Bench&)> send;
    std::function<bool(Bench&)> acted;
    bool passesGate;
};

TEST_F(MainWindow, RowsBehindTheSuspendGateWaitForTheResume) {
    const GateRow rows[] = {
        {"activation", [](Bench& b) { b.Send(WM_ACTIVATE, WA_INACTIVE, 0); },
         [](Bench& b) { b.Send(WM_ACTIVATE, WA_ACTIVE, 0); },
         [](Bench& b) { return b.wnd.IsWindowActive() == 1; }, true},
        {"instance message", [](Bench& b) { ::ShowWindow(b.hwnd, SW_HIDE); },
         [](Bench& b) { b.Send(InstanceActivateMessage(), 0, 1); }, [](Bench& b) { return b.Visible(); },
         true},
        {"light-control set", [](Bench& b) { b.Send(WM_LIGHT_CONTROL_SET_MSG, 1, 1); },
         [](Bench& b) { b.Send(WM_LIGHT_CONTROL_SET_MSG, 1, 0); },
         [](Bench& b) { return b.wnd.GetHostLightControl() == 0; }, true},
        {"tray toggle", [](Bench& b) { ::ShowWindow(b.hwnd, SW_SHOW); },
         [](Bench& b) { b.Send(WM_TRAYICON_MSG, 1, WM_LBUTTONUP); }, [](Bench& b) { return !b.Visible(); },
         false},
        {"setting progress", [](Bench& b) { b.Control(names::SettingProgress)->SetVisible(false); },
         [](Bench& b) { b.Send(WM_SHOW_SETTING_PROGRESS_MSG, 0, 0); },
         [](Bench& b) { return b.Control(names::SettingProgress)->IsVisible(); }, false},
        {"update badge", [](Bench& b) { b.Control(names::SetBtn)->SetForeImage(L"badge.png"); },
         [](Bench& b) { b.Send(WM_UPDATE_IS_LAST_MSG, 0, 0); },
         [](Bench& b) { return CDuiString(b.Control(names::SetBtn)->GetForeImage()).IsEmpty(); }, false},
        {"game message", [](Bench& b) { ::KillTimer(b.hwnd, CMainWnd::TIMER_MAIN_GAME_RESTORE); },
         [](Bench& b) { b.Send(HookMessageId(GameStart), 0, 1); },
         [](Bench& b) { return TakeTimer(b.hwnd, CMainWnd::TIMER_MAIN_GAME_RESTORE); }, false},
    };
    for (bool suspended : {false, true}) {
        for (const GateRow& row : rows) {
            SCOPED_TRACE(std::string(row.what) + (suspended ? ", suspended" : ", running"));
            row.arrange(b);
            if (suspended) b.Suspend();
            row.send(b);
            EXPECT_EQ(row.acted(b), !suspended || row.passesGate);
            if (suspended) b.Resume();
        }
    }
    EXPECT_EQ(suspendGate, 1);
}

TEST_F(MainWindow, SuspendTellsDevicesTheHostLeavesTheLightsUntilResume) {
    CTavrinMouseDevice* mouse = b.Mouse();
    ASSERT_NE(mouse, nullptr);
    b.Suspend();
    EXPECT_EQ(suspendGate, 0);
    EXPECT_EQ(mouse->IsHostLightControl(), 0);
    b.Resume();
    EXPECT_EQ(suspendGate, 1);
    EXPECT_EQ(mouse->IsHostLightControl(), 1);
}

// The profile picked in the combo is applied 400 ms later; a suspend in between drops it for good.
TEST_F(MainWindow, ProfileApplyPendingAtSuspendIsDropped) {
    ::SetTimer(b.hwnd, CMainWnd::TIMER_MAIN_PROFILE_APPLY, 400, nullptr);
    b.Suspend();
    b.Send(WM_TIMER, CMainWnd::TIMER_MAIN_PROFILE_APPLY, 0);  // it fires into the gate
    b.Resume();
    EXPECT_FALSE(TakeTimer(b.hwnd, CMainWnd::TIMER_MAIN_PROFILE_APPLY));
}

TEST_F(MainWindow, EscapeLeavesTheWindowOpen) {
    b.Send(WM_KEYDOWN, VK_ESCAPE, 0);
    testsupport::PumpPending(3, 10);
    EXPECT_TRUE(::IsWindow(b.hwnd));
    EXPECT_TRUE(b.Visible());
}

// A pick of the real menu: "exit" closes the window, another item (one no command answers, so nothing
// modal opens) leaves it.
TEST_F(MainWindow, MenuExitClosesTheWindow) {
    const wchar_t* menuXml =
        LR"(<Menu width="150"><MenuElement name="no_command" text="Other"/><MenuElement name="exit" text="Exit"/></Menu>)";
    for (const wchar_t* item : {L"no_command", names::ExitItem}) {
        SCOPED_TRACE(std::wstring(item));
        CMenuWnd* menu = CMenuWnd::CreateMenu(nullptr, menuXml, POINT{60, 60}, b.wnd.GetPaintManager());
        ASSERT_TRUE(::IsWindow(menu->GetHWND()));
        const RECT& rc = menu->GetManager()->FindControl(item)->GetPos();
        const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
        ::SendMessageW(menu->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        ::SendMessageW(menu->GetHWND(), WM_LBUTTONUP, 0, at);
        testsupport::PumpPending();
        delete menu;
    }
    EXPECT_FALSE(::IsWindow(b.hwnd));
    EXPECT_FALSE(b.wnd.IsWorkerRunning(CMainWnd::kScanWorkerSlot));
    Bench::DrainQuit();
}

TEST_F(MainWindow, ForgedMenuLanguageAndKeyHookMessagesChangeNothing) {
    // A language list of two, so index 1 would be a real language.
    testsupport::WriteBytes(b.roots.temp.File(L"Program") + L"\\DefaultData\\Language.config",
                            R"({"Language":[{"Language_ID":2052},{"Language_ID":1033}]})");
    ASSERT_EQ(b.wnd.GetLanguageCount(), 2);
    const int language = b.wnd.GetLanguageIndex();
    MenuCmd cmd = {};
    wcscpy(cmd.szName, names::ExitItem);
    SendFromOutside(b.hwnd, WM_MENUCLICK_MSG, reinterpret_cast<WPARAM>(&cmd), 0);
    SendFromOutside(b.hwnd, WM_MENUCLICK_MSG, 0, 0);
    ::PostMessageW(b.hwnd, WM_MENUCLICK_MSG, 0x12345678, 0);
    SendFromOutside(b.hwnd, WM_LANGUAGE_CHANGED_MSG, 1, 0);
    SendFromOutside(b.hwnd, WM_LANGUAGE_CHANGED_MSG, 0xFFFFFFFF, 0);
    SendFromOutside(b.hwnd, WM_KEYHOOK_SWITCH_MSG, 1, 0);
    testsupport::PumpPending(3, 10);
    EXPECT_TRUE(::IsWindow(b.hwnd));
    EXPECT_TRUE(b.Visible());
    EXPECT_EQ(b.wnd.GetLanguageIndex(), language);
    EXPECT_FALSE(b.wnd.IsKeyCaptureOn());

    // The system's DPI message from anyone: its rectangle is never read.
    SendFromOutside(b.hwnd, WM_DPICHANGED, MAKEWPARAM(120, 120), 0x10);
    EXPECT_TRUE(::IsWindow(b.hwnd));
    EXPECT_EQ(b.wnd.GetPaintManager()->GetDPIObj()->GetDPI(), 120);

    // The key field's own sends switch it.
    SendOwnMessage(b.hwnd, WM_KEYHOOK_SWITCH_MSG, 1, 0);
    EXPECT_TRUE(b.wnd.IsKeyCaptureOn());
    SendOwnMessage(b.hwnd, WM_KEYHOOK_SWITCH_MSG, 0, 0);
    EXPECT_FALSE(b.wnd.IsKeyCaptureOn());
}

// The scan's first pass may end before the placement timer: the window it shows is placed already, and
// the timer, with nothing left to do, is gone.
TEST(MainWindowStart, AWindowShownBeforeItsPlacementTimerIsPlacedFirst) {
    Bench b;
    b.hwnd = b.wnd.Create(nullptr, kProductName, WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, 0,
                          0, 0, 800, 572);
    ASSERT_NE(b.hwnd, nullptr);
    b.wnd.GetPaintManager()->UpdateLayout();
    ASSERT_TRUE(b.wnd.IsMainTimerArmed(CMainWnd::TIMER_MAIN_PLACEMENT));
    ASSERT_TRUE(testsupport::PumpUntil([&] { return b.Visible(); }, 4000));
    e2e::ExpectPlacedForTheMonitor(b.wnd);
    EXPECT_FALSE(b.wnd.IsMainTimerArmed(CMainWnd::TIMER_MAIN_PLACEMENT));
}

// A top-level window of another program, as the light tools have: it hears the announcement at start.
TEST(MainWindowStart, AnnouncesThatItDrivesTheLights) {
    static std::vector<std::pair<WPARAM, LPARAM>> heard;
    heard.clear();
    WNDCLASSW cls = {};
    cls.lpszClassName = L"LightToolStandIn";
    cls.hInstance = ::GetModuleHandleW(nullptr);
    cls.lpfnWndProc = [](HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) -> LRESULT {
        if (message != 0 && message == WM_LIGHT_CONTROL_NOTIFY_MSG) heard.emplace_back(wParam, lParam);
        return ::DefWindowProcW(hwnd, message, wParam, lParam);
    };
    ::RegisterClassW(&cls);
    HWND tool = ::CreateWindowW(cls.lpszClassName, L"tool", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                cls.hInstance, nullptr);
    ASSERT_NE(tool, nullptr);
    {
        Bench b;
        ASSERT_NO_FATAL_FAILURE(b.Start());
        EXPECT_TRUE(testsupport::PumpUntil([] { return !heard.empty(); }, 2000));
    }
    ::DestroyWindow(tool);
    ::UnregisterClassW(cls.lpszClassName, cls.hInstance);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, 1u);
    EXPECT_EQ(heard[0].second, 1);
}

}  // namespace
