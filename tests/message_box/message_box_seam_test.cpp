// The way in-process tests answer message boxes: while an answerer is set no window opens and the answerer
// gets what the box would show, with the owner already settled; without one the real box opens again.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "DialogTestSupport.h"
#include "app/MsgWnd.h"

using namespace DuiLib;

namespace {

// Checks both sides of the switch between answered and real message boxes. With an answerer set,
// ShowMessageBox hands it a MessageBoxRequest and turns its return value into the answer; once the
// answerer is cleared, the same call opens a window that a ModalStep has to close. Answerer and
// default owner are settings that outlive a single call, so the fixture resets both after every
// test.
class MessageBoxSeamTest : public ::testing::Test {
protected:
    void SetUp() override {
        dialogtest::LoadSkin();
        owner = ::CreateWindowExW(0, L"STATIC", L"owner", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr,
                                  nullptr);
        ASSERT_NE(owner, nullptr);
    }
    void TearDown() override {
        // The answerer captures locals of the test by reference, so it must not stay set once the
        // test is over. The default owner is cleared before its window is destroyed.
        SetMessageBoxAnswerer(nullptr);
        SetMessageBoxOwner(nullptr);
        ::DestroyWindow(owner);
    }

    HWND owner = nullptr;
};

struct SeamCase {
    const char* what;
    bool parentGiven;
    bool defaultOwner;
    int answered;  // what the answerer returns
    int want;      // what ShowMessageBox returns
};

TEST_F(MessageBoxSeamTest, AnswererTakesTheRequestInsteadOfAWindow) {
    const SeamCase cases[] = {
        {"the given parent owns it", true, false, 1, 1},
        {"without a parent the default owner does", false, true, 0, 0},
        {"without either it has no owner", false, false, 1, 1},
        {"an answer other than 0 or 1 reads as not confirmed", true, false, 7, 0},
    };
    for (const SeamCase& c : cases) {
        SCOPED_TRACE(c.what);
        SetMessageBoxOwner(c.defaultOwner ? owner : nullptr);
        // A fresh list for each case, so a size of 1 below means this very call asked exactly
        // once.
        std::vector<MessageBoxRequest> seen;
        SetMessageBoxAnswerer([&](const MessageBoxRequest& request) {
            seen.push_back(request);
            // This runs inside ShowMessageBox, so a box opened before the answerer was asked would
            // be counted here.
            EXPECT_EQ(dialogtest::CountThreadWindows(DialogNames::MsgWndClass), 0);
            return c.answered;
        });
        EXPECT_EQ(ShowMessageBox(c.parentGiven ? owner : nullptr, L"T", L"message_text_7", 120, 1,
                                 CMsgWnd::kConfirmCancel),
                  c.want);
        // Fatal, because the lines below read the first element.
        ASSERT_EQ(seen.size(), 1u);
        // Groups as (parentGiven || defaultOwner) ? owner : nullptr, so the third case, with both
        // false, expects null.
        EXPECT_EQ(seen[0].owner, c.parentGiven || c.defaultOwner ? owner : nullptr);
        EXPECT_STREQ(seen[0].title.GetData(), L"T");
        // The request carries the key itself and not its translation, although isKey is 1.
        EXPECT_STREQ(seen[0].text.GetData(), L"message_text_7");
        EXPECT_EQ(seen[0].dpi, 120);
        EXPECT_EQ(seen[0].isKey, 1);
        EXPECT_EQ(seen[0].mode, CMsgWnd::kConfirmCancel);
    }
}

TEST_F(MessageBoxSeamTest, WithoutAnAnswererTheRealBoxOpens) {
    // Set and cleared at once: if clearing had no effect, the call below would return 1 without a
    // window, while closing the real box through the system command returns 0.
    SetMessageBoxAnswerer([](const MessageBoxRequest&) { return 1; });
    SetMessageBoxAnswerer(nullptr);
    bool opened = false;
    dialogtest::ModalStep step(DialogNames::MsgWndClass, [&](HWND box) {
        opened = true;
        ::PostMessageW(box, WM_SYSCOMMAND, SC_CLOSE, 0);
    });
    EXPECT_EQ(ShowMessageBox(owner, L"", L"message_text_7", 96, 1, CMsgWnd::kConfirmOnly), 0);
    EXPECT_TRUE(opened);
}

}  // namespace
