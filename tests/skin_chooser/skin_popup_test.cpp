// The skin chooser in the real main window, as a user meets it: the skin button opens one popup under
// itself, each of its buttons changes the background of "root" at once (pictures of the set and the reset
// are also recorded in "main.ini"), a custom picture comes through the open dialog, and a click anywhere
// in the main window closes the popup.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "app/skin/SkinFrame.h"
#include "app/skin/SkinNames.h"
#include "app/skin/SkinObserver.h"
#include "app/window/MainWndWindowNames.h"
#include "common/TempDir.h"
#include "common/WindowShot.h"
#include "e2e/AppHarness.h"
#include "e2e/UserInput.h"
#include "ui/UIContainer.h"
#include "ui/UITabLayout.h"

namespace {

using DuiLib::CControlUI;

// Every control of a tree with this name, in layout order.
void CollectNamed(CControlUI* control, const wchar_t* name, std::vector<CControlUI*>& found) {
    if (!control) return;
    if (_wcsicmp(control->GetName(), name) == 0) found.push_back(control);
    auto* container = static_cast<DuiLib::CContainerUI*>(control->GetInterface(L"Container"));
    if (!container) return;
    for (int i = 0; i < container->GetCount(); ++i) CollectNamed(container->GetItemAt(i), name, found);
}

BOOL CALLBACK CountFrame(HWND wnd, LPARAM count) {
    wchar_t name[64] = {};
    ::GetClassNameW(wnd, name, 64);
    if (wcscmp(name, SkinNames::WindowClass) == 0 && ::IsWindowVisible(wnd)) ++*reinterpret_cast<int*>(count);
    return TRUE;
}

// Popup windows of this thread that are shown.
int OpenFrames() {
    int count = 0;
    ::EnumThreadWindows(::GetCurrentThreadId(), CountFrame, reinterpret_cast<LPARAM>(&count));
    return count;
}

std::wstring IniValue(const std::wstring& path, const wchar_t* key) {
    wchar_t value[512] = {};
    ::GetPrivateProfileStringW(SkinNames::Section, key, L"<none>", value, 512, path.c_str());
    return value;
}

class SkinChooser : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(app.StartShown()); }

    ::testing::AssertionResult Open() {
        ::testing::AssertionResult clicked = app.Click(MainWndWindowNames::SkinBtn);
        if (!clicked) return clicked;
        app.Settle();
        if (!CSkinFrame::Current()) return ::testing::AssertionFailure() << "no popup after the click";
        e2e::LayOut(Popup());
        return ::testing::AssertionSuccess();
    }
    DuiLib::CPaintManagerUI& Popup() { return CSkinFrame::Current()->PaintManager(); }
    std::vector<CControlUI*> PopupButtons(const wchar_t* name) {
        std::vector<CControlUI*> found;
        CollectNamed(Popup().GetRoot(), name, found);
        return found;
    }
    // A click on one of the popup's controls; the tab page it lies on is picked first, as a user would.
    ::testing::AssertionResult ClickInPopup(CControlUI* control, const wchar_t* page = nullptr) {
        if (page) {
            ::testing::AssertionResult picked = e2e::Click(Popup(), page);
            if (!picked) return picked;
            e2e::LayOut(Popup());
        }
        ::testing::AssertionResult clicked = e2e::Click(control);
        app.Settle();
        return clicked;
    }
    CControlUI* Root() { return app.Control(SkinNames::Root); }
    std::wstring Ini() { return app.UserFile(SkinNames::ChoiceFile); }

    e2e::AppHarness app;
};

// A start shows the skin's own picture, as a reset does.
TEST_F(SkinChooser, StartShowsTheDefaultPicture) {
    ASSERT_NE(Root(), nullptr);
    EXPECT_STREQ(Root()->GetBkImage(), SkinNames::DefaultImage);
    EXPECT_EQ(Root()->GetBkColor(), 0u);
    EXPECT_NE(app.Pm().GetImageEx(SkinNames::DefaultImage), nullptr);
    EXPECT_EQ(CSkinFrame::Current(), nullptr);
}

TEST_F(SkinChooser, PopupHangsUnderTheSkinButton) {
    ASSERT_TRUE(Open());
    HWND popup = CSkinFrame::Current()->GetHWND();
    RECT button = app.Control(MainWndWindowNames::SkinBtn)->GetPos();
    ::MapWindowPoints(app.hwnd, HWND_DESKTOP, reinterpret_cast<POINT*>(&button), 2);
    RECT frame = {};
    ::GetWindowRect(popup, &frame);
    const SIZE size = Popup().GetInitSize();
    EXPECT_EQ(frame.right, button.right);
    EXPECT_EQ(frame.top, button.bottom);
    EXPECT_EQ(frame.right - frame.left, size.cx);
    EXPECT_EQ(frame.bottom - frame.top, size.cy);
    const LONG style = ::GetWindowLongW(popup, GWL_STYLE);
    const LONG exStyle = ::GetWindowLongW(popup, GWL_EXSTYLE);
    EXPECT_EQ(style & WS_CAPTION, 0);
    EXPECT_TRUE(style & WS_POPUP);
    EXPECT_EQ(exStyle & (WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST),
              WS_EX_NOACTIVATE | WS_EX_TOOLWINDOW | WS_EX_TOPMOST);
    EXPECT_EQ(::GetParent(popup), nullptr);
    wchar_t title[32] = {};
    ::GetWindowTextW(popup, title, 32);
    EXPECT_STREQ(title, SkinNames::WindowTitle);
    EXPECT_EQ(::GetClassLongW(popup, GCL_STYLE) & CS_DBLCLKS, static_cast<DWORD>(CS_DBLCLKS));
    EXPECT_TRUE(testsupport::WindowShot(popup).SavePng(L"skin_popup.png"));
}

// Every picture of the set: "root" shows it, "main.ini" records it.
TEST_F(SkinChooser, EachPictureOfTheSetIsShownAndRecorded) {
    ASSERT_TRUE(Open());
    const size_t count = PopupButtons(SkinNames::ImageButton).size();
    ASSERT_GT(count, 0u);
    for (size_t i = 0; i < count; ++i) {
        CControlUI* button = PopupButtons(SkinNames::ImageButton)[i];
        const std::wstring picture = button->GetUserData().GetData();
        SCOPED_TRACE(testing::PrintToString(picture));
        ASSERT_TRUE(ClickInPopup(button, SkinNames::ImagePage));
        EXPECT_EQ(std::wstring(Root()->GetBkImage()), picture);
        EXPECT_EQ(Root()->GetBkColor(), 0u);
        EXPECT_NE(app.Pm().GetImageEx(picture.c_str()), nullptr);
        EXPECT_EQ(IniValue(Ini(), SkinNames::FlagsKey), L"1");
        EXPECT_EQ(IniValue(Ini(), SkinNames::ImageKey), picture);
        EXPECT_NE(CSkinFrame::Current(), nullptr);  // it stays open for another choice
    }
    app.Screenshot(L"skin_background_picture.png");
}

// Every colour: "root" shows the button's own colour and no picture; "main.ini" keeps the last picture.
TEST_F(SkinChooser, EachColourIsShownAndNotRecorded) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ClickInPopup(PopupButtons(SkinNames::ImageButton).back(), SkinNames::ImagePage));
    const std::wstring picture = IniValue(Ini(), SkinNames::ImageKey);
    const size_t count = PopupButtons(SkinNames::ColorButton).size();
    ASSERT_GT(count, 0u);
    for (size_t i = 0; i < count; ++i) {
        CControlUI* button = PopupButtons(SkinNames::ColorButton)[i];
        SCOPED_TRACE(button->GetBkColor());
        ASSERT_TRUE(ClickInPopup(button, SkinNames::ColorPage));
        EXPECT_EQ(Root()->GetBkColor(), button->GetBkColor());
        EXPECT_STREQ(Root()->GetBkImage(), L"");
        EXPECT_EQ(IniValue(Ini(), SkinNames::FlagsKey), L"1");
        EXPECT_EQ(IniValue(Ini(), SkinNames::ImageKey), picture);
        // The colour shows where no panel covers "root": the empty corner of the no-device view.
        app.Screenshot(L"skin_background_colour.png");
        testsupport::WindowShot shot(app.hwnd);
        EXPECT_TRUE(testsupport::ColorsNear(shot.Pixel(20, shot.h - 20), button->GetBkColor() & 0xFFFFFF, 2))
            << std::hex << shot.Pixel(20, shot.h - 20);
    }
}

TEST_F(SkinChooser, ColourBeforeAnyPictureWritesNoFile) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ClickInPopup(PopupButtons(SkinNames::ColorButton).front(), SkinNames::ColorPage));
    EXPECT_EQ(::GetFileAttributesW(Ini().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(SkinChooser, ResetShowsAndRecordsTheDefault) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ClickInPopup(PopupButtons(SkinNames::ColorButton).front(), SkinNames::ColorPage));
    ASSERT_TRUE(ClickInPopup(Popup().FindControl(SkinNames::Reset)));
    EXPECT_STREQ(Root()->GetBkImage(), SkinNames::DefaultImage);
    EXPECT_EQ(Root()->GetBkColor(), 0u);
    EXPECT_EQ(IniValue(Ini(), SkinNames::FlagsKey), L"0");
    EXPECT_EQ(IniValue(Ini(), SkinNames::ImageKey), SkinNames::DefaultImage);
}

TEST_F(SkinChooser, PageButtonsSwitchTheTab) {
    ASSERT_TRUE(Open());
    auto tab = [&] { return e2e::ReadControl(Popup(), SkinNames::Tab).curSel; };
    EXPECT_EQ(tab(), SkinNames::ImageTabPage);
    ASSERT_TRUE(ClickInPopup(Popup().FindControl(SkinNames::ColorPage)));
    EXPECT_EQ(tab(), SkinNames::ColorTabPage);
    EXPECT_TRUE(e2e::ReadControl(PopupButtons(SkinNames::ColorButton).front()).visible);
    ASSERT_TRUE(ClickInPopup(Popup().FindControl(SkinNames::ImagePage)));
    EXPECT_EQ(tab(), SkinNames::ImageTabPage);
    EXPECT_STREQ(Root()->GetBkImage(), SkinNames::DefaultImage);  // turning pages changes nothing
}

// A PNG anywhere on the disk: shown by its full path, through the open dialog, never recorded.
TEST_F(SkinChooser, CustomPictureComesThroughTheOpenDialog) {
    testsupport::TempDir dir;
    const std::wstring chosen = dir.File(L"mine.png");
    const std::wstring other = dir.File(L"other.png");
    const std::wstring source = DuiLib::CPaintManagerUI::GetResourcePath().str() + L"skin\\bg_2.png";
    ASSERT_TRUE(::CopyFileW(source.c_str(), chosen.c_str(), FALSE));
    ASSERT_TRUE(::CopyFileW(source.c_str(), other.c_str(), FALSE));
    ASSERT_TRUE(Open());
    app.dialogs.Choose(chosen);
    ASSERT_TRUE(ClickInPopup(Popup().FindControl(SkinNames::Custom)));
    ASSERT_EQ(app.dialogs.Count(), 1u);
    const FileDialogRequest& request = app.dialogs.Requests()[0];
    EXPECT_EQ(request.kind, FileDialogKind::Open);
    EXPECT_EQ(request.owner, nullptr);
    EXPECT_EQ(request.filter, std::wstring(L"(*.png) \0 *.png \0(*.*)\0*.*\0\0", 28));
    EXPECT_EQ(request.defaultExtension, L"png");
    EXPECT_EQ(request.initialName, L"*.png");
    EXPECT_TRUE(request.flags & OFN_HIDEREADONLY);
    EXPECT_TRUE(request.flags & OFN_OVERWRITEPROMPT);
    EXPECT_EQ(std::wstring(Root()->GetBkImage()), chosen);
    EXPECT_EQ(Root()->GetBkColor(), 0u);
    EXPECT_NE(app.Pm().GetImageEx(chosen.c_str()), nullptr);
    EXPECT_EQ(app.Pm().GetImageEx(other.c_str()), nullptr);  // only what the user chose leaves the skin
    EXPECT_EQ(::GetFileAttributesW(Ini().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(SkinChooser, CancelledCustomPictureChangesNothing) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(ClickInPopup(PopupButtons(SkinNames::ColorButton).back(), SkinNames::ColorPage));
    const DWORD colour = Root()->GetBkColor();
    app.dialogs.Cancel();
    ASSERT_TRUE(ClickInPopup(Popup().FindControl(SkinNames::Custom)));
    EXPECT_EQ(app.dialogs.Count(), 1u);
    EXPECT_EQ(Root()->GetBkColor(), colour);
    EXPECT_STREQ(Root()->GetBkImage(), L"");
    EXPECT_EQ(::GetFileAttributesW(Ini().c_str()), INVALID_FILE_ATTRIBUTES);
}

TEST_F(SkinChooser, ClickElsewhereClosesWithoutChange) {
    ASSERT_TRUE(Open());
    ASSERT_TRUE(app.FocusAway());  // a press on a spot of the main window that acts on nothing
    app.Settle();
    EXPECT_EQ(CSkinFrame::Current(), nullptr);
    EXPECT_EQ(OpenFrames(), 0);
    EXPECT_STREQ(Root()->GetBkImage(), SkinNames::DefaultImage);
    EXPECT_EQ(::GetFileAttributesW(Ini().c_str()), INVALID_FILE_ATTRIBUTES);
}

// Another window taking the activation from the main window closes the popup.
TEST_F(SkinChooser, DeactivationClosesIt) {
    ASSERT_TRUE(Open());
    HWND other = ::CreateWindowExW(0, L"STATIC", L"other", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr,
                                   nullptr, nullptr, nullptr);
    ASSERT_NE(other, nullptr);
    ::SetActiveWindow(app.hwnd);
    ::SetActiveWindow(other);
    app.Settle();
    EXPECT_EQ(CSkinFrame::Current(), nullptr);
    ::DestroyWindow(other);
}

// The popup taking the activation itself keeps it open; losing the focus afterwards closes it.
TEST_F(SkinChooser, FocusLostClosesIt) {
    ASSERT_TRUE(Open());
    HWND popup = CSkinFrame::Current()->GetHWND();
    ::SetFocus(popup);
    app.Settle();
    ASSERT_NE(CSkinFrame::Current(), nullptr);
    if (::GetFocus() != popup) GTEST_SKIP() << "the system gave the popup no focus";
    ::SetFocus(app.hwnd);
    app.Settle();
    EXPECT_EQ(CSkinFrame::Current(), nullptr);
    EXPECT_FALSE(::IsWindow(popup));
}

TEST_F(SkinChooser, SecondSkinButtonClickLeavesOne) {
    ASSERT_TRUE(Open());
    HWND first = CSkinFrame::Current()->GetHWND();
    ASSERT_TRUE(Open());
    EXPECT_FALSE(::IsWindow(first));
    EXPECT_NE(CSkinFrame::Current(), nullptr);
    EXPECT_EQ(OpenFrames(), 1);
}

TEST_F(SkinChooser, LayoutHasEveryName) {
    ASSERT_TRUE(Open());
    for (const wchar_t* name : {SkinNames::ImageButton, SkinNames::ColorButton, SkinNames::ColorPage,
                                SkinNames::ImagePage, SkinNames::Reset, SkinNames::Custom, SkinNames::Tab}) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(name)));
        EXPECT_NE(Popup().FindControl(name), nullptr);
    }
    // Every picture of the set is in the skin folder.
    for (CControlUI* button : PopupButtons(SkinNames::ImageButton)) {
        SCOPED_TRACE(testing::PrintToString(std::wstring(button->GetUserData().GetData())));
        EXPECT_NE(app.Pm().GetImageEx(button->GetUserData()), nullptr);
    }
}

// The user clicks the main window while the open dialog is up: the popup goes only once the click that
// opened the dialog is done, and the confirmed picture is still shown.
TEST_F(SkinChooser, ClosedWhileTheDialogIsOpen) {
    const std::wstring chosen =
        DuiLib::CPaintManagerUI::GetResourcePath().str() + L"skin\\bg_3.png";  // any full path
    bool stillOpenInside = false;
    ASSERT_TRUE(Open());
    SetFileDialogAnswerer([&](const FileDialogRequest&, std::wstring& path) {
        EXPECT_TRUE(app.FocusAway());
        stillOpenInside = CSkinFrame::Current() != nullptr;
        path = chosen;
        return true;
    });
    ASSERT_TRUE(ClickInPopup(Popup().FindControl(SkinNames::Custom)));
    SetFileDialogAnswerer(nullptr);
    EXPECT_TRUE(stillOpenInside);
    EXPECT_EQ(std::wstring(Root()->GetBkImage()), chosen);
    app.Settle();
    EXPECT_EQ(CSkinFrame::Current(), nullptr);
    EXPECT_EQ(OpenFrames(), 0);
}

// A picture of the set, then a colour, then a new start over the same "main.ini": the skin's own picture
// is back, whatever the file names.
TEST(SkinChooserRestart, StartShowsTheSkinsOwnPictureWhateverMainIniSays) {
    std::string recorded;
    std::wstring picture;
    {
        e2e::AppHarness app;
        ASSERT_TRUE(app.StartShown());
        ASSERT_TRUE(app.Click(MainWndWindowNames::SkinBtn));
        app.Settle();
        ASSERT_NE(CSkinFrame::Current(), nullptr);
        DuiLib::CPaintManagerUI& popup = CSkinFrame::Current()->PaintManager();
        e2e::LayOut(popup);
        std::vector<CControlUI*> pictures;
        CollectNamed(popup.GetRoot(), SkinNames::ImageButton, pictures);
        ASSERT_FALSE(pictures.empty());
        picture = pictures.front()->GetUserData().GetData();
        ASSERT_TRUE(e2e::Click(pictures.front()));
        ASSERT_TRUE(e2e::Click(popup, SkinNames::ColorPage));
        e2e::LayOut(popup);
        ASSERT_TRUE(e2e::Click(popup.FindControl(SkinNames::ColorButton)));
        app.Settle();
        EXPECT_STREQ(app.Control(SkinNames::Root)->GetBkImage(), L"");
        EXPECT_EQ(IniValue(app.UserFile(SkinNames::ChoiceFile), SkinNames::ImageKey), picture);
        recorded = testsupport::ReadBytes(app.UserFile(SkinNames::ChoiceFile));
    }
    e2e::AppHarness again;
    const std::wstring ini = again.UserFile(SkinNames::ChoiceFile);
    for (size_t slash = ini.find(L'\\', 3); slash != std::wstring::npos; slash = ini.find(L'\\', slash + 1))
        ::CreateDirectoryW(ini.substr(0, slash).c_str(), nullptr);
    testsupport::WriteBytes(ini, recorded);
    ASSERT_TRUE(again.StartShown());
    EXPECT_STREQ(again.Control(SkinNames::Root)->GetBkImage(), SkinNames::DefaultImage);
    EXPECT_EQ(again.Control(SkinNames::Root)->GetBkColor(), 0u);
    EXPECT_EQ(IniValue(ini, SkinNames::ImageKey), picture);
}

}  // namespace
