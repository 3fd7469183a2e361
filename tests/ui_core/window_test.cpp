/*
 * Puts real windows through creation, painting, mouse input, modal loops, a DPI change and
 * closing, and checks what the system and the library report. The fixture sets the skin folder and
 * loads resources and language before each test, because the windows take their layout from there.
 * The test window logs notifications, clicks and its first and last moments in plain members,
 * which the tests read once messages have been pumped or sent. A window's closing also runs
 * through messages, so a test that looks at its end must first let them be handled.
 */
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <vector>

#include "UiTestSupport.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"

using namespace DuiLib;
using testsupport::PumpUntil;

namespace {

class CTestWnd : public WindowImplBase {
public:
    CTestWnd() { BindNotify(L"click", &CTestWnd::OnClick); }
    // Counts the calls and notes whether the layout's root already existed by then. A window
    // without a layout gets this call too, with no root.
    void InitWindow() override {
        ++initCount;
        rootAtInit = m_pm.GetRoot() != nullptr;
    }
    // Recorded before the base class acts, so the log has the notification even if handling it
    // changes the window.
    void Notify(TNotifyUI& msg) override {
        recorder.Notify(msg);
        WindowImplBase::Notify(msg);
    }
    void OnClick(TNotifyUI& msg) { clicked.push_back(msg.pSender->GetName().str()); }

    int initCount = 0;
    bool rootAtInit = false;
    bool finalSeen = false;
    uitest::NotifyRecorder recorder;
    std::vector<std::wstring> clicked;

protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAUiTestWnd"; }
    CDuiString GetSkinLayoutName() override { return L"XML_TEST_WINDOW"; }
    // The flag is raised after the base class has finished, so whoever waits on it knows that work
    // is done.
    void OnFinalMessage(HWND hWnd) override {
        WindowImplBase::OnFinalMessage(hWnd);
        finalSeen = true;
    }
};

class RealWindow : public ::testing::Test {
protected:
    // The skin folder comes first because the two file names that follow are relative to it.
    void SetUp() override {
        CPaintManagerUI::SetResourcePath(uitest::SkinDir().c_str());
        ASSERT_TRUE(CResourceManager::GetInstance()->LoadResource(L"res.xml"));
        ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lang_en.xml"));
    }
    void TearDown() override { CResourceManager::Release(); }
};

TEST_F(RealWindow, BuiltFromSkinTitledSizedAndPainted) {
    CTestWnd wnd;
    // 800 by 572 differs from the layout's 360 by 240 in both directions, so the size check below
    // shows which one was used.
    HWND hwnd = wnd.Create(nullptr, L"RX7KA UI Test", WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 0, 0,
                           0, 800, 572);
    ASSERT_NE(hwnd, nullptr);
    wnd.CenterWindow();
    UpdateWindow(hwnd);
    PumpUntil([&] { return !wnd.recorder.empty(); });

    wchar_t title[64] = {};
    GetWindowTextW(hwnd, title, 64);
    EXPECT_STREQ(title, L"RX7KA UI Test");
    RECT rc;
    GetWindowRect(hwnd, &rc);
    EXPECT_EQ(rc.right - rc.left, 360);  // the layout's size wins over the size given to Create
    EXPECT_EQ(rc.bottom - rc.top, 240);
    EXPECT_EQ(wnd.initCount, 1);
    EXPECT_TRUE(wnd.rootAtInit);
    const std::vector<std::wstring> types = wnd.recorder.Types();
    EXPECT_EQ(std::count(types.begin(), types.end(), L"windowinit"), 1);

    testsupport::WindowShot shot(hwnd);
    // Stops here on a wrong width, since the probes below reach as far right as x = 344.
    ASSERT_EQ(shot.w, 360);
    EXPECT_TRUE(shot.SavePng(L"ui_window.png"));

    // Positions are pixels of the shot, and colours are written 0xRRGGBB.
    struct Probe {
        const char* what;
        int x, y;
        DWORD rgb;
    } probes[] = {
        {"title bar", 5, 16, 0x2D6CDF},        {"close button", 344, 4, 0xE04040},
        {"ok button", 30, 80, 0x30A050},       {"progress done", 100, 138, 0x2D6CDF},
        {"progress rest", 300, 138, 0x303030}, {"background", 200, 220, 0x1B1D22},
    };
    for (const Probe& p : probes) EXPECT_EQ(shot.Pixel(p.x, p.y), p.rgb) << p.what;
    // The translucent white control blends with the dark background.
    const DWORD mixed = shot.Pixel(330, 80);
    // The lowest byte is blue: 0x22 in the background and 0xFF in white, so a value between 0x60
    // and 0xB0 can come only from a mix.
    EXPECT_GT(mixed & 0xFF, 0x60u);
    EXPECT_LT(mixed & 0xFF, 0xB0u);
    // The PNG shows its red disc in the middle of its control (130..190 across).
    const DWORD dot = shot.Pixel(160, 82);
    EXPECT_GT((dot >> 16) & 0xFF, 0xC0u);
    EXPECT_LT((dot >> 8) & 0xFF, 0x40u);

    // Real mouse messages reach the notify map.
    SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(70, 80));
    // SendMessageW returns after the window has handled the message, so the click can be checked
    // at once without pumping.
    SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(70, 80));
    EXPECT_EQ(wnd.clicked, (std::vector<std::wstring>{L"okbtn"}));

    wnd.Close(0);
    // Wait for the end of the window before asking IsWindow, and before wnd goes out of scope.
    PumpUntil([&] { return wnd.finalSeen; });
    EXPECT_TRUE(wnd.finalSeen);
    EXPECT_FALSE(IsWindow(hwnd));
}

TEST_F(RealWindow, ShowModalReturnsTheCloseCode) {
    CTestWnd wnd;
    ASSERT_NE(wnd.Create(nullptr, L"modal", WS_POPUP, 0), nullptr);
    // Closing is asked for before the loop starts, so ShowModal has to find the request waiting
    // and still return its code, 7.
    wnd.Close(7);
    EXPECT_EQ(wnd.ShowModal(), 7u);
    EXPECT_TRUE(wnd.finalSeen);
}

// Sends WM_CLOSE with a code while a large local area, laid where an earlier call's frame was, watches
// for the code being written into it.
__attribute__((noinline)) bool CloseCodeLandsOnTheStack(HWND hwnd, UINT code) {
    // 4096 values of four bytes cover 16 KB of stack. Being volatile, the array is really zeroed
    // and really read back, and noinline gives it a frame of its own.
    volatile UINT area[4096];
    for (auto& v : area) v = 0;
    SendMessageW(hwnd, WM_CLOSE, code, 0);
    bool found = false;
    // The area was all zero, so the code must be a nonzero value or every element would match.
    for (auto& v : area) found = found || v == code;
    return found;
}

TEST_F(RealWindow, ShowModalDisablesItsOwnerAndPassesQuitOn) {
    CTestWnd owner;
    HWND ownerWnd = owner.Create(nullptr, L"owner", WS_POPUP, 0);
    ASSERT_NE(ownerWnd, nullptr);
    CTestWnd modal;
    HWND modalWnd = modal.Create(ownerWnd, L"modal", WS_POPUP, 0);
    ASSERT_NE(modalWnd, nullptr);
    struct Probe {
        HWND owner;
        bool ownerEnabled = true;
    };
    // The timer callback must be a lambda without captures to serve as a plain function pointer,
    // so it reaches the probe through static storage.
    static Probe probe;
    probe = Probe{ownerWnd};
    // Seen from inside the loop: the owner is disabled, then the program is asked to quit.
    SetTimer(modalWnd, 1, 1, [](HWND hwnd, UINT, UINT_PTR id, DWORD) {
        // One tick is enough; a second would post another quit.
        KillTimer(hwnd, id);
        probe.ownerEnabled = IsWindowEnabled(probe.owner) != FALSE;
        PostQuitMessage(42);
    });
    // The loop ended by the quit message and not by a close code, hence 0.
    EXPECT_EQ(modal.ShowModal(), 0u);
    EXPECT_FALSE(probe.ownerEnabled);
    EXPECT_TRUE(IsWindowEnabled(ownerWnd));
    ASSERT_TRUE(IsWindow(modalWnd));
    MSG msg = {};
    // The quit must be back in the queue for an outer loop to see. Taking it out here also keeps
    // it from ending the message loops of later tests.
    ASSERT_TRUE(PeekMessageW(&msg, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE));
    EXPECT_EQ(msg.wParam, 42u);
    // The loop is over: closing the window afterwards writes no result anywhere.
    EXPECT_FALSE(CloseCodeLandsOnTheStack(modalWnd, 0x5EC0DE77u));
    EXPECT_FALSE(IsWindow(modalWnd));
    DestroyWindow(ownerWnd);
}

TEST_F(RealWindow, MissingLayoutStillGivesAWindow) {
    // Only the layout name changes, so the counters of CTestWnd still work.
    class CBareWnd : public CTestWnd {
    protected:
        CDuiString GetSkinLayoutName() override { return L"no_such_layout.xml"; }
    } wnd;
    HWND hwnd = wnd.Create(nullptr, L"bare", WS_POPUP, 0, 0, 0, 100, 80);
    ASSERT_NE(hwnd, nullptr);
    EXPECT_EQ(wnd.GetPaintManager()->GetRoot(), nullptr);
    EXPECT_EQ(wnd.initCount, 1);
    DestroyWindow(hwnd);
}

}  // namespace

namespace {

TEST_F(RealWindow, DpiChangeResizesTheWindow) {
    CTestWnd wnd;
    HWND hwnd = wnd.Create(nullptr, L"dpi", WS_POPUP, 0);
    ASSERT_NE(hwnd, nullptr);
    // 144 is one and a half times 96, so 360 by 240 becomes 540 by 360.
    CPaintManagerUI::SetAllDPI(144);
    RECT rc;
    GetWindowRect(hwnd, &rc);
    EXPECT_EQ(rc.right - rc.left, 540);
    EXPECT_EQ(rc.bottom - rc.top, 360);
    // The DPI is set through a static call rather than on this window, so it is put back for the
    // tests that follow as well.
    CPaintManagerUI::SetAllDPI(96);
    GetWindowRect(hwnd, &rc);
    EXPECT_EQ(rc.right - rc.left, 360);
    DestroyWindow(hwnd);
}

}  // namespace
