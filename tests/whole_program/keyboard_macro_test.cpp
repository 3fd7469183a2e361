// A keyboard macro as a user makes it: recorded on the keyboard's macro page from the system's own input,
// put on a key of the key page and written with the page's write button. The macro is a file in the
// keyboard's per-user folder, the keyboard receives its events and then the key table that plays it, and
// after the program is ended and started again the page still lists the macro and the key still plays it.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "WholeApp.h"
#include "devices/mouse/TavrinMouseDevicePageNames.h"
#include "macro/MacroFiles.h"
#include "profile/JsonFileHelper.h"
#include "sim/SimKeyboard.h"

namespace whole {
namespace {

constexpr int kMacroKey = 64;
constexpr int kUsageOfA = 0x04;
constexpr int kKeyEventType = 10;

std::string FileText(const std::wstring& path) { return CJsonFileHelper().ReadFileText(path.c_str()); }

class KeyboardMacro : public WholeApp, public ::testing::Test {
protected:
    CMacroFolder Folder() { return CMacroFolder(Object(KindKeyboard)->GetUserDataFolder().str()); }
    std::wstring MacroFile(const MacroListEntry& macro) { return Folder().MacroFilePath(macro.guid); }
    // The key's three bytes in a key table laid out as the keyboard's.
    static std::vector<uint8_t> KeyEntry(const std::vector<uint8_t>& table) {
        const size_t at = static_cast<size_t>(sim::SimKeyboardDeviceKeyOf(kMacroKey)) * 3;
        if (table.size() < at + 3) return {};
        return std::vector<uint8_t>(table.begin() + at, table.begin() + at + 3);
    }
};

TEST_F(KeyboardMacro, ARecordedMacroOnAKeyReachesTheKeyboardAndComesBackAfterARestart) {
    ASSERT_TRUE(app.StartShown());
    ASSERT_TRUE(Plug(KindKeyboard, sim::SimPort::Wired, HID_WIRED_CHUNK));
    ASSERT_TRUE(Select(KindKeyboard));
    // The tip under the page (named as on the mouse's page) speaks of the keyboard's picture.
    const std::wstring tip = PageState(KindKeyboard, kMouseTipControl).text;
    EXPECT_FALSE(tip.empty());
    EXPECT_NE(tip, PageState(KindMouse, kMouseTipControl).text);

    // Recorded: "A" pressed and released, kept in the keyboard's own folder.
    ASSERT_TRUE(OpenFunctionTab(KindKeyboard, NotifyNames::MacroTab, FunctionPageMacros));
    ASSERT_TRUE(RecordOneKeyMacro(KindKeyboard));
    const std::vector<MacroListEntry> macros = SavedMacros(KindKeyboard);
    ASSERT_EQ(macros.size(), 1u);
    EXPECT_EQ(Object(KindKeyboard)->GetUserDataFolder().str(), app.UserFile(L"keyboard\\"));
    EXPECT_TRUE(SavedMacros(KindMouse).empty()) << "the mouse's macros are its own";
    const std::wstring file = MacroFile(macros[0]);
    ASSERT_TRUE(e2e::FileExists(file));
    const Json::Value events = LoadMacroEventsAt(file);
    ASSERT_EQ(events.size(), 2u) << events.toStyledString();
    for (Json::ArrayIndex i = 0; i < events.size(); ++i) {
        EXPECT_EQ(IntOf(events[i]["Type"]), kKeyEventType) << i;
        EXPECT_EQ(IntOf(events[i]["Button"]), kUsageOfA) << i;
        EXPECT_EQ(events[i]["Action"].asString(), i == 0 ? "down" : "up") << i;
    }
    const std::string fileText = FileText(file);

    // Put on a key and written: the macro area goes first, then the key table that points into it.
    ASSERT_TRUE(OpenFunctionTab(KindKeyboard, NotifyNames::KeyTab, FunctionPageKeys));
    ASSERT_TRUE(PutFirstMacroOn(KindKeyboard, kMacroKey));
    const KeyInfo key = Object(KindKeyboard)->GetKeyList().at(kMacroKey).Current;
    e2e::FrameWatch watch(Firmware(KindKeyboard));
    ASSERT_TRUE(e2e::ClickIn(Object(KindKeyboard), NotifyNames::KeyProSaveBtn));
    app.Settle();
    const std::vector<e2e::DeviceFrame> frames = e2e::WithoutPolls(watch.Frames());
    ASSERT_NO_FATAL_FAILURE(e2e::ExpectMacroAreaThenKeyTable(frames, file));
    const std::vector<uint8_t> macroEntry = {KeyTypeMacro, 0, e2e::kFirstPlayMode};
    EXPECT_EQ(KeyEntry(e2e::JoinedData(e2e::Only(frames, {CMD_WRITE_KEY_TABLE}))), macroEntry) << frames;
    EXPECT_EQ(KeyEntry(app.rig.keyboard.WrittenKeyTable()), macroEntry) << "the keyboard keeps it";
    EXPECT_EQ(IntOf(Entry(KindKeyboard)[ProfileKey::KeyList][kMacroKey][ProfileKey::Assignment]),
              e2e::AssignmentWord(key));
    EXPECT_TRUE(Wnd().IsEditIdle());
    EXPECT_TRUE(Firmware(KindKeyboard).ProtocolErrors().empty());
    EXPECT_TRUE(app.Screenshot(L"whole_keyboard_macro.png"));

    SecondWindow second;
    ASSERT_TRUE(ExitAndStartAgain(second, {KindKeyboard}));
    ASSERT_TRUE(Select(KindKeyboard));
    const KeyInfo back = Object(KindKeyboard)->GetKeyList().at(kMacroKey).Current;
    EXPECT_EQ(e2e::AssignmentWord(back), e2e::AssignmentWord(key));
    ASSERT_TRUE(OpenFunctionTab(KindKeyboard, NotifyNames::MacroTab, FunctionPageMacros));
    EXPECT_EQ(CountIn(KindKeyboard, NotifyNames::MacroNameList), 1);
    ASSERT_EQ(SavedMacros(KindKeyboard).size(), 1u);
    EXPECT_EQ(FileText(MacroFile(SavedMacros(KindKeyboard)[0])), fileText) << "the file is as recorded";
    // The key page shows the key playing the macro by its name.
    ASSERT_TRUE(OpenFunctionTab(KindKeyboard, NotifyNames::KeyTab, FunctionPageKeys));
    ASSERT_TRUE(e2e::ClickIn(Object(KindKeyboard), Indexed(L"key_", kMacroKey).c_str()));
    EXPECT_EQ(PageState(KindKeyboard, KeySetPanelNames::Of(KeyCombo::Function)).curSel, FuncMacro);
    const e2e::ControlState macroCombo = PageState(KindKeyboard, KeySetPanelNames::Of(KeyCombo::Macro));
    EXPECT_EQ(macroCombo.curSel, 0);
    EXPECT_EQ(macroCombo.text, macros[0].name);
    EXPECT_EQ(app.boxes.Count(), 0u);
}

}  // namespace
}  // namespace whole
