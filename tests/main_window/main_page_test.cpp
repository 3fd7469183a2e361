// The main window's virtual window "mainpage" and its folders, without a window.
#include <gtest/gtest.h>

#include "MainWindowBench.h"
#include "app/window/MainPage.h"

namespace {

using namespace DuiLib;

// Checks, without creating a window, that a page takes the notifications marked with its virtual
// window's name for as long as it lives, and that the main window object works out its data
// folders. The pump counts the clicks that reach the window's own handler, so a click the page
// took leaves the count unchanged.
class CountingPump : public CNotifyPump {
public:
    CountingPump() {
        BindNotify(DUI_MSGTYPE_CLICK, [this](TNotifyUI&) { ++clicks; });
    }
    int clicks = 0;
};

TEST(MainPage, ClicksMarkedForItEndThereWhileItLives) {
    CountingPump window;
    CButtonUI button;
    button.SetName(L"device_select_next");
    TNotifyUI msg;
    msg.sType = DUI_MSGTYPE_CLICK;
    msg.pSender = &button;
    msg.sVirtualWnd = CMainPage::kVirtualWnd;
    {
        // The block bounds the page's life: its destructor must detach it from the pump before the
        // last click is sent.
        CMainPage page(window, nullptr);
        for (LPCTSTR type : {DUI_MSGTYPE_CLICK, DUI_MSGTYPE_SELECTCHANGED, DUI_MSGTYPE_ITEMCLICK}) {
            msg.sType = type;
            window.NotifyPump(msg);
        }
        EXPECT_EQ(window.clicks, 0);
        // The loop left the type at item click, which the pump does not count.
        msg.sType = DUI_MSGTYPE_CLICK;
        msg.sVirtualWnd = L"";
        window.NotifyPump(msg);
        EXPECT_EQ(window.clicks, 1) << "an unmarked click is the window's";
        msg.sVirtualWnd = CMainPage::kVirtualWnd;
    }
    // Still marked for the page, yet now counted: 1 becomes 2.
    window.NotifyPump(msg);
    EXPECT_EQ(window.clicks, 2) << "the page removed itself with its end";
}

TEST(MainWndFolders, DefaultDataBesideTheProgramAndTheUserFolderCreated) {
    // Declared before the window object, so the folders outlive it.
    mainwnd::DataRoots roots;
    ::CreateDirectoryW(roots.temp.File(L"LocalAppData").c_str(), nullptr);  // the user's folder exists
    CMainWnd wnd;
    EXPECT_EQ(std::wstring(wnd.GetDefaultDataFolder()), roots.temp.File(L"Program") + L"\\DefaultData\\");
    const std::wstring user = roots.temp.File(L"LocalAppData") + L"\\RX7KA Driver\\";
    EXPECT_EQ(std::wstring(wnd.GetAppDataFolder()), user);
    // The test made only the parent folder, so a directory found here was created through wnd.
    const DWORD attributes = ::GetFileAttributesW(user.c_str());
    ASSERT_NE(attributes, INVALID_FILE_ATTRIBUTES);
    EXPECT_TRUE(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace
