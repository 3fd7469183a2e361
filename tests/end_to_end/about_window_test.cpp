// The About window opened from the tray menu as a user does, and asked for again from the menu while it is
// open: one window, the second pick brings nothing new; its close button ends it and gives the main window
// back.
#include <gtest/gtest.h>

#include <vector>

#include "MouseWindow.h"
#include "app/DialogNames.h"
#include "app/window/MainWndMessages.h"
#include "common/WindowShot.h"
#include "e2e/OutsideSender.h"
#include "e2e/UserInput.h"
#include "ui/UILib.h"

namespace {

using testsupport::ThreadWindowsOfClass;
using e2e_tests::WhileModal;

class AboutWindow : public e2e_tests::MouseWindow {
protected:
    // The tray icon's right click opens the menu; the user picks `item` in it.
    ::testing::AssertionResult PickFromTrayMenu(const wchar_t* item) {
        e2e::SendFromOutside(app.hwnd, WM_TRAYICON_MSG, 1, WM_RBUTTONUP);
        if (!app.PumpUntil([&] { return app.wnd.GetTrayMenu() != nullptr; }, 2000))
            return ::testing::AssertionFailure() << "the tray menu did not open";
        return e2e::Click(*app.wnd.GetTrayMenu()->GetManager(), item);
    }
    static DuiLib::CPaintManagerUI* ManagerOf(HWND wnd) {
        auto* object = reinterpret_cast<DuiLib::CWindowWnd*>(::GetWindowLongPtrW(wnd, GWLP_USERDATA));
        auto* window = dynamic_cast<DuiLib::WindowImplBase*>(object);
        return window ? window->GetPaintManager() : nullptr;
    }
};

TEST_F(AboutWindow, PickedAgainWhileOpenItStaysOneWindowAndClosesCleanly) {
    ASSERT_TRUE(StartWithWiredMouse());
    HWND about = nullptr;
    size_t windowsAfterSecondPick = 0;
    HWND handleAfterSecondPick = nullptr;
    bool ownerDisabled = false;
    std::wstring version;
    const bool ran = WhileModal::Run(
        DialogNames::AboutWndClass, [&] { ASSERT_TRUE(PickFromTrayMenu(L"about_menu")); },
        [&](HWND open) {
            about = open;
            ownerDisabled = !::IsWindowEnabled(app.hwnd);
            DuiLib::CPaintManagerUI* pm = ManagerOf(open);
            ASSERT_NE(pm, nullptr);
            version = e2e::ReadControl(*pm, DialogNames::SoftwareVerLabel).text;
            testsupport::PumpFor(100);
            EXPECT_TRUE(testsupport::WindowShot(open).SavePng(L"main_about_window.png"));
            // The menu picked again: it returns at once.
            EXPECT_TRUE(PickFromTrayMenu(L"about_menu"));
            app.Settle();
            windowsAfterSecondPick = ThreadWindowsOfClass(DialogNames::AboutWndClass).size();
            handleAfterSecondPick = app.wnd.GetAboutWindow();
            EXPECT_TRUE(e2e::Click(*pm, DialogNames::CloseBtn));
        });
    ASSERT_TRUE(ran) << "the About window never opened";
    EXPECT_TRUE(ownerDisabled) << "the main window waits while the About window is open";
    EXPECT_FALSE(version.empty());
    EXPECT_EQ(windowsAfterSecondPick, 1u);
    EXPECT_EQ(handleAfterSecondPick, about);

    // Closed: no About window left, the main window usable and shown.
    app.Settle();
    EXPECT_FALSE(::IsWindow(about));
    EXPECT_TRUE(ThreadWindowsOfClass(DialogNames::AboutWndClass).empty());
    EXPECT_EQ(app.wnd.GetAboutWindow(), nullptr);
    EXPECT_TRUE(::IsWindowEnabled(app.hwnd));
    EXPECT_TRUE(app.IsShown());
    EXPECT_TRUE(MouseListed());
    ASSERT_TRUE(app.Click(MainWndNames::NextDevice)) << "the main window takes the user's clicks again";
}

}  // namespace
