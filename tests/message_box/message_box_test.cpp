// The real message box in its own window: the buttons each mode shows, what each way of closing answers,
// the title and the text as key or as ready text, the default owner, and a picture of the box.
#include <gtest/gtest.h>
#include <windows.h>

#include "DialogTestSupport.h"
#include "app/MsgWnd.h"
#include "base/DebugOutput.h"
#include "common/DebugLogCapture.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"

using namespace DuiLib;

namespace {

// Opens the real box with ShowMessageBox and works on it from inside its modal loop. Each test
// builds a ModalStep first, since the call returns only when the box is closed; the step reads
// controls, owner, DPI or pixels into locals and then closes the box in a chosen way. After the
// call the test compares those locals and the returned answer, 1 for confirmed and 0 for the other
// ways of closing. The default owner persists between calls, so the fixture clears it before and
// after every test.
class MessageBoxTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogtest::LoadSkin();
        SetMessageBoxOwner(nullptr);
        testsupport::ParkPointer();
    }
    void TearDown() override { SetMessageBoxOwner(nullptr); }

    static CControlUI* Find(HWND box, const wchar_t* name) {
        WindowImplBase* object = dialogtest::WindowObject(box);
        return object ? object->GetPaintManager()->FindControl(name) : nullptr;
    }
    static bool Shown(HWND box, const wchar_t* name) {
        CControlUI* control = Find(box, name);
        // An absent control counts as not shown, so false does not tell a hidden button from a
        // missing one.
        return control && control->IsVisible();
    }
};

// The first three click a button of the box. The others go to its window as messages, and
// ForeignCloseWithOne puts a 1 in the wParam of WM_CLOSE to imitate a confirmed close.
enum class Press { Close, Confirm, Cancel, SystemClose, Escape, ForeignCloseWithOne };

// The two shown flags describe the box before anything is pressed; answer is what ShowMessageBox
// returns after the press.
struct ModeCase {
    const char* what;
    int mode;
    Press press;
    bool confirmShown;
    bool cancelShown;
    int answer;
};

TEST_F(MessageBoxTest, EachModeShowsItsButtonsAndEachWayOfClosingAnswers) {
    const ModeCase cases[] = {
        {"confirm only, closed with its close button", CMsgWnd::kConfirmOnly, Press::Close, true, false, 0},
        {"confirm only, confirmed", CMsgWnd::kConfirmOnly, Press::Confirm, true, false, 1},
        {"confirm and cancel, cancelled", CMsgWnd::kConfirmCancel, Press::Cancel, true, true, 0},
        {"confirm and cancel, confirmed", CMsgWnd::kConfirmCancel, Press::Confirm, true, true, 1},
        {"confirm and cancel, closed with its close button", CMsgWnd::kConfirmCancel, Press::Close, true,
         true, 0},
        {"confirm and cancel, closed by the system", CMsgWnd::kConfirmCancel, Press::SystemClose, true, true,
         0},
        {"confirm and cancel, Escape", CMsgWnd::kConfirmCancel, Press::Escape, true, true, 0},
        {"another mode keeps the layout's buttons", 7, Press::Confirm, true, true, 1},
        // Another program can post WM_CLOSE with any code: only the box's own confirm button answers 1.
        {"confirm and cancel, closed from outside with code 1", CMsgWnd::kConfirmCancel,
         Press::ForeignCloseWithOne, true, true, 0},
        {"confirm only, closed from outside with code 1", CMsgWnd::kConfirmOnly, Press::ForeignCloseWithOne,
         true, false, 0},
    };
    for (const ModeCase& c : cases) {
        SCOPED_TRACE(c.what);
        bool confirmShown = false;
        bool cancelShown = false;
        dialogtest::ModalStep step(DialogNames::MsgWndClass, [&](HWND box) {
            // Visibility is read before the press, since the press begins to close the box.
            confirmShown = Shown(box, DialogNames::ConfirmBtn);
            cancelShown = Shown(box, DialogNames::CancelBtn);
            switch (c.press) {
                case Press::Close:
                    dialogtest::ClickControl(box, Find(box, DialogNames::CloseBtn));
                    break;
                case Press::Confirm:
                    dialogtest::ClickControl(box, Find(box, DialogNames::ConfirmBtn));
                    break;
                case Press::Cancel:
                    dialogtest::ClickControl(box, Find(box, DialogNames::CancelBtn));
                    break;
                // Posted rather than sent, so the box's own loop handles it after the step has
                // returned.
                case Press::SystemClose:
                    ::PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
                    break;
                // Sent straight to the box's window, so the case does not depend on which window
                // has the keyboard focus.
                case Press::Escape:
                    ::SendMessageW(box, WM_KEYDOWN, VK_ESCAPE, 0);
                    break;
                case Press::ForeignCloseWithOne:
                    ::PostMessageW(box, WM_CLOSE, 1, 0);
                    break;
            }
        });
        const int answer = ShowMessageBox(nullptr, L"", L"message_text_7", 96, 1, c.mode);
        // Needed beside the flags: both start as false, so a step that did not run would look like
        // a hidden cancel button in the confirm-only cases.
        EXPECT_TRUE(step.ran);
        EXPECT_EQ(confirmShown, c.confirmShown);
        EXPECT_EQ(cancelShown, c.cancelShown);
        EXPECT_EQ(answer, c.answer);
        EXPECT_EQ(dialogtest::CountThreadWindows(DialogNames::MsgWndClass), 0);
    }
}

// isKey decides how the text is taken: message_text_7 appears as the Chinese sentence with 1 and
// as those very letters with 0. An empty title shows 提示 with either value.
struct TextCase {
    const char* what;
    const wchar_t* title;
    const wchar_t* text;
    int isKey;
    const wchar_t* shownTitle;
    const wchar_t* shownText;
};

TEST_F(MessageBoxTest, TitleAndTextAreShownAsKeysOrAsTheyStand) {
    const TextCase cases[] = {
        {"a key is translated", L"", L"message_text_7", 1, L"提示", L"写入设备失败，请检查设备连接后重试。"},
        {"a ready text that spells a key stays", L"", L"message_text_7", 0, L"提示", L"message_text_7"},
        {"a ready text", L"Macro", L"Macro 3 is too long 4", 0, L"Macro", L"Macro 3 is too long 4"},
        {"empty title and text leave the layout's", L"", L"", 1, L"提示",
         L"写入设备失败，请检查设备连接后重试。"},
    };
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.what);
        CDuiString title;
        CDuiString text;
        dialogtest::ModalStep step(DialogNames::MsgWndClass, [&](HWND box) {
            // The texts are copied while the box is open, because its controls go away with it.
            if (CControlUI* label = Find(box, DialogNames::MessageTitle)) title = label->GetText();
            if (CControlUI* label = Find(box, DialogNames::MessageText)) text = label->GetText();
            dialogtest::ClickControl(box, Find(box, DialogNames::ConfirmBtn));
        });
        // The answer 1 comes from the confirm click made in the step, so it also shows that the
        // step ran.
        EXPECT_EQ(ShowMessageBox(nullptr, c.title, c.text, 96, c.isKey, CMsgWnd::kConfirmOnly), 1);
        EXPECT_STREQ(title.GetData(), c.shownTitle);
        EXPECT_STREQ(text.GetData(), c.shownText);
    }
}

// A small skin window to own the box, with its layout given as XML text instead of a file. Its
// class name differs from the box's, so a ModalStep searching for the box does not pick up the
// owner.
class COwnerWnd : public WindowImplBase {
protected:
    LPCTSTR GetWndClassName() const override { return L"RX7KAMsgOwner"; }
    CDuiString GetSkinLayoutName() override { return L"<Window size=\"300,200\"><VerticalLayout/></Window>"; }
};

TEST_F(MessageBoxTest, ABoxWithoutParentIsOwnedByTheDefaultOwnerWhichItDisables) {
    COwnerWnd owner;
    // Created enabled, so that finding it disabled in the step can be put down to the open box.
    HWND ownerWnd = owner.Create(nullptr, L"owner", WS_POPUP | WS_VISIBLE, 0, 0, 0, 300, 200);
    ASSERT_NE(ownerWnd, nullptr);
    SetMessageBoxOwner(ownerWnd);
    HWND boxOwner = nullptr;
    // Starts as true, the opposite of what is expected, so a step that did not run fails the
    // check.
    bool ownerEnabled = true;
    dialogtest::ModalStep step(DialogNames::MsgWndClass, [&](HWND box) {
        boxOwner = ::GetWindow(box, GW_OWNER);
        ownerEnabled = ::IsWindowEnabled(ownerWnd) != FALSE;
        dialogtest::ClickControl(box, Find(box, DialogNames::CancelBtn));
    });
    EXPECT_EQ(ShowMessageBox(nullptr, L"", L"message_text_22", 96, 1, CMsgWnd::kConfirmCancel), 0);
    EXPECT_EQ(boxOwner, ownerWnd);
    EXPECT_FALSE(ownerEnabled);
    // The call must enable the owner again before it returns, or the program's window would stay
    // dead to input after the first message box.
    EXPECT_TRUE(::IsWindowEnabled(ownerWnd));
    ::DestroyWindow(ownerWnd);
    // An owner that is gone leaves the box without one.
    boxOwner = reinterpret_cast<HWND>(1);
    // The first step is still in scope here, but the new one has replaced it as the current step.
    // Both timers now lead to this object, whose ran and busy flags still let its lambda run only
    // once.
    dialogtest::ModalStep again(DialogNames::MsgWndClass, [&](HWND box) {
        boxOwner = ::GetWindow(box, GW_OWNER);
        dialogtest::ClickControl(box, Find(box, DialogNames::ConfirmBtn));
    });
    EXPECT_EQ(ShowMessageBox(nullptr, L"", L"message_text_5", 96, 1, CMsgWnd::kConfirmOnly), 1);
    // The variable was preset to a value other than null, so null here must come from GetWindow
    // inside the step.
    EXPECT_EQ(boxOwner, nullptr);
}

TEST_F(MessageBoxTest, ADpiOutsideTheAcceptedSetIsReportedAndTakenAs96) {
    // Has to exist before the box opens, since the report is made during the ShowMessageBox call.
    testsupport::DebugLogCapture log;
    int dpi = 0;
    dialogtest::ModalStep step(DialogNames::MsgWndClass, [&](HWND box) {
        dpi = dialogtest::WindowObject(box)->GetPaintManager()->GetDPIObj()->GetDPI();
        dialogtest::ClickControl(box, Find(box, DialogNames::ConfirmBtn));
    });
    EXPECT_EQ(ShowMessageBox(nullptr, L"", L"message_text_6", 100, 1, CMsgWnd::kConfirmOnly), 1);
    EXPECT_EQ(dpi, 96);
    // Exactly one report: neither silence nor a repeat for the same box passes.
    EXPECT_EQ(log.Count(L"MSG_WND DPI SET ERROR"), 1);
}

// The rectangle that comes with WM_DPICHANGED is never read: any process can send the number with any lParam.
// The box takes its size scaled to the new DPI and stays centred where it was.
TEST_F(MessageBoxTest, ADpiChangeScalesTheBoxAndLeavesTheSentRectangleUnread) {
    // Both cases expect the same outcome, so only the rectangle differs. The first one is 525 by
    // 245, the very size the box should take, and only the centre check can show that its position
    // was ignored; the second would give a 10 by 10 box far off the screen.
    struct DpiCase {
        const char* what;
        RECT sent;
    };
    const DpiCase cases[] = {
        {"a rectangle like the system's", {40, 30, 40 + 525, 30 + 245}},
        {"a forged rectangle far off and tiny", {-30000, -30000, -29990, -29990}},
    };
    for (const DpiCase& c : cases) {
        SCOPED_TRACE(c.what);
        RECT before = {};
        RECT placed = {};
        int dpi = 0;
        dialogtest::ModalStep step(DialogNames::MsgWndClass, [&](HWND box) {
            ::GetWindowRect(box, &before);
            // A copy, because the table is const and the message passes a pointer to a writable
            // RECT. It stays valid for the handler, as SendMessageW waits for it.
            RECT sent = c.sent;
            ::SendMessageW(box, WM_DPICHANGED, MAKEWPARAM(120, 120), reinterpret_cast<LPARAM>(&sent));
            ::GetWindowRect(box, &placed);
            dpi = dialogtest::WindowObject(box)->GetPaintManager()->GetDPIObj()->GetDPI();
            dialogtest::ClickControl(box, Find(box, DialogNames::CloseBtn));
        });
        EXPECT_EQ(ShowMessageBox(nullptr, L"", L"message_text_7", 96, 1, CMsgWnd::kConfirmOnly), 0);
        EXPECT_EQ(dpi, 120);
        // The factor is 120/96 = 1.25, so a box of 420 by 196 at 96 DPI becomes 525 by 245.
        EXPECT_EQ(placed.right - placed.left, 525);
        EXPECT_EQ(placed.bottom - placed.top, 245);
        // An odd width such as 525 has no whole pixel in its middle and both sums are halved as
        // integers, hence the tolerance of one pixel.
        EXPECT_NEAR((placed.left + placed.right) / 2, (before.left + before.right) / 2, 1);
        EXPECT_NEAR((placed.top + placed.bottom) / 2, (before.top + before.bottom) / 2, 1);
    }
}

struct PictureCase {
    const wchar_t* file;
    const wchar_t* key;
    int mode;
};

TEST_F(MessageBoxTest, PicturesOfTheBox) {
    const PictureCase cases[] = {
        {L"message_box.png", L"message_text_22", CMsgWnd::kConfirmCancel},
        {L"message_box_long_text.png", L"message_text_2", CMsgWnd::kConfirmCancel},
        {L"message_box_confirm.png", L"message_text_7", CMsgWnd::kConfirmOnly},
    };
    for (const PictureCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.key);
        bool saved = false;
        RECT confirm = {};
        DWORD page = 0;
        DWORD accent = 0;
        dialogtest::ModalStep step(DialogNames::MsgWndClass, [&](HWND box) {
            CControlUI* button = Find(box, DialogNames::ConfirmBtn);
            // Kept as a plain rectangle, because it is used below as pixel coordinates in the
            // shot. Without the button it stays all zero and the colour check is left to fail.
            if (button) confirm = button->GetPos();
            // Gives the box time to handle its paint messages before the shot is taken.
            testsupport::PumpFor(200);
            testsupport::WindowShot shot(box);
            saved = shot.SavePng(c.file);
            // Six pixels in from the lower left corner, where the page background is expected and
            // no control.
            page = shot.Pixel(6, shot.h - 6);
            // Halfway across the button but only four pixels below its top edge, since at the
            // centre the caption could cover the fill.
            accent = shot.Pixel((confirm.left + confirm.right) / 2, confirm.top + 4);
            dialogtest::ClickControl(box, Find(box, DialogNames::ConfirmBtn));
        });
        EXPECT_EQ(ShowMessageBox(nullptr, L"", c.key, 96, 1, c.mode), 1);
        EXPECT_TRUE(saved);
        // The background must match within 8, while the button below is allowed 40.
        EXPECT_TRUE(testsupport::ColorsNear(page, 0x1F2228, 8)) << std::hex << page;
        // The confirm button wears the accent colour.
        EXPECT_TRUE(testsupport::ColorsNear(accent, 0x3C6FD1, 40)) << std::hex << accent;
    }
}

}  // namespace
