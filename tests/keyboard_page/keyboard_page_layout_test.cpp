// The keyboard page laid out at the size the main window gives its device pages: each operation tab with
// the picture beside it has room for its controls, and every key button lies on the keyboard picture.
#include <gtest/gtest.h>

#include <string>

#include "KeyboardPageSupport.h"
#include "common/LayoutCheck.h"

namespace {

// The device page area of the main window.
constexpr int kPageWidth = 998;
constexpr int kPageHeight = 517;

class KeyboardPageLayout : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(DuiLib::CResourceManager::GetInstance()->LoadLanguage(L"lan_cn.xml"));
        DuiLib::CPaintManagerUI::SetResourcePath(keyboardtest::SkinFolder());
        keyboardtest::RegisterPageControls();
        testsupport::BuildAt(tree, keyboardtest::kKeyboardPageXml, kPageWidth, kPageHeight, 96, &builder);
        ASSERT_NE(tree.root, nullptr);
        keyboard = static_cast<keyboardtest::TestKeyboard*>(tree.root);
        keyboardtest::SetUpKeyboardPage(*keyboard, nullptr);
    }
    void TearDown() override { DuiLib::CResourceManager::Release(); }

    keyboardtest::DataRoots roots;
    keyboardtest::KeyboardBuilder builder;
    testsupport::DetachedTree tree;
    keyboardtest::TestKeyboard* keyboard = nullptr;
};

TEST_F(KeyboardPageLayout, EachOperationTabHasRoomForItsControls) {
    for (int page : {FunctionPageLight, FunctionPageKeys, FunctionPageMacros, FunctionPageSystem}) {
        keyboard->ShowFunctionPage(page);
        testsupport::Relayout(tree);
        EXPECT_EQ(testsupport::Describe(testsupport::CheckLayout(tree.root)), "") << page;
    }
}

TEST_F(KeyboardPageLayout, EveryShownKeyLiesOnThePicture) {
    DuiLib::CControlUI* panel = tree.Find(kKeyboardKeyLightPanel);
    ASSERT_NE(panel, nullptr);
    const RECT area = panel->GetPos();
    int shown = 0;
    for (int k = 0; k < kKeyboardKeyCount; ++k) {
        DuiLib::CControlUI* key = tree.Find((L"key_" + std::to_wstring(k)).c_str());
        ASSERT_NE(key, nullptr) << k;
        EXPECT_EQ(key->GetUserData(), DuiLib::CDuiString((L"light_" + std::to_wstring(k)).c_str())) << k;
        if (!key->IsVisible()) continue;
        ++shown;
        const RECT rc = key->GetPos();
        EXPECT_GE(rc.left, area.left) << k;
        EXPECT_GE(rc.top, area.top) << k;
        EXPECT_LE(rc.right, area.right) << k;
        EXPECT_LE(rc.bottom, area.bottom) << k;
    }
    EXPECT_EQ(shown, kKeyboardKeyCount - 4);  // the four gaps of the key index
}

}  // namespace
