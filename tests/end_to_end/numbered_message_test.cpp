// A numbered message as the program shows one: the key translated through the main window's hidden
// "str_test" label, the number put in, and the result shown in a box as a ready text, owned by the main
// window when no parent is given.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MouseWindow.h"
#include "app/DialogNames.h"
#include "app/MsgWnd.h"
#include "app/window/NumberedMessage.h"
#include "ui/UILib.h"
#include "ui/UISkinLog.h"

namespace {

class NumberedMessage : public e2e_tests::MouseWindow {};

TEST_F(NumberedMessage, TranslatedThroughTheHiddenLabelAndShownAsAReadyText) {
    ASSERT_TRUE(app.StartShown());
    DuiLib::CControlUI* strTest = app.Control(DialogNames::StrTest);
    ASSERT_NE(strTest, nullptr);
    const LPCTSTR writeFailed = DuiLib::CResourceManager::GetInstance()->GetText(L"message_text_7");
    ASSERT_NE(writeFailed, nullptr);
    struct Case {
        const char* what;
        const wchar_t* key;
        int number;
        std::wstring shown;
    };
    const Case cases[] = {
        {"a text with its number", L"message_text_26", 4, L"宏过长，超出上限 4 个动作，请删减后重试。"},
        {"another", L"message_text_16", 3, L"宏存储空间不足，有 3 个宏无法写入设备。"},
        {"a text without a number is followed by it", L"message_text_7", 2,
         std::wstring(writeFailed) + L" 2"},
        {"a key the language lacks is shown as it stands", L"message_text_99", 5, L"message_text_99 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        app.boxes.Clear();
        const DuiLib::CDuiString text = BuildNumberedMessage(strTest, c.key, c.number);
        EXPECT_EQ(ShowMessageBox(nullptr, L"", text, app.wnd.GetDpi(), 0, CMsgWnd::kConfirmOnly), 0);
        ASSERT_EQ(app.boxes.Count(), 1u);
        const e2e::ShownBox& box = app.boxes.Boxes()[0];
        EXPECT_EQ(box.owner, app.hwnd);
        EXPECT_EQ(box.isKey, 0);
        EXPECT_EQ(box.shownText, c.shown) << box;
        EXPECT_EQ(box.mode, CMsgWnd::kConfirmOnly);
        EXPECT_FALSE(app.State(DialogNames::StrTest).visible) << "the label is never shown";
    }
    // The lacking key is the one gap the library reports, and only once; it is this test's own doing.
    EXPECT_EQ(DuiLib::ReportedMissingTextKeys(), std::vector<std::wstring>{L"lan_cn.xml: message_text_99"});
    DuiLib::ForgetReportedMissingTextKeys();
}

}  // namespace
