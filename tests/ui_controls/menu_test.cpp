/*
 * Opens popup menus from markup, clicks their items and checks what reaches the owner window, then
 * checks a tray icon's setup and removal. A click posts WM_MENUCLICK to the owner with a ticket in
 * wParam, and the owner trades that ticket for the picked command through TakeMenuCmd. Because the
 * message is posted, the queue has to be pumped before the owner's records are read. A pick or
 * DestroyMenu closes the menu's window, but the menu object remains and the test deletes it.
 */
#include <gtest/gtest.h>

#include <vector>

#include "Ui2TestSupport.h"
#include "common/MessagePump.h"

using namespace DuiLib;
using testsupport::PumpPending;

namespace {

const wchar_t* kMenu =
    LR"(
<Menu width="150">
  <MenuElement name="setwnd_menu" text="Settings" userdata="u1"/>
  <MenuElement name="exit" text="Exit" checked="true"/>
</Menu>)";

// An owner window that turns every 0x479 into a pick the way the main window does.
struct Owner {
    // A static procedure has no object, so it finds its Owner through GWLP_USERDATA. That is set
    // only after CreateWindowExW returns; messages sent during creation go to DefWindowProcW and
    // never touch the pointer.
    static LRESULT CALLBACK Proc(HWND hWnd, UINT msg, WPARAM wParam, LPARAM lParam) {
        if (msg == WM_MENUCLICK) {
            auto* self = reinterpret_cast<Owner*>(::GetWindowLongPtrW(hWnd, GWLP_USERDATA));
            MenuCmd cmd = {};
            if (CMenuWnd::TakeMenuCmd(hWnd, wParam, cmd)) {
                self->picks.push_back(cmd.szName);
                self->checked.push_back(cmd.bChecked != FALSE);
            } else {
                ++self->refused;
            }
            return 0;
        }
        return ::DefWindowProcW(hWnd, msg, wParam, lParam);
    }
    Owner() {
        // Each Owner registers the class again. A repeat under the same name fails, which does no
        // harm because the first registration still serves.
        WNDCLASSW wc = {};
        wc.lpfnWndProc = Proc;
        wc.hInstance = ::GetModuleHandleW(nullptr);
        wc.lpszClassName = L"Ui2MenuOwner";
        ::RegisterClassW(&wc);
        hWnd = ::CreateWindowExW(0, L"Ui2MenuOwner", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                 wc.hInstance, nullptr);
        ::SetWindowLongPtrW(hWnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
        pm.Init(hWnd);
    }
    // The body runs before the members are destroyed, so the window goes while pm still exists.
    ~Owner() { ::DestroyWindow(hWnd); }
    HWND hWnd;
    CPaintManagerUI pm;
    std::vector<std::wstring> picks;
    std::vector<bool> checked;
    int refused = 0;
};

// A missing item ends only this helper, not the calling test. Both messages are sent, not posted,
// so the menu has handled the click by the time this returns.
void ClickItem(CMenuWnd* menu, const wchar_t* name) {
    CControlUI* item = menu->GetManager()->FindControl(name);
    ASSERT_NE(item, nullptr);
    const RECT& rc = item->GetPos();
    const LPARAM at = MAKELPARAM((rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2);
    ::SendMessageW(menu->GetHWND(), WM_LBUTTONDOWN, MK_LBUTTON, at);
    ::SendMessageW(menu->GetHWND(), WM_LBUTTONUP, 0, at);
}

TEST(Menu, PickReachesTheOwnerOnce) {
    Owner owner;
    CMenuWnd* menu = CMenuWnd::CreateMenu(nullptr, kMenu, POINT{100, 100}, &owner.pm, nullptr, 6);
    ASSERT_TRUE(::IsWindow(menu->GetHWND()));
    RECT rc = {};
    ::GetWindowRect(menu->GetHWND(), &rc);
    EXPECT_EQ(rc.left, 100);
    EXPECT_EQ(rc.top, 100);
    EXPECT_EQ(rc.right - rc.left, 150);
    // The markup gives a width but no height; 56 is what the menu arrives at for its two elements.
    EXPECT_EQ(rc.bottom - rc.top, 56);
    auto* exitItem = static_cast<CMenuElementUI*>(menu->GetManager()->FindControl(L"exit"));
    ASSERT_NE(exitItem, nullptr);
    EXPECT_TRUE(exitItem->IsChecked());
    ClickItem(menu, L"exit");
    PumpPending(5, 0);
    EXPECT_EQ(owner.picks, (std::vector<std::wstring>{L"exit"}));
    // The pick reports the check state given in the markup; clicking does not flip it.
    EXPECT_EQ(owner.checked, (std::vector<bool>{true}));
    EXPECT_EQ(owner.refused, 0);
    EXPECT_EQ(menu->GetHWND(), nullptr);  // the pick closed the menu; the object stays with its creator
    delete menu;
}

TEST(Menu, ForgedOrReplayedMessagesAreIgnored) {
    Owner owner;
    MenuCmd forged = {};
    wcscpy(forged.szName, L"exit");
    // What another process could post: an address, small numbers, anything.
    ::PostMessageW(owner.hWnd, WM_MENUCLICK, reinterpret_cast<WPARAM>(&forged), 0);
    ::PostMessageW(owner.hWnd, WM_MENUCLICK, 1, 0);
    ::PostMessageW(owner.hWnd, WM_MENUCLICK, 0, 0);
    PumpPending(5, 0);
    EXPECT_TRUE(owner.picks.empty());
    EXPECT_EQ(owner.refused, 3);

    // A genuine ticket is good once, and only for the window it went to.
    CMenuWnd* menu = CMenuWnd::CreateMenu(nullptr, kMenu, POINT{50, 50}, &owner.pm);
    ClickItem(menu, L"setwnd_menu");
    MSG msg = {};
    // Taking the message out by hand keeps it from Owner::Proc, which would use up the ticket
    // before the checks below.
    ASSERT_TRUE(::PeekMessageW(&msg, owner.hWnd, WM_MENUCLICK, WM_MENUCLICK, PM_REMOVE));
    MenuCmd cmd = {};
    // The pick may already have closed the menu, so the desktop window stands by as the wrong
    // receiver. The refusal must not use up the ticket, since the rightful owner redeems it next.
    EXPECT_FALSE(
        CMenuWnd::TakeMenuCmd(menu->GetHWND() ? menu->GetHWND() : ::GetDesktopWindow(), msg.wParam, cmd));
    EXPECT_TRUE(CMenuWnd::TakeMenuCmd(owner.hWnd, msg.wParam, cmd));
    EXPECT_STREQ(cmd.szName, L"setwnd_menu");
    EXPECT_STREQ(cmd.szUserData, L"u1");
    EXPECT_STREQ(cmd.szText, L"Settings");
    EXPECT_FALSE(CMenuWnd::TakeMenuCmd(owner.hWnd, msg.wParam, cmd));
    PumpPending(5, 0);
    delete menu;
}

TEST(Menu, AlignmentPlacesTheMenuAroundThePoint) {
    Owner owner;
    // With these flags the point is the menu's lower right corner: a menu of 150 by 56 at (400,
    // 300) starts at (250, 244).
    CMenuWnd* menu = CMenuWnd::CreateMenu(nullptr, kMenu, POINT{400, 300}, &owner.pm, nullptr,
                                          eMenuAlignment_Right | eMenuAlignment_Bottom);
    RECT rc = {};
    ::GetWindowRect(menu->GetHWND(), &rc);
    EXPECT_EQ(rc.right, 400);
    EXPECT_EQ(rc.bottom, 300);
    CMenuWnd::DestroyMenu();
    EXPECT_FALSE(::IsWindow(menu->GetHWND()));
    delete menu;
}

TEST(TrayIcon, CallbackMessageAndRemoval) {
    Owner owner;
    CTrayIcon tray;
    EXPECT_FALSE(tray.CreateTrayIcon(nullptr, 1));
    // The result goes unchecked, because adding an icon depends on a running taskbar. The message
    // and the receiver are expected to be set either way.
    tray.CreateTrayIcon(owner.hWnd, 1, L"RX7KA Driver");
    EXPECT_EQ(tray.GetCallbackMessage(), 0x401u);
    EXPECT_EQ(tray.GetReceiver(), owner.hWnd);
    tray.DeleteTrayIcon();
    EXPECT_FALSE(tray.IsVisible());
    tray.DeleteTrayIcon();  // twice is harmless
}

}  // namespace
