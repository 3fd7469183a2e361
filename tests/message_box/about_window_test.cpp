// The About window: opened twice it stays one window, its version label in the current language and again
// after a language change, its close paths, and a picture of it.
#include <gtest/gtest.h>
#include <windows.h>

#include "DialogTestSupport.h"
#include "app/AboutWnd.h"
#include "app/VersionList.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"

using namespace DuiLib;

namespace {

// Drives the real About window through ShowAboutWindow, which does not return until the window has
// closed. Whatever needs the window open therefore runs in a ModalStep that is built before the
// call and fires from inside the modal loop. The step's lambda copies what it sees into locals of
// the test and then closes the window, and the expectations read those locals once the call has
// returned. The handle passed to ShowAboutWindow lives in the fixture, so a step can look at it,
// or pass it in again, while the outer call is still running.
class AboutWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogtest::LoadSkin();
        testsupport::ParkPointer();
    }
    // The language table belongs to the resource manager singleton, so the English one loaded by
    // the label test would otherwise stay in force for later tests in the same process.
    void TearDown() override { CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"); }

    static CControlUI* Find(HWND wnd, const wchar_t* name) {
        WindowImplBase* object = dialogtest::WindowObject(wnd);
        return object ? object->GetPaintManager()->FindControl(name) : nullptr;
    }
    static CDuiString VersionLabel(HWND wnd) {
        CControlUI* label = Find(wnd, DialogNames::SoftwareVerLabel);
        // A missing label reads as an empty text, so the comparison in the test fails instead of a
        // null pointer being read.
        return label ? label->GetText() : CDuiString();
    }

    HWND aboutHandle = nullptr;
};

TEST_F(AboutWindowTest, OpenedAgainWhileOpenItStaysOneWindow) {
    int windows = 0;
    HWND handleWhileOpen = nullptr;
    dialogtest::ModalStep step(DialogNames::AboutWndClass, [&](HWND about) {
        // Read inside the step because the handle has to be set during the outer call, not just
        // after it; it is expected to be null again at the end.
        handleWhileOpen = aboutHandle;
        // The menu item clicked again: returns at once, no second window.
        ShowAboutWindow(nullptr, aboutHandle, L"V9");
        // Counted before the click below, which closes the window.
        windows = dialogtest::CountThreadWindows(DialogNames::AboutWndClass);
        dialogtest::ClickControl(about, Find(about, DialogNames::CloseBtn));
    });
    ShowAboutWindow(nullptr, aboutHandle, ApplicationProduct().versionText);
    EXPECT_TRUE(step.ran);
    EXPECT_NE(handleWhileOpen, nullptr);
    EXPECT_EQ(windows, 1);
    EXPECT_EQ(aboutHandle, nullptr);
    EXPECT_EQ(dialogtest::CountThreadWindows(DialogNames::AboutWndClass), 0);
}

TEST_F(AboutWindowTest, TheVersionLabelFollowsTheLanguageAndKeepsTheVersion) {
    testsupport::TempDir dir;
    const std::wstring english = dir.File(L"lan_en.xml");
    testsupport::WriteBytes(english,
                            "<Language name=\"English\"><Text id=\"software_rev_text\" value=\"Version: \"/>"
                            "</Language>");
    CDuiString before;
    CDuiString after;
    bool hiddenTest = false;
    dialogtest::ModalStep step(DialogNames::AboutWndClass, [&](HWND about) {
        before = VersionLabel(about);
        CControlUI* textTest = Find(about, DialogNames::TextTest);
        hiddenTest = textTest && !textTest->IsVisible();
        // The new table has to be loaded before the message goes out, as the window takes its
        // prefix from the table in force. SendMessageW returns only after the window has handled
        // the message, so the label can be read right away.
        CResourceManager::GetInstance()->LoadLanguage(english.c_str());
        ::SendMessageW(about, DialogNames::LanguageChangedMessage, 1, 0);
        after = VersionLabel(about);
        ::PostMessageW(about, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    ShowAboutWindow(nullptr, aboutHandle, L"V0100");
    EXPECT_TRUE(hiddenTest);
    EXPECT_STREQ(before.GetData(), L"版本：V0100");
    // Only the prefix changes. The message carries no version, so the window must have kept V0100
    // from the time it was opened.
    EXPECT_STREQ(after.GetData(), L"Version: V0100");
    EXPECT_EQ(aboutHandle, nullptr);
}

TEST_F(AboutWindowTest, TheHomePageButtonDoesNothing) {
    bool openAfterClick = false;
    dialogtest::ModalStep step(DialogNames::AboutWndClass, [&](HWND about) {
        dialogtest::ClickControl(about, Find(about, DialogNames::HomepageBtn));
        // A close caused by the click could still be waiting in the queue, so messages are pumped
        // for a while before the window is asked for.
        testsupport::PumpFor(100);
        openAfterClick = ::IsWindow(about) != FALSE;
        ::PostMessageW(about, WM_CLOSE, 0, 0);
    });
    ShowAboutWindow(nullptr, aboutHandle, L"V0100");
    EXPECT_TRUE(openAfterClick);
}

TEST_F(AboutWindowTest, PictureOfTheAboutWindow) {
    bool saved = false;
    int width = 0;
    int height = 0;
    dialogtest::ModalStep step(DialogNames::AboutWndClass, [&](HWND about) {
        testsupport::PumpFor(200);
        testsupport::WindowShot shot(about);
        saved = shot.SavePng(L"about_window.png");
        width = shot.w;
        height = shot.h;
        ::PostMessageW(about, WM_CLOSE, 0, 0);
    });
    ShowAboutWindow(nullptr, aboutHandle, ApplicationProduct().versionText);
    EXPECT_TRUE(saved);
    EXPECT_EQ(width, DialogNames::AboutWidth);
    EXPECT_EQ(height, DialogNames::AboutHeight);
}

}  // namespace
