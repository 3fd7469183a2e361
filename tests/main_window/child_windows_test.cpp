// The main window's About window: a language applied while it is open reaches it, and the tray's toggle
// closes it before hiding the main window.
#include <gtest/gtest.h>

#include "MainWindowBench.h"
#include "common/UserRegistry.h"

namespace {

using mainwnd::Bench;

CMainWnd* g_window = nullptr;
HWND g_about = nullptr;
int g_languageMessages = 0;
bool g_closedByToggle = false;

LRESULT CALLBACK WatchSends(int code, WPARAM wParam, LPARAM lParam) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (code == HC_ACTION && sent->hwnd == g_about && sent->message == WM_LANGUAGE_CHANGED_MSG)
        ++g_languageMessages;
    return ::CallNextHookEx(nullptr, code, wParam, lParam);
}

// Runs inside the About window's modal loop.
void CALLBACK WhileAboutIsOpen(HWND, UINT, UINT_PTR id, DWORD) {
    ::KillTimer(nullptr, id);
    g_about = g_window->GetAboutWindow();
    HHOOK hook = ::SetWindowsHookExW(WH_CALLWNDPROC, WatchSends, nullptr, ::GetCurrentThreadId());
    g_window->ApplyLanguage(0);
    ::UnhookWindowsHookEx(hook);
    ::SendMessageW(g_window->GetHWND(), WM_TRAYICON_MSG, 1, WM_LBUTTONUP);
    g_closedByToggle = g_about && !::IsWindow(g_about);
    if (g_about && ::IsWindow(g_about)) ::SendMessageW(g_about, WM_CLOSE, 0, 0);
}

TEST(ChildWindows, AboutFollowsTheLanguageAndClosesWithTheTrayToggle) {
    testsupport::UserRegistry registry;  // the languages applied here are stored nowhere a user would see
    Bench b;
    ASSERT_NO_FATAL_FAILURE(b.Start());
    g_window = &b.wnd;
    b.wnd.ApplyLanguage(1);  // so that applying the first language while the About window is open changes it
    ::SetTimer(nullptr, 0, 50, WhileAboutIsOpen);
    b.wnd.ShowAboutWindow();  // returns when the About window is closed
    EXPECT_NE(g_about, nullptr);
    EXPECT_EQ(g_languageMessages, 1);
    EXPECT_TRUE(g_closedByToggle);
    EXPECT_EQ(b.wnd.GetAboutWindow(), nullptr);
    EXPECT_EQ(b.wnd.GetLanguageIndex(), 0);
    g_window = nullptr;
}

}  // namespace
