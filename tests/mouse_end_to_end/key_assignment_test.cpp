// The mouse's key page as a user works it, by cable and through the receiver: a button given another
// function and written, a key combination caught from the keyboard, a macro put on a button, the guard
// on the last left button, and the writes that fail or are refused. Every step is a click, a pick or a key
// through the harness; what the program did is read back from the device's frames, the profile file and
// the page. Picture: mouse_key_page_macro.png (by cable).
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "MouseAppSupport.h"
#include "base/KeyInfo.h"
#include "controls/DeviceKeyButtonUI.h"
#include "e2e/KeptMacro.h"
#include "e2e/KeyPanel.h"
#include "e2e/UserInput.h"
#include "macro/MacroFiles.h"
#include "panels/KeySetControls.h"

namespace {

using mouse_e2e::Way;

// The skin's mouse-key combo lists the left button first.
constexpr int kLeftButtonItem = 0;
using e2e::kFirstPlayMode;
// "media_play" as the language file shows it.
constexpr wchar_t kMediaPlayCaption[] = L"\u64ad\u653e/\u6682\u505c";
const MacroListEntry kKeptMacro = {L"Long", L"2026_01_02_03_04_05_006"};

const wchar_t* const kFunctionCombo = KeySetPanelNames::Of(KeyCombo::Function);
const wchar_t* const kMacroCombo = KeySetPanelNames::Of(KeyCombo::Macro);

class KeyPage : public ::testing::TestWithParam<Way>, public mouse_e2e::MouseApp {
protected:
    const Way& way() const { return GetParam(); }
    bool ByCable() const { return way().port == sim::SimPort::Wired; }

    // The mouse page's own control: the keyboard's page holds controls of the same names.
    DuiLib::CControlUI* InPage(const std::wstring& name) {
        return app.Pm().FindSubControlByName(app.Mouse(), name.c_str());
    }
    e2e::ControlState PageState(const std::wstring& name) { return e2e::ReadControl(InPage(name)); }
    ::testing::AssertionResult ClickInPage(const std::wstring& name) {
        return e2e::ClickIn(app.Mouse(), name.c_str());
    }
    ::testing::AssertionResult Pick(const wchar_t* combo, int item) {
        return e2e::PickIn(app.Mouse(), combo, item);
    }
    ::testing::AssertionResult OpenTab(const wchar_t* tab, int page) {
        ::testing::AssertionResult clicked = ClickInPage(tab);
        if (!clicked) return clicked;
        if (app.PumpUntil([&] { return Mouse().GetFunctionPage() == page; }, 1000))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the page is still " << Mouse().GetFunctionPage();
    }
    ::testing::AssertionResult OpenKeyTab() { return OpenTab(NotifyNames::KeyTab, FunctionPageKeys); }
    ::testing::AssertionResult ClickKey(int n) { return ClickInPage(mouse_e2e::Indexed(L"key_", n)); }
    ::testing::AssertionResult Write() { return ClickInPage(NotifyNames::KeyProSaveBtn); }

    KeyInfo CurrentKey(int n) { return Mouse().GetKeyList().at(static_cast<size_t>(n)).Current; }
    int FileAssignment(int n) {
        return mouse_e2e::IntOf(DeviceEntry()[ProfileKey::KeyList][n][ProfileKey::Assignment]);
    }
    // The device key behind button n, as the device's own table places its default function.
    static int DeviceKeyOfButton(int n) { return sim::kSimMouseButtonKeys[n]; }
    std::vector<uint8_t> Entry(const std::vector<uint8_t>& table, int n) {
        const size_t at = static_cast<size_t>(DeviceKeyOfButton(n)) * 3;
        if (table.size() < at + 3) return {};
        return std::vector<uint8_t>(table.begin() + at, table.begin() + at + 3);
    }

    std::wstring MacroFolder() { return Mouse().GetUserDataFolder().str(); }
    std::vector<MacroListEntry> MacroList() {
        std::vector<MacroListEntry> list;
        CMacroFolder(MacroFolder()).LoadList(list);
        return list;
    }
    // One macro of `events` key events, kept from an earlier run, before the mouse is plugged.
    void KeepMacro(int events) {
        const std::wstring folder = app.UserFile(L"mouse\\");
        for (size_t end = folder.find(L'\\', 3); end != std::wstring::npos; end = folder.find(L'\\', end + 1))
            ::CreateDirectoryW(folder.substr(0, end).c_str(), nullptr);
        ASSERT_TRUE(CMacroFolder(folder).SaveList({kKeptMacro}));
        ASSERT_NO_FATAL_FAILURE(ChangeKeptMacro(events));
    }
    // The kept macro's file now holds `events` key events; the next write reads it.
    void ChangeKeptMacro(int events) {
        const CMacroFolder folder(app.UserFile(L"mouse\\"));
        ASSERT_TRUE(
            SaveMacroFileAt(folder.MacroFilePath(kKeptMacro.guid), kKeptMacro, e2e::KeyPressEvents(events)));
    }
    // The user's write of a pending key edit, as the write button takes it.
    ::testing::AssertionResult WritePending() {
        app.wnd.SetEditIdle(false, false);
        return Write();
    }
    // The user records a macro of one key press on the macro page.
    void RecordMacro() {
        ASSERT_TRUE(OpenTab(NotifyNames::MacroTab, FunctionPageMacros));
        ASSERT_TRUE(ClickInPage(NotifyNames::MacroNameAddBtn));
        ASSERT_TRUE(ClickInPage(NotifyNames::MacroRecordStartBtn));
        ASSERT_TRUE(e2e::SystemKeyPress('A'));
        ASSERT_TRUE(e2e::SystemClick(InPage(NotifyNames::MacroRecordStopBtn)));
        ASSERT_EQ(MacroList().size(), 1u);
    }
    // Button n plays the first macro of the list once.
    void PutMacroOn(int n) {
        ASSERT_TRUE(OpenKeyTab());
        ASSERT_TRUE(ClickKey(n));
        ASSERT_TRUE(Pick(kFunctionCombo, FuncMacro));
        ASSERT_TRUE(Pick(kMacroCombo, 0));
        ASSERT_TRUE(Pick(KeySetPanelNames::Of(KeyCombo::MacroOver), kFirstPlayMode));
        const KeyInfo key = CurrentKey(n);
        ASSERT_EQ(key.Type, KeyTypeMacro);
        ASSERT_EQ(key.Param1, 0);
        ASSERT_EQ(key.Param2, kFirstPlayMode);
    }
    // Button 3 plays and pauses the media.
    void PutMediaPlayOnButton3() {
        ASSERT_TRUE(OpenKeyTab());
        ASSERT_TRUE(ClickKey(3));
        ASSERT_TRUE(Pick(kFunctionCombo, FuncMedia));
        ASSERT_TRUE(Pick(KeySetPanelNames::Of(KeyCombo::Media), e2e::kMediaPlayItem));
    }

    std::vector<e2e::ShownBox> BoxesWithText(const std::wstring& text) {
        std::vector<e2e::ShownBox> found;
        for (const e2e::ShownBox& box : app.boxes.Boxes())
            if (box.text == text) found.push_back(box);
        return found;
    }
    bool WriteButtonEnabled() { return PageState(NotifyNames::KeyProSaveBtn).enabled; }
};

TEST_P(KeyPage, AReassignedButtonReachesTheDeviceAndTheFile) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_NO_FATAL_FAILURE(PutMediaPlayOnButton3());
    const KeyInfo media = CurrentKey(3);
    EXPECT_EQ(media.Type, KeyTypeMedia);
    EXPECT_EQ(media.Param1 | media.Param2 << 8, e2e::kMediaPlayUsage);
    EXPECT_FALSE(app.wnd.IsEditIdle()) << "the change waits for the write";
    EXPECT_TRUE(WriteButtonEnabled());
    auto* button = static_cast<CDeviceKeyButtonUI*>(Mouse().GetKeyButton(3));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetUserToolText().str(), kMediaPlayCaption);

    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(Write());
    const std::vector<e2e::DeviceFrame> frames = e2e::WithoutPolls(watch.Frames());
    // The macro write has nothing to send; its device info read and the chunks collapse.
    EXPECT_EQ(e2e::Collapsed(e2e::Commands(frames)),
              (std::vector<uint8_t>{CMD_GET_DEVICE_INFO, CMD_BEGIN, CMD_WRITE_KEY_TABLE, CMD_END}))
        << frames;
    const std::vector<uint8_t> written = e2e::JoinedData(e2e::Only(frames, {CMD_WRITE_KEY_TABLE}));
    EXPECT_TRUE(
        e2e::IsLayoutWithKey(written, sim::SimMouseKeyLayout(), DeviceKeyOfButton(3), e2e::MediaPlayEntry()));
    EXPECT_EQ(FileAssignment(3), e2e::AssignmentWord(media));
    EXPECT_TRUE(app.wnd.IsEditIdle());
    EXPECT_FALSE(WriteButtonEnabled());
    EXPECT_EQ(app.boxes.Count(), 0u);
}

TEST_P(KeyPage, TheKeyFieldCatchesACombinationAndAModifier) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenKeyTab());
    ASSERT_NO_FATAL_FAILURE(
        e2e::ExpectKeyFieldCatchesCtrlAThenAlt(app.wnd, app.Mouse(), 3, [&] { return CurrentKey(3); }));
}

TEST_P(KeyPage, AMacroOnAButtonGoesOutBeforeTheKeyTable) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_NO_FATAL_FAILURE(RecordMacro());
    ASSERT_NO_FATAL_FAILURE(PutMacroOn(4));
    const std::vector<std::wstring> names = {MacroList()[0].name};
    auto* combo = static_cast<DuiLib::CComboUI*>(InPage(kMacroCombo)->GetInterface(L"Combo"));
    ASSERT_NE(combo, nullptr);
    EXPECT_EQ(combo->GetCurSel(), 0);
    EXPECT_EQ(combo->GetItemAt(0)->GetText().str(), names[0]);
    auto* button = static_cast<CDeviceKeyButtonUI*>(Mouse().GetKeyButton(4));
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->GetUserToolText().str(), names[0]) << "the button names its macro";
    if (ByCable()) {
        app.PumpFor(300);
        EXPECT_TRUE(app.Screenshot(L"mouse_key_page_macro.png"));
    }

    e2e::FrameWatch watch(app.Firmware());
    ASSERT_TRUE(Write());
    const std::vector<e2e::DeviceFrame> frames = e2e::WithoutPolls(watch.Frames());
    const std::wstring file = CMacroFolder(MacroFolder()).MacroFilePath(MacroList()[0].guid);
    ASSERT_NO_FATAL_FAILURE(e2e::ExpectMacroAreaThenKeyTable(frames, file));
    const std::vector<uint8_t> table = e2e::JoinedData(e2e::Only(frames, {CMD_WRITE_KEY_TABLE}));
    EXPECT_EQ(Entry(table, 4), (std::vector<uint8_t>{KeyTypeMacro, 0, kFirstPlayMode})) << "block 0";
    EXPECT_EQ(FileAssignment(4), e2e::AssignmentWord(CurrentKey(4)));
    EXPECT_TRUE(app.wnd.IsEditIdle());
    EXPECT_EQ(app.boxes.Count(), 0u);
}

// The default is only shown until the user saves it; cancel ends the edit with the value the key has.
TEST_P(KeyPage, DefaultIsShownThenSavedAndCancelEndsTheEdit) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_NO_FATAL_FAILURE(PutMediaPlayOnButton3());
    const KeyAssignment pair = Mouse().GetKeyList().at(3);
    ASSERT_FALSE(SameKeyValue(pair.Current, pair.Default));
    e2e::FrameWatch watch(app.Firmware());

    ASSERT_TRUE(ClickInPage(NotifyNames::KeyDefaultBtn));
    EXPECT_EQ(PageState(kFunctionCombo).curSel, FuncDefault);
    EXPECT_TRUE(SameKeyValue(CurrentKey(3), pair.Current)) << "not applied yet";
    EXPECT_FALSE(app.wnd.IsEditIdle());
    ASSERT_TRUE(ClickInPage(NotifyNames::KeySaveBtn));
    EXPECT_TRUE(SameKeyValue(CurrentKey(3), pair.Default));
    EXPECT_FALSE(app.wnd.IsEditIdle());

    ASSERT_TRUE(ClickInPage(NotifyNames::KeyCancelBtn));
    EXPECT_TRUE(app.wnd.IsEditIdle());
    EXPECT_FALSE(WriteButtonEnabled());
    EXPECT_TRUE(e2e::WithoutPolls(watch.Frames()).empty()) << "nothing reaches the device";
}

TEST_P(KeyPage, TheOnlyLeftButtonStaysUntilAnotherKeyHasOne) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenKeyTab());
    ASSERT_TRUE(ClickKey(3));
    ASSERT_EQ(Mouse().GetSelectedKey(), 3);
    ASSERT_TRUE(ClickKey(0));
    ASSERT_EQ(app.boxes.Count(), 1u);
    EXPECT_EQ(app.boxes.Boxes()[0].text, L"message_text_6");
    EXPECT_EQ(app.boxes.Boxes()[0].owner, app.hwnd);
    EXPECT_EQ(Mouse().GetSelectedKey(), 3) << "the selection stays";

    ASSERT_TRUE(Pick(kFunctionCombo, FuncMouseButton));
    ASSERT_TRUE(Pick(KeySetPanelNames::Of(KeyCombo::MouseKey), kLeftButtonItem));
    ASSERT_EQ(e2e::AssignmentWord(CurrentKey(3)), e2e::AssignmentWord(CurrentKey(0)));
    ASSERT_TRUE(ClickKey(0));
    EXPECT_EQ(app.boxes.Count(), 1u);
    EXPECT_EQ(Mouse().GetSelectedKey(), 0);
}

// One block plays at most 128 event pairs (257 events still count as 128): up to there the key table
// follows the macro; beyond it the device keeps its key table and the user is told how many events are too
// many.
TEST_P(KeyPage, AMacroOfUpTo128EventPairsIsWrittenALongerOneStopsBeforeTheKeyTable) {
    const struct {
        int events;
        int tooManyEvents;  // 0: written
    } cases[] = {{256, 0}, {257, 0}, {258, 2}, {260, 4}};
    ASSERT_NO_FATAL_FAILURE(KeepMacro(cases[0].events));
    app.rig.mouse.SetDeviceInfo(sim::kSimMouseKeyCount, 16);
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_NO_FATAL_FAILURE(PutMacroOn(4));
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.events << " events");
        ASSERT_NO_FATAL_FAILURE(ChangeKeptMacro(c.events));
        app.boxes.Clear();
        e2e::FrameWatch watch(app.Firmware());
        ASSERT_TRUE(WritePending());
        const std::vector<e2e::DeviceFrame> frames = watch.Frames();
        const bool written = c.tooManyEvents == 0;
        EXPECT_EQ(e2e::Only(frames, {CMD_WRITE_KEY_TABLE}).empty(), !written) << frames;
        if (written) {
            EXPECT_EQ(app.boxes.Count(), 0u);
        } else {
            ASSERT_EQ(app.boxes.Count(), 1u);
            EXPECT_EQ(app.boxes.Boxes()[0].text, Numbered(L"message_text_26", c.tooManyEvents));
        }
        EXPECT_EQ(app.wnd.IsEditIdle(), written);
        EXPECT_EQ(WriteButtonEnabled(), !written);
    }
}

// The macro area against a device memory of one 128-byte unit: 16 bytes of header, 6 for the macro's block
// entry and 4 for each event. 26 events leave 2 bytes free; one event more overruns the memory, and then
// neither the area nor the key table is sent and the user is told the overrun in 4-byte events plus one.
TEST_P(KeyPage, AMacroAreaThatFitsIsWrittenOneEventMoreStopsBeforeTheKeyTable) {
    const struct {
        int events;
        int told;  // 0: written
    } cases[] = {{26, 0}, {27, 1}, {260, 234}};
    ASSERT_NO_FATAL_FAILURE(KeepMacro(cases[0].events));
    app.rig.mouse.SetDeviceInfo(sim::kSimMouseKeyCount, 1);
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_NO_FATAL_FAILURE(PutMacroOn(4));
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.events << " events");
        ASSERT_NO_FATAL_FAILURE(ChangeKeptMacro(c.events));
        app.boxes.Clear();
        e2e::FrameWatch watch(app.Firmware());
        ASSERT_TRUE(WritePending());
        const std::vector<e2e::DeviceFrame> frames = watch.Frames();
        const bool written = c.told == 0;
        EXPECT_EQ(e2e::Only(frames, {CMD_WRITE_MACROS}).empty(), !written) << frames;
        EXPECT_EQ(e2e::Only(frames, {CMD_WRITE_KEY_TABLE}).empty(), !written) << frames;
        if (written) {
            EXPECT_EQ(app.boxes.Count(), 0u);
        } else {
            ASSERT_EQ(app.boxes.Count(), 1u);
            EXPECT_EQ(app.boxes.Boxes()[0].text, Numbered(L"message_text_16", c.told));
        }
        EXPECT_EQ(app.wnd.IsEditIdle(), written);
        EXPECT_EQ(WriteButtonEnabled(), !written);
    }
}

// The device refuses the key table: one message, the file keeps the keys, the write can be tried again.
TEST_P(KeyPage, ARefusedKeyTableIsToldOnceAndStaysPending) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_NO_FATAL_FAILURE(PutMediaPlayOnButton3());
    app.rig.mouse.device.ArmFault({sim::SimFaultKind::StatusFF, CMD_WRITE_KEY_TABLE, -1, -1});
    ASSERT_TRUE(Write());
    EXPECT_EQ(BoxesWithText(L"message_text_7").size(), 1u);
    EXPECT_EQ(app.boxes.Count(), 1u);
    EXPECT_EQ(FileAssignment(3), e2e::AssignmentWord(CurrentKey(3)));
    EXPECT_EQ(CurrentKey(3).Type, KeyTypeMedia);
    EXPECT_FALSE(app.wnd.IsEditIdle());
    EXPECT_TRUE(WriteButtonEnabled());
}

// Pulled out while its macros go: the macro write and the key table both fail, the user hears it once.
TEST_P(KeyPage, AnUnplugDuringTheWriteIsToldOnce) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_NO_FATAL_FAILURE(RecordMacro());
    ASSERT_NO_FATAL_FAILURE(PutMacroOn(4));
    app.rig.mouse.device.ArmFault({sim::SimFaultKind::Unplug, CMD_WRITE_MACROS, -1, 1});
    ASSERT_TRUE(Write());
    EXPECT_EQ(BoxesWithText(L"message_text_7").size(), 1u);
    EXPECT_EQ(app.boxes.Count(), 1u);
    EXPECT_EQ(FileAssignment(4), e2e::AssignmentWord(CurrentKey(4)));
    EXPECT_EQ(CurrentKey(4).Type, KeyTypeMacro);
    EXPECT_FALSE(app.wnd.IsEditIdle());
    EXPECT_TRUE(WriteButtonEnabled());
}

INSTANTIATE_TEST_SUITE_P(Ways, KeyPage, ::testing::Values(mouse_e2e::kByCable, mouse_e2e::kThroughReceiver),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return info.param.port == sim::SimPort::Wired ? std::string("ByCable")
                                                                           : std::string("ThroughReceiver");
                         });

}  // namespace
