/*
 * Checks how texts in controls are looked up in a language table, and what happens when the table
 * is missing, replaced or lacks a key. The tests load small XML files into the shared resource
 * manager and read the result either through a control or directly with GetText. A control keeps
 * its key and translates it on reading, so a newly loaded table also changes controls that already
 * exist. The table is shared by the whole process, so the fixture releases it before and after
 * each test.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "ui/UISkinLog.h"

using namespace DuiLib;
using uitest::DetachedUi;

namespace {

class Language : public ::testing::Test {
protected:
    void SetUp() override {
        CPaintManagerUI::SetResourcePath(uitest::SkinDir().c_str());
        // Starts without a table, which some tests rely on. rm was fetched before this call and is
        // used after it, so Release must empty the instance and leave the object itself in place.
        CResourceManager::Release();
    }
    void TearDown() override { CResourceManager::Release(); }
    CResourceManager* rm = CResourceManager::GetInstance();
};

const wchar_t* kLayout =
    LR"(
<VerticalLayout>
  <Label name="text_test" visible="false"/>
  <Button name="confirm_btn" text="confirm_text" tooltip="tip_text"/>
  <Label name="plain" text="not a key"/>
  <Label name="raw" text="confirm_text" resourcetext="false"/>
</VerticalLayout>)";

// The hidden label serves as a translator: set a key, read back the text. A key that is not found
// comes back unchanged, and case matters, so "Confirm_Text" does not find "confirm_text".
TEST_F(Language, TextTestIdiomTranslatesKeys) {
    ASSERT_TRUE(rm->LoadLanguage(L"lang_en.xml"));
    DetachedUi ui(kLayout);
    CControlUI* probe = ui.Find(L"text_test");
    struct Row {
        const wchar_t* key;
        const wchar_t* shown;
    } rows[] = {{L"software_rev_text", L"Version: "},
                {L"confirm_text", L"OK"},
                {L"unknown_key", L"unknown_key"},
                {L"", L""},
                {L"Confirm_Text", L"Confirm_Text"}};
    for (const Row& r : rows) {
        probe->SetText(r.key);
        EXPECT_EQ(probe->GetText(), r.shown) << r.key;
    }
}

TEST_F(Language, SwitchingLanguageChangesEveryText) {
    DetachedUi ui(kLayout);
    EXPECT_EQ(ui.Find(L"confirm_btn")->GetText(), L"confirm_text");  // no table yet: the key itself
    ASSERT_TRUE(rm->LoadLanguage(L"lang_en.xml"));
    rm->SetLanguage(L"English");
    EXPECT_EQ(ui.Find(L"confirm_btn")->GetText(), L"OK");
    ASSERT_TRUE(rm->LoadLanguage(L"lang_de.xml"));
    rm->SetLanguage(L"Deutsch");
    // Clears what earlier steps marked for repainting, so the rectangle checked at the end can
    // only come from ReloadText.
    ui.pm.ClearInvalidRect();
    rm->ReloadText();
    EXPECT_STREQ(rm->GetLanguage(), L"Deutsch");
    EXPECT_EQ(ui.Find(L"confirm_btn")->GetText(), L"Gut");
    EXPECT_EQ(ui.Find(L"confirm_btn")->GetToolTip(), L"Fenster schließen");
    EXPECT_EQ(ui.Find(L"plain")->GetText(), L"not a key");
    // The text is a valid key, but resourcetext="false" keeps it from being looked up.
    EXPECT_EQ(ui.Find(L"raw")->GetText(), L"confirm_text");
    EXPECT_GT(ui.pm.GetInvalidRect().right, 0);  // ReloadText repaints
}

TEST_F(Language, BadFileKeepsTheTable) {
    ASSERT_TRUE(rm->LoadLanguage(L"lang_en.xml"));
    for (const wchar_t* file :
         {L"lang_broken.xml", L"no_such_file.xml", L"", L"..\\lang_en.xml", L"sub.xml"}) {
        EXPECT_FALSE(rm->LoadLanguage(file)) << file;
    }
    // After the failed loads the English entry must still be there; a loader that emptied the
    // table before reading the file would lose it.
    EXPECT_STREQ(rm->GetText(L"confirm_text"), L"OK");
}

TEST_F(Language, QueryInterfaceComesFirst) {
    struct Query : IQueryControlText {
        LPCTSTR QueryControlText(LPCTSTR id, LPCTSTR) override {
            // Null means that this source has no answer, and the lookup goes on to the table. So
            // "confirm_text" gives "from window" in place of "OK", while "software_rev_text" still
            // gives "Version: ".
            return wcscmp(id, L"confirm_text") == 0 ? L"from window" : nullptr;
        }
    } query;
    ASSERT_TRUE(rm->LoadLanguage(L"lang_en.xml"));
    rm->SetTextQueryInterface(&query);
    EXPECT_STREQ(rm->GetText(L"confirm_text"), L"from window");
    EXPECT_STREQ(rm->GetText(L"software_rev_text"), L"Version: ");
}

TEST_F(Language, AMissingKeyIsLoggedOncePerLanguageAndPlainTextNever) {
    // The list of reported keys is kept outside the fixture's Release, so it is cleared here and
    // again at the end.
    ForgetReportedMissingTextKeys();
    // No table yet: every text shows as itself and nothing is a gap.
    EXPECT_EQ(rm->GetText(L"unknown_key"), nullptr);
    EXPECT_TRUE(ReportedMissingTextKeys().empty());

    ASSERT_TRUE(rm->LoadLanguage(L"lang_en.xml"));
    const struct {
        const wchar_t* text;
        bool logged;
    } rows[] = {{L"unknown_key", true},   {L"Confirm_Text", true}, {L"NoSuchInfoText", true},
                {L"confirm_text", false}, {L"not a key", false},   {L"800", false},
                {L"Text", false},         {L"_leading", false},    {L"Version: 1.0", false},
                {L"macro name", false},   {L"DPI", false},         {L"\u9F20\u6807_x", false}};
    for (const auto& r : rows) {
        // Asked twice on purpose: the second miss must not add a second entry.
        rm->GetText(r.text);
        rm->GetText(r.text);
    }
    std::vector<std::wstring> expected;
    for (const auto& r : rows)
        if (r.logged) expected.push_back(std::wstring(L"lang_en.xml: ") + r.text);
    EXPECT_EQ(ReportedMissingTextKeys(), expected);

    // The same key missing from the other language is that language's gap.
    ASSERT_TRUE(rm->LoadLanguage(L"lang_de.xml"));
    DetachedUi ui(L"<Label name=\"gap\" text=\"unknown_key\"/>");
    EXPECT_EQ(ui.Find(L"gap")->GetText(), L"unknown_key");
    // Reading the control twice again adds one entry, now under the German file's name, although
    // the same key was already reported for English.
    EXPECT_EQ(ui.Find(L"gap")->GetText(), L"unknown_key");
    expected.push_back(L"lang_de.xml: unknown_key");
    EXPECT_EQ(ReportedMissingTextKeys(), expected);
    ForgetReportedMissingTextKeys();
}

}  // namespace
