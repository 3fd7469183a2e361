// A real window: the pointer resting on a control brings WM_MOUSEHOVER and the control's tool tip, moving
// on or leaving hides it; Escape and Return reach ResponseDefaultKeyEvent; a right click on a control that
// asks for it sends "menu".
#include <gtest/gtest.h>
#include <windows.h>

#include <commctrl.h>

#include <string>
#include <vector>

#include "common/MessagePump.h"
#include "common/NotifyRecorder.h"
#include "common/WindowShot.h"
#include "ui/UILib.h"

using namespace DuiLib;
using testsupport::PumpFor;
using testsupport::PumpPending;
using testsupport::PumpUntil;

namespace {

// With an inset of 10, heights of 30 and a padding of 6, the rows start at y 10, 46, 82, 118 and
// 154, and the last ends at 184, inside the 200 high window. A further row would not fit, and its
// centre could no longer be pointed at.
const wchar_t* const kLayout =
    LR"(<Window size="320,200">
  <VerticalLayout bkcolor="#FF20232A" inset="10,10,10,10" childpadding="6">
    <Button name="tipped" height="30" tooltip="Saves the profile" text="tipped" textcolor="#FFFFFFFF"/>
    <Button name="titled" height="30" tooltip="The body" text="titled" textcolor="#FFFFFFFF"/>
    <Button name="silenced" height="30" tooltip="never shown" text="silenced" textcolor="#FFFFFFFF"/>
    <Button name="bare" height="30" text="bare" textcolor="#FFFFFFFF"/>
    <Button name="asks_menu" height="30" menu="true" text="menu" textcolor="#FFFFFFFF"/>
  </VerticalLayout>
</Window>)";

class CHoverWnd : public WindowImplBase {
public:
    // Title and text come in by reference, so changes made here decide what is shown: an emptied
    // text suppresses the tip, and a title is added without touching the text. The name is noted
    // first, so a suppressed tip still counts as asked for.
    void OnShowToolTip(CControlUI* pControl, CDuiString& sTitle, CDuiString& sText) override {
        asked.push_back(pControl->GetName().str());
        if (pControl->GetName() == L"silenced") sText.Empty();
        if (pControl->GetName() == L"titled") sTitle = L"A title";
    }
    LRESULT ResponseDefaultKeyEvent(WPARAM wParam) override {
        // Keeps the key and then lets the base class decide, so that recording does not change
        // what Return or Escape do.
        keys.push_back(wParam);
        return WindowImplBase::ResponseDefaultKeyEvent(wParam);
    }

    int hovers = 0;
    bool finalSeen = false;
    std::vector<std::wstring> asked;
    std::vector<WPARAM> keys;

protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAHoverTestWnd"; }
    CDuiString GetSkinLayoutName() override { return kLayout; }
    LRESULT HandleAppMessage(UINT uMsg, WPARAM, LPARAM, BOOL& bHandled) override {
        if (uMsg == WM_MOUSEHOVER) ++hovers;
        // Leaves the message unhandled, so counting a hover does not keep it from the code that
        // shows the tip.
        bHandled = FALSE;
        return 0;
    }
    void OnFinalMessage(HWND hWnd) override {
        WindowImplBase::OnFinalMessage(hWnd);
        // Set after the base class has finished, as the sign the Escape test waits for.
        finalSeen = true;
    }
};

class HoverWindow : public ::testing::Test {
protected:
    void SetUp() override {
        hwnd = wnd.Create(nullptr, L"hover", WS_POPUP | WS_VISIBLE, 0, 120, 120, 320, 200);
        ASSERT_NE(hwnd, nullptr);
        // Registered after Create, so notifications sent during creation are not in the notes the
        // tests compare.
        wnd.GetPaintManager()->AddNotifier(&rec);
        ::SetForegroundWindow(hwnd);
        ::UpdateWindow(hwnd);
        PumpPending();
    }
    void TearDown() override {
        // The Escape test has already destroyed its window by the time this runs.
        if (::IsWindow(hwnd)) ::DestroyWindow(hwnd);
        PumpPending(2);
    }
    POINT Centre(const wchar_t* name) {
        // The name must exist in the layout, since the result is used unchecked. Positions are in
        // client coordinates: "tipped" spans x 10..310 and y 10..40, so its centre is (160, 25).
        const RECT& rc = wnd.GetPaintManager()->FindControl(name)->GetPos();
        return POINT{(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    // The pointer goes there for real (hover tracking watches it) and the window hears the move.
    void PointAt(const wchar_t* name) {
        POINT p = Centre(name);
        // Two copies are needed because SetCursorPos takes screen coordinates while WM_MOUSEMOVE
        // carries client coordinates.
        POINT screen = p;
        ::ClientToScreen(hwnd, &screen);
        ::SetCursorPos(screen.x, screen.y);
        ::SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
    }
    bool TipShown() {
        HWND tip = wnd.GetToolTipWindow();
        // No tool tip window at all counts as not shown.
        return tip && ::IsWindowVisible(tip);
    }
    std::wstring TipText() {
        HWND tip = wnd.GetToolTipWindow();
        if (!tip) return L"";
        wchar_t text[256] = {};
        TTTOOLINFOW ti = {};
        // The size of the older structure is accepted by common controls before version 6 too,
        // which reject the full size.
        ti.cbSize = TTTOOLINFOW_V2_SIZE;
        ti.hwnd = hwnd;
        // Window and id together name the tool whose text is wanted; if they matched none, the
        // zeroed buffer would come back as an empty string.
        ti.uId = 1;
        ti.lpszText = text;
        ::SendMessageW(tip, TTM_GETTEXTW, 256, reinterpret_cast<LPARAM>(&ti));
        return text;
    }

    CHoverWnd wnd;
    HWND hwnd = nullptr;
    testsupport::NotifyRecorder rec;
};

TEST_F(HoverWindow, RestingOnAControlShowsItsTipAndMovingOnHidesIt) {
    PointAt(L"tipped");
    EXPECT_FALSE(TipShown());  // not at once: only when the pointer has rested
    ASSERT_TRUE(PumpUntil([&] { return TipShown(); }));
    EXPECT_GE(wnd.hovers, 1);  // the window itself heard the hover
    EXPECT_EQ(TipText(), L"Saves the profile");
    {
        testsupport::WindowShot shot(wnd.GetToolTipWindow());
        EXPECT_GT(shot.w, 20);
        shot.SavePng(L"ui_tooltip.png");
    }

    PointAt(L"bare");
    // Checked without pumping messages in between, so the move itself must have hidden the tip.
    EXPECT_FALSE(TipShown());
    // A control without a tip shows none, however long the pointer rests.
    PumpFor(900);
    EXPECT_FALSE(TipShown());

    PointAt(L"titled");
    ASSERT_TRUE(PumpUntil([&] { return TipShown(); }));
    // The title set in OnShowToolTip is held apart from the body, so it does not appear in this
    // text.
    EXPECT_EQ(TipText(), L"The body");
    testsupport::WindowShot(wnd.GetToolTipWindow()).SavePng(L"ui_tooltip_title.png");
    ::SendMessageW(hwnd, WM_MOUSELEAVE, 0, 0);
    // The leave message is sent directly, so hiding does not depend on where the real pointer is.
    EXPECT_FALSE(TipShown());
}

TEST_F(HoverWindow, TheWindowHasTheLastWordOnATip) {
    PointAt(L"silenced");
    // Waits for the hover first; without that, a tip that is not shown would prove nothing, as it
    // might just be too early.
    ASSERT_TRUE(PumpUntil([&] { return wnd.hovers >= 1; }));
    PumpPending();
    EXPECT_FALSE(TipShown());
    // Exactly one entry: a single rest on the control asks the window once.
    EXPECT_EQ(wnd.asked, std::vector<std::wstring>{L"silenced"});
}

TEST_F(HoverWindow, APressHidesTheTip) {
    PointAt(L"tipped");
    ASSERT_TRUE(PumpUntil([&] { return TipShown(); }));
    const POINT p = Centre(L"tipped");
    ::SendMessageW(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    // SendMessage returns after the press has been handled, so the tip must be gone already,
    // before the release.
    EXPECT_FALSE(TipShown());
    ::SendMessageW(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y));
}

TEST_F(HoverWindow, ARightClickOnAControlThatAsksSendsMenu) {
    // "bare" gets the same clicks as a counterexample: without menu="true" in its markup it must
    // send nothing.
    for (const wchar_t* name : {L"bare", L"asks_menu"}) {
        const POINT p = Centre(name);
        ::SendMessageW(hwnd, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(p.x, p.y));
        ::SendMessageW(hwnd, WM_RBUTTONUP, 0, MAKELPARAM(p.x, p.y));
    }
    PumpPending();
    std::vector<std::wstring> menus;
    for (const auto& n : rec.notes) {
        if (n.type == L"menu") menus.push_back(n.sender);
    }
    EXPECT_EQ(menus, std::vector<std::wstring>{L"asks_menu"});
}

TEST_F(HoverWindow, TheMenuKeyOpensTheFocusedControlsMenu) {
    wnd.GetPaintManager()->FindControl(L"asks_menu")->SetFocus();
    ::SetForegroundWindow(hwnd);
    ::SetFocus(hwnd);
    // Injected input goes to the foreground window, which is why the window is activated first.
    // Both the press and the release are sent, since Windows asks for the context menu when this
    // key is let go.
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = VK_APPS;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(::SendInput(2, input, sizeof(INPUT)), 2u);
    // The emptiness check has to come first, because back() on an empty list is undefined.
    EXPECT_TRUE(
        PumpUntil([&] { return !rec.Of(L"asks_menu").empty() && rec.Of(L"asks_menu").back() == L"menu"; }));
}

TEST_F(HoverWindow, ReturnIsLeftToTheFocusedControlAndEscapeCloses) {
    wnd.GetPaintManager()->FindControl(L"bare")->SetFocus();
    ::PostMessageW(hwnd, WM_KEYDOWN, VK_RETURN, 0);
    // The key was posted, not sent, so it passes through the message loop as a typed key would,
    // and has to be pumped before anything can be checked.
    PumpPending();
    EXPECT_EQ(wnd.keys, std::vector<WPARAM>{VK_RETURN});
    EXPECT_EQ(rec.Of(L"bare"), (std::vector<std::wstring>{L"setfocus", L"click"}));
    EXPECT_TRUE(::IsWindow(hwnd));

    // A real key press of Escape, through the system's input queue.
    ::SetForegroundWindow(hwnd);
    ::SetFocus(hwnd);
    INPUT input[2] = {};
    input[0].type = input[1].type = INPUT_KEYBOARD;
    input[0].ki.wVk = input[1].ki.wVk = VK_ESCAPE;
    input[1].ki.dwFlags = KEYEVENTF_KEYUP;
    ASSERT_EQ(::SendInput(2, input, sizeof(INPUT)), 2u);
    EXPECT_TRUE(PumpUntil([&] { return wnd.finalSeen; }));
    // Reading this after the window is gone is possible because wnd is a member of the fixture and
    // outlives its handle.
    EXPECT_EQ(wnd.keys.back(), static_cast<WPARAM>(VK_ESCAPE));
    EXPECT_FALSE(::IsWindow(hwnd));
}

}  // namespace
