// Numbered messages: which translated texts are used as a format with the one number, and which are shown
// as they stand followed by the number; and the translation through the hidden "str_test" label.
#include <gtest/gtest.h>

#include "app/DialogNames.h"
#include "app/window/NumberedMessage.h"
#include "base/ProgramFolder.h"
#include "ui/UILib.h"

using namespace DuiLib;

namespace {

// Checks how a number gets into a translated message, first with ready texts and then through the
// language table. FormatNumberedMessage decides from the text alone whether it is a format;
// BuildNumberedMessage first translates a key with the label it is given and then produces the
// same kind of result. A last test walks the program's list of message keys, so that a missing
// translation shows up here and not in a message box.
struct FormatCase {
    const char* what;
    const wchar_t* translated;
    int number;
    const wchar_t* shown;
};

TEST(NumberedMessage, OnlyATextWithOneNumberAndNoOtherConversionIsAFormat) {
    const FormatCase cases[] = {
        {"one %d", L"超出 %d 个动作", 4, L"超出 4 个动作"},
        {"one %d at the start", L"%d macros", 3, L"3 macros"},
        {"negative number", L"n=%d", -12, L"n=-12"},
        {"no conversion", L"宏过长", 4, L"宏过长 4"},
        {"empty text", L"", 4, L" 4"},
        {"%s", L"name %s", 4, L"name %s 4"},
        {"%s beside %d", L"%s %d", 4, L"%s %d 4"},
        {"two %d", L"%d of %d", 4, L"%d of %d 4"},
        {"%%d is a percent sign and a d", L"100%%d", 4, L"100%%d 4"},
        {"%% beside one %d", L"%d%% full", 75, L"75% full"},
        {"a lone % at the end", L"%d %", 4, L"%d % 4"},
        {"%ld is another conversion", L"%ld", 4, L"%ld 4"},
        {"%n is never run", L"%d%n", 4, L"%d%n 4"},
        {"%D is not %d", L"%D", 4, L"%D 4"},
    };
    for (const FormatCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Only a text used as a format has its percent signs processed: "%d%% full" with 75 gives
        // "75% full", while "100%%d" keeps both signs and becomes "100%%d 4". In the other form a
        // space and the number are appended, even to an empty text.
        EXPECT_STREQ(FormatNumberedMessage(c.translated, c.number).GetData(), c.shown);
    }
}

TEST(NumberedMessage, TheKeyIsTranslatedThroughTheHiddenLabel) {
    // Set before the table is loaded, because the table is named by its bare file name.
    CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
    ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    CLabelUI strTest;
    // The label belongs to no window; the function reaches it through the pointer alone.
    strTest.SetName(DialogNames::StrTest);
    strTest.SetVisible(false);
    // The 4 lands inside the sentence, so the entry for this key must keep exactly one %d. An
    // entry without it would show the number at the end instead.
    EXPECT_STREQ(BuildNumberedMessage(&strTest, L"message_text_26", 4).GetData(),
                 L"宏过长，超出上限 4 个动作，请删减后重试。");
    EXPECT_STREQ(BuildNumberedMessage(&strTest, L"message_text_16", 3).GetData(),
                 L"宏存储空间不足，有 3 个宏无法写入设备。");
    // A key the table does not hold is shown as it stands.
    EXPECT_STREQ(BuildNumberedMessage(&strTest, L"message_text_99", 3).GetData(), L"message_text_99 3");
    // Without a label nothing is translated: the key holds no %d, so it is followed by a space and
    // the 3.
    EXPECT_STREQ(BuildNumberedMessage(nullptr, L"message_text_16", 3).GetData(), L"message_text_16 3");
}

TEST(NumberedMessage, EveryMessageKeyOfTheProgramIsTranslated) {
    CPaintManagerUI::SetResourcePath(GetProgramFolder() + L"skin\\");
    ASSERT_TRUE(CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
    // A number added to this list needs an entry in lan_cn.xml, or this test fails.
    for (int number : DialogNames::MessageKeyNumbers) {
        const CDuiString key = CDuiString(DialogNames::MessageKeyPrefix) + std::to_wstring(number).c_str();
        SCOPED_TRACE(number);
        // Checks only that an entry exists, not its wording. The check is not fatal, so one run
        // names every missing key.
        EXPECT_NE(CResourceManager::GetInstance()->GetText(key), nullptr);
    }
    EXPECT_NE(CResourceManager::GetInstance()->GetText(DialogNames::SoftwareRevText), nullptr);
}

}  // namespace
