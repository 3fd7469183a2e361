// Picking a language in the settings window: the main window follows it and stores its id, and the status
// line of an up-to-date check is written again in the new language with the same date.
#include <gtest/gtest.h>

#include "SettingsWindow.h"
#include "app/window/LanguageList.h"
#include "common/UserRegistry.h"
#include "ui/UIResourceManager.h"

namespace {

using namespace settings_tests;

class LanguagePick : public SettingsWindow {
protected:
    void SetUp() override { ASSERT_TRUE(registry.InstallProductKey()); }
    // The window goes while the registry it may use is still there.
    void TearDown() override { app.Stop(); }
    bool StoredId(DWORD& id) { return registry.ReadDword(LanguageNames::RegistryValue, id); }

    testsupport::UserRegistry registry;
};

TEST_F(LanguagePick, EnglishTurnsTheMainWindowEnglishAndKeepsTheCheckDate) {
    ASSERT_TRUE(StartWithWiredMouse());
    StoreDate(L"2000-1-2");
    service.OfferToAll(NothingNewer(L"V0100"));
    std::wstring before;
    std::wstring after;
    std::wstring englishPrefix;
    int shownLanguage = -1;
    const bool ran = WhileOpen([&](HWND, CSetWnd& window, DuiLib::CPaintManagerUI& pm) {
        ASSERT_TRUE(WaitForResult(window));
        ASSERT_EQ(window.GetUpdateStatus(), SetWndNames::StatusUpToDate);
        before = Text(pm, SetWndNames::StatusText);
        shownLanguage = e2e::ReadControl(pm, SetWndNames::LanguageCombo).curSel;
        ASSERT_TRUE(e2e::PickComboItem(pm, SetWndNames::LanguageCombo, 1));
        testsupport::PumpFor(100);
        after = Text(pm, SetWndNames::StatusText);
        EXPECT_EQ(e2e::ReadControl(pm, SetWndNames::LanguageCombo).curSel, 1);
        englishPrefix = Translated(pm, L"UpdateIsLastText");
        ::SendMessageW(window.GetHWND(), WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    ASSERT_TRUE(ran);
    EXPECT_EQ(shownLanguage, 0) << "the combo shows the language in use";
    EXPECT_NE(after, before);
    EXPECT_EQ(after, englishPrefix + L"2000-1-2");
    EXPECT_EQ(englishPrefix, L"Up to date. Last checked: ");
    const wchar_t* title = DuiLib::CResourceManager::GetInstance()->GetText(L"setwnd_title_text");
    ASSERT_NE(title, nullptr);
    EXPECT_STREQ(title, L"Settings");
    DWORD id = 0;
    ASSERT_TRUE(StoredId(id));
    EXPECT_EQ(id, 1033u);
    app.Settle();
    EXPECT_TRUE(app.Screenshot(L"main_window_english_after_settings.png"));
}

}  // namespace
