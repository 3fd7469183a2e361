#include <gtest/gtest.h>

#include <vector>

#include "RoutedWindow.h"
#include "common/MessagePump.h"
#include "ui/UIMenu.h"

using namespace DuiLib;
using uitest::RoutedWindow;

namespace {

const wchar_t* kMenu = LR"(<Menu width="150"><MenuElement name="about" text="About"/></Menu>)";

// Opens a menu on the owner and clicks its one item; the 0x479 is then queued for the owner.
void PickFromMenu(RoutedWindow& owner) {
    CMenuWnd* menu = CMenuWnd::CreateMenu(nullptr, kMenu, POINT{60, 60}, &owner.pm);
    ASSERT_TRUE(::IsWindow(menu->GetHWND()));
    const RECT& rc = menu->GetManager()->FindControl(L"about")->GetPos();
    const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    ::SendMessageW(menu->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(menu->GetHWND(), WM_LBUTTONUP, 0, at);
    testsupport::PumpPending();
    delete menu;
}

// The owner's queue was already awake when the pick came: the pick still waits for the owner's 0x479.
TEST(MenuPick, ReachesTheOwnerEvenBehindAWakeUpAlreadyQueued) {
    RoutedWindow owner;
    std::vector<std::wstring> picks;
    owner.onMessage = [&](UINT msg, WPARAM wParam, LPARAM) {
        if (msg != WM_MENUCLICK) return false;
        MenuCmd cmd = {};
        if (CMenuWnd::TakeMenuCmd(owner.hWnd, wParam, cmd)) picks.push_back(cmd.szName);
        return true;
    };
    ASSERT_TRUE(CPaintManagerUI::Post(owner.pm.GetPostTarget(), [] {}));
    PickFromMenu(owner);
    EXPECT_EQ(picks, (std::vector<std::wstring>{L"about"}));
}

TEST(MenuPick, NotTakenIsLetGoOnceTheOwnerHadItsTurn) {
    RoutedWindow owner;
    std::vector<WPARAM> tickets;
    owner.onMessage = [&](UINT msg, WPARAM wParam, LPARAM) {
        if (msg == WM_MENUCLICK) tickets.push_back(wParam);  // handled without taking the pick
        return msg == WM_MENUCLICK;
    };
    PickFromMenu(owner);
    ASSERT_EQ(tickets.size(), 1u);
    MenuCmd cmd = {};
    EXPECT_FALSE(CMenuWnd::TakeMenuCmd(owner.hWnd, tickets[0], cmd));
}

TEST(MenuPick, OwnerWindowGoneLetsThePickGo) {
    RoutedWindow owner;
    CMenuWnd* menu = CMenuWnd::CreateMenu(nullptr, kMenu, POINT{60, 60}, &owner.pm);
    const RECT& rc = menu->GetManager()->FindControl(L"about")->GetPos();
    const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    ::SendMessageW(menu->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(menu->GetHWND(), WM_LBUTTONUP, 0, at);
    MSG msg = {};
    ASSERT_TRUE(::PeekMessageW(&msg, owner.hWnd, WM_MENUCLICK, WM_MENUCLICK, PM_REMOVE));
    const HWND gone = owner.hWnd;
    ::DestroyWindow(owner.hWnd);
    owner.pm.RunPosted();  // what was posted for the window is dropped
    MenuCmd cmd = {};
    EXPECT_FALSE(CMenuWnd::TakeMenuCmd(gone, msg.wParam, cmd));
    testsupport::PumpPending();
    delete menu;
}

}  // namespace
