// The keyboard page's profile reset as a user works it: the question first, then the profile rewritten from
// the keyboard's template, its settings and key table written, the key editor closed and the edit done.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "KeyboardAppSupport.h"
#include "app/MsgWnd.h"
#include "panels/KeySetControls.h"
#include "panels/ProfileControls.h"
#include "panels/ProfileListFile.h"
#include "profile/JsonFileHelper.h"

namespace {

namespace Names = ProfilePanelNames;

constexpr wchar_t kConfirmResetMessage[] = L"message_text_22";
constexpr int kAnswerOk = 1;
constexpr int kAnswerCancel = 0;
constexpr int kMarkedKey = 1;
// For example, shifting this value right by 16 and masking with 0xFF gives the type 0x30;
// parameter 1 is 0xE9 and parameter 2 is 0x00.
constexpr int kVolumeUp = 0x30E900;  // type, parameter 1, parameter 2 from the high byte down

class KeyboardProfileReset : public ::testing::Test, public keyboard_e2e::KeyboardApp {
protected:
    std::wstring Folder() { return Keyboard()->GetUserDataFolder().str(); }
    // Takes the first entry of the profile list as the profile in use, reading the list from disk
    // at each call. The id is widened character by character, which holds only for ASCII ids.
    std::wstring CurrentFile() {
        const Json::Value list = e2e::ReadJsonFile(Folder() + L"ProfileList.ini");
        const std::string id = list[ProfileListKey::ProfileList][0][ProfileKey::ProfileUUID].asString();
        return Folder() + std::wstring(id.begin(), id.end()) + L".Json";
    }
    ::testing::AssertionResult ClickInPage(const wchar_t* name) {
        DuiLib::CControlUI* control = InPage(name);
        if (!control) return ::testing::AssertionFailure() << "the keyboard's page has no " << app.Utf8(name);
        ::testing::AssertionResult clicked = e2e::Click(control);
        app.Settle();
        return clicked;
    }
    ::testing::AssertionResult ClickReset() {
        // The menu's toggle is clicked only while the button is hidden, so a menu left open by an
        // earlier reset is not toggled again.
        if (!PageState(Names::ResetButton).visible) {
            ::testing::AssertionResult opened = ClickInPage(Names::MenuToggle);
            if (!opened) return opened;
        }
        return ClickInPage(Names::ResetButton);
    }
};

TEST_F(KeyboardProfileReset, AsksThenRewritesWritesAndEndsTheEdit) {
    ASSERT_TRUE(PlugAndConnect(keyboard_e2e::kByCable));
    // The mark goes straight into the file on disk, so a reset that leaves the file alone can be
    // told from one that rewrites it.
    Json::Value profile = e2e::ReadJsonFile(CurrentFile());
    profile[ProfileKey::Device][0][ProfileKey::KeyList][kMarkedKey][ProfileKey::Assignment] = kVolumeUp;
    ASSERT_TRUE(CJsonFileHelper().SaveJsonFile(CurrentFile().c_str(), profile));
    // Kept as text, so the check after the cancel also catches a rewrite that holds the same
    // values.
    const std::string marked = CJsonFileHelper().ReadFileText(CurrentFile().c_str());
    // A key edit that has not reached the keyboard yet.
    app.wnd.SetEditIdle(false, false);

    e2e::FrameWatch cancelled(Firmware());
    // The answer is set before the click because the question is asked and answered while
    // ClickReset runs.
    app.boxes.Answer(kAnswerCancel);
    ASSERT_TRUE(ClickReset());
    ASSERT_EQ(app.boxes.Count(), 1u);
    EXPECT_EQ(app.boxes.Boxes()[0].text, kConfirmResetMessage);
    EXPECT_EQ(app.boxes.Boxes()[0].mode, CMsgWnd::kConfirmCancel);
    EXPECT_EQ(CJsonFileHelper().ReadFileText(CurrentFile().c_str()), marked);
    EXPECT_TRUE(e2e::Only(cancelled.Frames(), {CMD_WRITE_SETTINGS, CMD_WRITE_KEY_TABLE}).empty());
    EXPECT_FALSE(app.wnd.IsEditIdle());

    e2e::FrameWatch watch(Firmware());
    app.boxes.Answer(kAnswerOk);
    ASSERT_TRUE(ClickReset());
    // The count runs on from the cancelled reset: one question then, one now.
    ASSERT_EQ(app.boxes.Count(), 2u);
    const Json::Value template_ = e2e::ReadJsonFile(Keyboard()->GetDefaultProfilePath().str());
    EXPECT_EQ(e2e::ReadJsonFile(CurrentFile())[ProfileKey::Device], template_[ProfileKey::Device]);
    const std::vector<e2e::DeviceFrame> frames = watch.Frames();
    SCOPED_TRACE(::testing::Message() << "frames: " << frames);
    const std::vector<uint8_t> order =
        e2e::Commands(e2e::Only(frames, {CMD_WRITE_SETTINGS, CMD_WRITE_KEY_TABLE}));
    // front() and back() are undefined on an empty vector, so the test stops here if nothing was
    // written.
    ASSERT_FALSE(order.empty());
    EXPECT_EQ(order.front(), CMD_WRITE_SETTINGS);
    EXPECT_EQ(order.back(), CMD_WRITE_KEY_TABLE);
    // The key list in memory must follow the template too; the type is bits 16 to 23 of the
    // assignment.
    EXPECT_EQ(Keyboard()->GetKeyList()[kMarkedKey].Current.Type,
              static_cast<uint8_t>(
                  (template_[ProfileKey::Device][0][ProfileKey::KeyList][kMarkedKey][ProfileKey::Assignment]
                       .asInt() >>
                   16) &
                  0xFF));
    EXPECT_FALSE(PageState(KeySetPanelNames::Editor).visible);
    // The edit was still pending after the cancel, so only the confirmed reset can have ended it.
    EXPECT_TRUE(app.wnd.IsEditIdle());
    EXPECT_EQ(app.boxes.Count(), 2u);
}

}  // namespace
