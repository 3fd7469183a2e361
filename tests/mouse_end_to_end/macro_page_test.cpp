// The mouse's macro page as a user works it, by cable and through the receiver: adding, recording,
// renaming, the action menu, the move buttons and a recording that the window's hiding ends. Every step is
// a click or typing through the harness; what the program kept is read back from the macro folder.
// Pictures: mouse_macro_page.png, mouse_macro_action_menu.png (by cable).
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "MouseAppSupport.h"
#include "app/window/MainWndWindowNames.h"
#include "common/MessagePump.h"
#include "common/WindowShot.h"
#include "e2e/UserInput.h"
#include "macro/DeviceHook.h"
#include "macro/MacroFiles.h"
#include "ui/UIMenu.h"

namespace {

using mouse_e2e::Way;

// The macro panel's controls this test reaches for; the window's own rows are named in NotifyNames.
constexpr wchar_t kActionList[] = L"macro_action_list";
constexpr wchar_t kRenameEdit[] = L"macro_edit_macroname";
constexpr wchar_t kMoveLeftEdit[] = L"mouse_x_left_edit";
constexpr wchar_t kKeyMacroCombo[] = L"keyset_macro_combo";
constexpr wchar_t kProfilePanel[] = L"DeviceProfileItem";
constexpr wchar_t kNameTakenMessage[] = L"message_text_5";

class MacroPage : public ::testing::TestWithParam<Way>, public mouse_e2e::MouseApp {
protected:
    const Way& way() const { return GetParam(); }
    bool ByCable() const { return way().port == sim::SimPort::Wired; }

    ::testing::AssertionResult OpenMacroTab() {
        ::testing::AssertionResult clicked = app.Click(NotifyNames::MacroTab);
        if (!clicked) return clicked;
        return app.WaitForControl(
            NotifyNames::MacroNameAddBtn, [](const e2e::ControlState& s) { return s.visible; }, 1000);
    }

    std::vector<MacroListEntry> MacroList() {
        std::vector<MacroListEntry> list;
        CMacroFolder(Mouse().GetUserDataFolder().str()).LoadList(list);
        return list;
    }
    std::wstring MacroFile(size_t index) {
        const std::vector<MacroListEntry> list = MacroList();
        if (index >= list.size()) return std::wstring();
        return CMacroFolder(Mouse().GetUserDataFolder().str()).MacroFilePath(list[index].guid);
    }
    // The saved steps of macro `index`; null when its file is missing.
    Json::Value SavedEvents(size_t index) {
        const std::wstring file = MacroFile(index);
        if (file.empty()) return Json::Value();
        return e2e::ReadJsonFile(file)["Events"];
    }

    DuiLib::CContainerUI* Container(const wchar_t* name) {
        DuiLib::CControlUI* control = app.Control(name);
        return control ? static_cast<DuiLib::CContainerUI*>(control->GetInterface(L"Container")) : nullptr;
    }
    int ActionRows() {
        DuiLib::CContainerUI* list = Container(kActionList);
        return list ? list->GetCount() : -1;
    }
    std::vector<std::wstring> KeyMacroNames() {
        std::vector<std::wstring> names;
        DuiLib::CContainerUI* combo = Container(kKeyMacroCombo);
        for (int i = 0; combo && i < combo->GetCount(); ++i)
            names.push_back(combo->GetItemAt(i)->GetText().str());
        return names;
    }
    bool Locked() {
        return !app.State(MainWndNames::DeviceList).enabled && !app.State(kProfilePanel).enabled;
    }
    bool Unlocked() {
        return app.State(MainWndNames::DeviceList).enabled && app.State(kProfilePanel).enabled;
    }
};

TEST_P(MacroPage, AddRecordAndStopKeepTheMacroAndUnlockTheLists) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenMacroTab());
    if (ByCable()) {
        app.PumpFor(300);
        EXPECT_TRUE(app.Screenshot(L"mouse_macro_page.png"));
    }
    ASSERT_TRUE(app.Click(NotifyNames::MacroNameAddBtn));
    ASSERT_EQ(MacroList().size(), 1u);
    EXPECT_EQ(MacroList()[0].name, L"macro_1");
    EXPECT_EQ(KeyMacroNames(), std::vector<std::wstring>{L"macro_1"});

    ASSERT_TRUE(app.Click(NotifyNames::MacroRecordStartBtn));
    EXPECT_TRUE(Locked()) << app.State(MainWndNames::DeviceList) << app.State(kProfilePanel);
    EXPECT_FALSE(app.wnd.IsEditIdle());
    EXPECT_TRUE(IsHookInstalled());
    // What the user types and clicks goes through the system's input queue, where the hooks take it.
    ASSERT_TRUE(e2e::SystemKeyPress('A'));
    ASSERT_TRUE(e2e::SystemKeyPress(VK_RSHIFT));
    ASSERT_TRUE(e2e::SystemClick(app.Control(kMoveLeftEdit)));
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_RIGHTDOWN));
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_RIGHTUP));
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_XDOWN, XBUTTON1));
    ASSERT_TRUE(e2e::SystemMouseEvent(MOUSEEVENTF_XUP, XBUTTON1));
    EXPECT_EQ(ActionRows(), 10);
    // The stop is a real click too: the hook library sees it, and the panel leaves it out.
    ASSERT_TRUE(e2e::SystemClick(app.Control(NotifyNames::MacroRecordStopBtn)));
    EXPECT_TRUE(Unlocked());
    EXPECT_TRUE(app.wnd.IsEditIdle());
    EXPECT_FALSE(IsHookInstalled());
    const std::wstring file = MacroFile(0);
    ASSERT_FALSE(file.empty());
    EXPECT_TRUE(e2e::FileExists(file)) << "the stop saves the macro";
    // Type 10 with the key's usage, type 1 with the button mask; "down" then "up" for each.
    const std::vector<std::pair<int, int>> expected = {{10, 0x04}, {10, 0x04}, {9, 0x20}, {9, 0x20},
                                                       {1, 0x01}, {1, 0x01}, {1, 0x02}, {1, 0x02},
                                                       {1, 0x08}, {1, 0x08}};
    const Json::Value events = SavedEvents(0);
    ASSERT_EQ(events.size(), expected.size()) << events.toStyledString();
    for (Json::ArrayIndex i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i]["Type"].asInt(), expected[i].first) << i;
        EXPECT_EQ(events[i]["Button"].asInt(), expected[i].second) << i;
        EXPECT_EQ(events[i]["Action"].asString(), i % 2 == 0 ? "down" : "up") << i;
    }
}

// The page binds its macro list from the device's folder and offers the names to the key panel.
TEST_P(MacroPage, MacrosKeptFromBeforeAreListedAndOfferedToTheKeys) {
    const std::wstring folder = app.UserFile(L"mouse\\");
    // The window makes the folder only when it starts: it is made here as an earlier run left it.
    for (size_t end = folder.find(L'\\', 3); end != std::wstring::npos; end = folder.find(L'\\', end + 1))
        ::CreateDirectoryW(folder.substr(0, end).c_str(), nullptr);
    const std::vector<MacroListEntry> kept = {{L"Reload", L"2026_01_02_03_04_05_006"},
                                              {L"Burst", L"2026_01_02_03_04_05_007"}};
    ASSERT_TRUE(CMacroFolder(folder).SaveList(kept));
    ASSERT_TRUE(PlugAndConnect(way()));
    EXPECT_EQ(KeyMacroNames(), (std::vector<std::wstring>{L"Reload", L"Burst"}));
    ASSERT_TRUE(OpenMacroTab());
    DuiLib::CContainerUI* names = Container(NotifyNames::MacroNameList);
    ASSERT_NE(names, nullptr);
    EXPECT_EQ(names->GetCount(), 2);
}

TEST_P(MacroPage, RenameRefusesATakenNameAndOtherwiseRenamesEverywhere) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenMacroTab());
    ASSERT_TRUE(app.Click(NotifyNames::MacroNameAddBtn));
    ASSERT_TRUE(app.Click(NotifyNames::MacroNameAddBtn));
    ASSERT_EQ(MacroList().size(), 2u);

    ASSERT_TRUE(app.EnterText(kRenameEdit, L"MACRO_1"));
    ASSERT_TRUE(app.Click(NotifyNames::MacroNameEditBtn));
    ASSERT_EQ(app.boxes.Boxes().size(), 1u);
    EXPECT_EQ(app.boxes.Boxes()[0].text, kNameTakenMessage);
    EXPECT_EQ(MacroList()[1].name, L"macro_2");

    ASSERT_TRUE(app.EnterText(kRenameEdit, L"Burst"));
    ASSERT_TRUE(app.Click(NotifyNames::MacroNameEditBtn));
    EXPECT_EQ(app.boxes.Boxes().size(), 1u);
    EXPECT_EQ(MacroList()[1].name, L"Burst");
    EXPECT_EQ(KeyMacroNames(), (std::vector<std::wstring>{L"macro_1", L"Burst"}));
}

// A move row first, so there is a row to double-click; the menu's "left_click" adds a press and a release.
TEST_P(MacroPage, TheActionMenuAndTheMoveButtonsChangeTheSavedSteps) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenMacroTab());
    ASSERT_TRUE(app.Click(NotifyNames::MacroNameAddBtn));
    ASSERT_TRUE(app.Click(NotifyNames::MacroMoveLeftBtn));
    ASSERT_EQ(ActionRows(), 1);
    ASSERT_EQ(SavedEvents(0).size(), 1u);

    DuiLib::CContainerUI* rows = Container(kActionList);
    ASSERT_NE(rows, nullptr);
    ASSERT_TRUE(e2e::DoubleClick(rows->GetItemAt(0)));
    ASSERT_TRUE(app.PumpUntil([&] { return app.wnd.GetMacroActionMenu() != nullptr; }, 2000));
    DuiLib::CMenuWnd* menu = app.wnd.GetMacroActionMenu();
    ASSERT_TRUE(::IsWindow(menu->GetHWND()));
    if (ByCable()) {
        ::RedrawWindow(menu->GetHWND(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        app.Settle();
        EXPECT_TRUE(testsupport::WindowShot(menu->GetHWND()).SavePng(L"mouse_macro_action_menu.png"));
    }
    ASSERT_TRUE(e2e::Click(menu->GetManager()->FindControl(NotifyNames::MenuLeftClick)));
    ASSERT_TRUE(app.PumpUntil([&] { return ActionRows() == 3; }, 2000)) << ActionRows();
    const Json::Value saved = SavedEvents(0);
    ASSERT_EQ(saved.size(), 3u) << "the menu's rows are saved at once";
    EXPECT_EQ(saved[1]["Action"].asString(), "down");
    EXPECT_EQ(saved[2]["Action"].asString(), "up");

    // The release, last, goes to the top.
    ASSERT_TRUE(e2e::Click(rows->GetItemAt(2)));
    ASSERT_TRUE(app.Click(NotifyNames::MacroUpTopBtn));
    const Json::Value moved = SavedEvents(0);
    ASSERT_EQ(moved.size(), 3u);
    EXPECT_EQ(moved[0]["Action"].asString(), "up");
    ASSERT_TRUE(app.Click(NotifyNames::MacroDeleteBtn));
    EXPECT_EQ(SavedEvents(0).size(), 2u);
    DuiLib::CMenuWnd::DestroyMenu();
}

TEST_P(MacroPage, HidingTheWindowMidRecordingStopsAndKeepsIt) {
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_TRUE(OpenMacroTab());
    ASSERT_TRUE(app.Click(NotifyNames::MacroNameAddBtn));
    ASSERT_TRUE(app.Click(NotifyNames::MacroRecordStartBtn));
    ASSERT_TRUE(app.wnd.IsMacroRecording());
    ASSERT_TRUE(app.Click(MainWndWindowNames::CloseBtn));
    EXPECT_FALSE(app.IsShown());
    EXPECT_FALSE(app.wnd.IsMacroRecording());
    EXPECT_FALSE(IsHookInstalled());
    EXPECT_TRUE(app.wnd.IsEditIdle());
    EXPECT_TRUE(Unlocked());
    EXPECT_TRUE(e2e::FileExists(MacroFile(0)));
}

// The capture is switched on as the key field's focus does it; the field itself belongs to the key page.
TEST_P(MacroPage, HidingTheWindowDuringAKeyCaptureLeavesNoHook) {
    ASSERT_TRUE(PlugAndConnect(way()));
    app.wnd.SwitchKeyCapture(true);
    ASSERT_TRUE(app.Click(MainWndWindowNames::CloseBtn));
    EXPECT_FALSE(app.wnd.IsKeyCaptureOn());
    EXPECT_FALSE(IsHookInstalled());
}

TEST_P(MacroPage, TheWindowsEndDuringAKeyCaptureLeavesNoHook) {
    ASSERT_TRUE(PlugAndConnect(way()));
    app.wnd.SwitchKeyCapture(true);
    app.Stop();
    EXPECT_FALSE(IsHookInstalled());
}

INSTANTIATE_TEST_SUITE_P(Ways, MacroPage, ::testing::Values(mouse_e2e::kByCable, mouse_e2e::kThroughReceiver),
                         [](const ::testing::TestParamInfo<Way>& info) {
                             return info.param.port == sim::SimPort::Wired ? "ByCable" : "ThroughReceiver";
                         });

}  // namespace
