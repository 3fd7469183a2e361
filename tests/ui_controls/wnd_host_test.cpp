// The window host: a native window laid over the control's rectangle and shown or hidden with it.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>

#include "controls/WndUI.h"
#include "ui/UIManager.h"

using namespace DuiLib;

namespace {

// Reads the window's own style bit. IsWindowVisible would also depend on the windows above it.
bool HasVisibleStyle(HWND hWnd) { return (::GetWindowLongW(hWnd, GWL_STYLE) & WS_VISIBLE) != 0; }

// Where a window is, in its parent's client coordinates (or on the screen for a top-level one).
RECT PlaceOf(HWND hWnd) {
    RECT rc;
    ::GetWindowRect(hWnd, &rc);
    // GA_PARENT gives the parent and not the owner. For an owned popup that is the desktop, so its
    // rectangle stays in screen coordinates.
    HWND parent = ::GetAncestor(hWnd, GA_PARENT);
    if (parent && parent != ::GetDesktopWindow())
        ::MapWindowPoints(nullptr, parent, reinterpret_cast<POINT*>(&rc), 2);
    return rc;
}

// Gives each test a real window with a paint manager on it and a host control already tied to that
// manager. Tests create the hosted window themselves, since its style decides how it is placed.
class WndHost : public ::testing::Test {
protected:
    void SetUp() override {
        paint = ::CreateWindowExW(0, L"STATIC", L"paint", WS_POPUP | WS_VISIBLE, 200, 150, 400, 300, nullptr,
                                  nullptr, nullptr, nullptr);
        ASSERT_NE(paint, nullptr);
        pm.Init(paint);
        host.SetManager(&pm, nullptr, false);
    }
    void TearDown() override {
        // Unties the host while the paint window still exists. The child is checked first because
        // a test may have destroyed it already.
        host.SetManager(nullptr, nullptr, false);
        if (::IsWindow(child)) ::DestroyWindow(child);
        ::DestroyWindow(paint);
    }
    HWND MakeChild(DWORD style, HWND parent) {
        // Starts as 5 by 5 at the origin, so any other place found later was set by the host. Kept
        // in the member for TearDown.
        child =
            ::CreateWindowExW(0, L"STATIC", L"hosted", style, 0, 0, 5, 5, parent, nullptr, nullptr, nullptr);
        return child;
    }

    HWND paint = nullptr;
    HWND child = nullptr;
    CPaintManagerUI pm;
    CWndUI host;
};

TEST_F(WndHost, AChildWindowFollowsTheControlsPlaceAndVisibility) {
    host.SetPos(RECT{10, 20, 110, 70});
    ASSERT_NE(MakeChild(WS_CHILD, paint), nullptr);
    // Attach returns the window held before, so the first call gives null.
    EXPECT_EQ(host.Attach(child), nullptr);
    EXPECT_EQ(host.GetHostedWindow(), child);
    RECT rc = PlaceOf(child);
    EXPECT_EQ(rc.left, 10);
    EXPECT_EQ(rc.top, 20);
    EXPECT_EQ(rc.right, 110);
    EXPECT_EQ(rc.bottom, 70);
    EXPECT_TRUE(HasVisibleStyle(child)) << "a visible control shows its window";

    host.SetPos(RECT{30, 40, 90, 60});
    rc = PlaceOf(child);
    EXPECT_EQ(rc.left, 30);
    EXPECT_EQ(rc.bottom, 60);

    host.SetVisible(false);
    EXPECT_FALSE(HasVisibleStyle(child));
    // Visibility has two switches, the control's own and the one its container sets. Each is
    // turned off and on while the other stays on.
    host.SetVisible(true);
    EXPECT_TRUE(HasVisibleStyle(child));
    host.SetInternVisible(false);
    EXPECT_FALSE(HasVisibleStyle(child)) << "a hidden container hides it too";
    host.SetInternVisible(true);
    EXPECT_TRUE(HasVisibleStyle(child));
}

TEST_F(WndHost, AWindowOutsideThePaintWindowIsPlacedOnTheScreen) {
    host.SetPos(RECT{10, 20, 110, 70});
    ASSERT_NE(MakeChild(WS_POPUP, paint), nullptr);  // owned, not a child
    host.Attach(child);
    // The paint window is a frameless popup created at 200,150, so a control at 10,20 should put
    // its window at 210,170 on the screen.
    POINT origin = {0, 0};
    ::ClientToScreen(paint, &origin);
    const RECT rc = PlaceOf(child);
    EXPECT_EQ(rc.left, origin.x + 10);
    EXPECT_EQ(rc.top, origin.y + 20);
    EXPECT_EQ(rc.right - rc.left, 100);
}

TEST_F(WndHost, WithoutAWindowMovesAndVisibilityChangesAreIgnored) {
    host.SetPos(RECT{10, 20, 110, 70});
    host.SetVisible(false);
    host.SetVisible(true);
    EXPECT_EQ(host.GetHostedWindow(), nullptr);
    ASSERT_NE(MakeChild(WS_CHILD | WS_VISIBLE, paint), nullptr);
    host.Attach(child);
    ::DestroyWindow(child);
    host.SetPos(RECT{1, 2, 3, 4});  // a window that is gone is left alone
    host.SetVisible(false);
    // Detaching still returns the old handle, though its window is already destroyed.
    EXPECT_EQ(host.Attach(nullptr), child);
}

TEST(WndHostFactory, CreatesTheHostUnderItsClassName) {
    std::unique_ptr<CControlUI> control(CWndUI::CreateControl());
    EXPECT_STREQ(control->GetClass(), kWndClass);
    EXPECT_NE(control->GetInterface(kWndClass), nullptr);
}

}  // namespace
