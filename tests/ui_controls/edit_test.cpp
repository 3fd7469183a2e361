/*
 * Drives edit boxes first in a detached tree, with simulated clicks and keys, and then in a real
 * window, where taking the focus creates a native EDIT child. Both check the text together with
 * the exact order of notifications, and text set from code must add none. The length limit holds
 * while typing, whereas the number range is applied on leaving the box or on Return.
 */
#include <gtest/gtest.h>

#include "Ui2TestSupport.h"
#include "common/MessagePump.h"

using namespace DuiLib;
using ui2test::Detached;
using Types = std::vector<std::wstring>;

namespace {

const wchar_t* kEdits =
    LR"(
<VerticalLayout>
  <Edit name="name" height="30" maxchar="5"/>
  <Edit name="delay" height="30" numberonly="true" maxvalue="65535" minvalue="10"/>
  <RichEdit name="notes" height="60" tipvalue="type here"/>
  <Button name="other" height="30"/>
</VerticalLayout>)";

TEST(Edit, TypingWithoutAWindowNotifiesEachChange) {
    Detached ui(kEdits);
    auto* edit = ui.Find<CEditUI>(L"name");
    ui.Click(ui.Center(L"name"));
    ui.Type(L"ab");
    ui.Send(WM_CHAR, L'\b', 0);
    ui.Key(VK_RETURN);
    ui.Click(ui.Center(L"other"));
    EXPECT_EQ(edit->GetText(), L"a");
    // The three textchanged notes are "a", "ab" and, after the backspace, "a" again. The old box's
    // killfocus must come before the setfocus of the button.
    EXPECT_EQ(ui.recorder.Types(), (Types{L"setfocus", L"textchanged", L"textchanged", L"textchanged",
                                          L"return", L"killfocus", L"setfocus", L"click"}));
}

TEST(Edit, LimitsApply) {
    Detached ui(kEdits);
    ui.Click(ui.Center(L"name"));
    ui.Type(L"abcdefg");
    EXPECT_EQ(ui.Find(L"name")->GetText(), L"abcde");
    ui.Click(ui.Center(L"delay"));
    ui.Type(L"7x0000000");
    // The letter is dropped at once, but the eight digits stay although 70000000 is above 65535:
    // limiting during typing would get in the way of unfinished numbers.
    EXPECT_EQ(ui.Find(L"delay")->GetText(), L"70000000");
    ui.Click(ui.Center(L"other"));  // leaving the box brings the number into its range
    EXPECT_EQ(ui.Find(L"delay")->GetText(), L"65535");
    ui.Click(ui.Center(L"delay"));
    ui.Send(WM_CHAR, L'\b', 0);
    // With the one above, five backspaces empty "65535", so the box then holds just "3", which
    // Return raises to the minimum of 10.
    for (int i = 0; i < 4; ++i) ui.Send(WM_CHAR, L'\b', 0);
    ui.Type(L"3");
    ui.Key(VK_RETURN);
    EXPECT_EQ(ui.Find(L"delay")->GetText(), L"10");
}

TEST(Edit, SetTextIsSilentAndKeepsTheTextAsGiven) {
    Detached ui(kEdits);
    auto* edit = ui.Find<CEditUI>(L"delay");
    // This text is below the minimum and has a character that is not a digit; neither rule applies
    // to text set from code.
    edit->SetText(L"-5");
    EXPECT_EQ(edit->GetText(), L"-5");
    auto* notes = ui.Find<CRichEditUI>(L"notes");
    notes->SetTipValue(L"Try the repeat here");
    EXPECT_EQ(notes->GetTipValue(), L"Try the repeat here");
    EXPECT_TRUE(ui.recorder.notes.empty());
}

// A real window: the box gets a native EDIT child while it has the focus.
class EditWindow : public WindowImplBase {
public:
    CDuiString GetSkinLayoutName() override { return kEdits; }
    LPCTSTR GetWndClassName() const override { return L"Ui2EditTestWnd"; }
    void Notify(TNotifyUI& msg) override { recorder.Notify(msg); }
    testsupport::NotifyRecorder recorder;
};

TEST(Edit, NativeBoxWhileFocused) {
    EditWindow wnd;
    ASSERT_NE(wnd.Create(nullptr, L"edit test", WS_POPUP | WS_VISIBLE, 0, 0, 0, 400, 300), nullptr);
    // Messages left over from creating the window are handled first, so they cannot disturb the
    // focus later.
    testsupport::PumpPending(1, 0);
    CPaintManagerUI* pm = wnd.GetPaintManager();
    auto* edit = static_cast<CEditUI*>(pm->FindControl(L"name"));
    ASSERT_NE(edit, nullptr);
    edit->SetText(L"x");
    // Forget anything recorded so far, so that the final list starts with the focus.
    wnd.recorder.notes.clear();
    pm->SetFocus(edit);
    HWND box = edit->GetNativeWindow();
    ASSERT_NE(box, nullptr);
    wchar_t cls[16] = {};
    ::GetClassNameW(box, cls, 16);
    EXPECT_STREQ(cls, L"Edit");
    ::SendMessageW(box, EM_SETSEL, 1, 1);
    ::SendMessageW(box, WM_CHAR, L'y', 0);
    // The caret was put after the "x", so the typed character lands behind it and the control
    // follows the native box at once.
    EXPECT_EQ(edit->GetText(), L"xy");
    edit->SetText(L"code");  // from code: no notification
    ::SendMessageW(box, WM_KEYDOWN, VK_RETURN, 0);
    pm->SetFocus(nullptr);
    // Losing the focus destroys the native box, and the text must survive in the control.
    EXPECT_EQ(edit->GetNativeWindow(), nullptr);
    EXPECT_FALSE(::IsWindow(box));
    EXPECT_EQ(edit->GetText(), L"code");
    EXPECT_EQ(wnd.recorder.Types(), (Types{L"setfocus", L"textchanged", L"return", L"killfocus"}));
    ::DestroyWindow(wnd.GetHWND());
    // The window object lives on the stack, so the messages that follow its destruction are
    // handled before it goes out of scope.
    testsupport::PumpPending(1, 0);
}

}  // namespace
