// A keyboard that stops answering, by cable and through its receiver, while the user acts on its page: a
// profile picked in the combo (its 400 ms timer), the keys written with a macro on a key (the write
// button), the Windows lock ticked. Each action waits for the keyboard once: one transfer goes unanswered
// and every later one of the action gives up at once. The user is told once, and the files are left as
// after any failed write: the profile file keeps the change.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>

#include "KeyboardAppSupport.h"
#include "app/discovery/DeviceOptionUI.h"
#include "base/KeyInfo.h"
#include "e2e/KeptMacro.h"
#include "e2e/KeyPanel.h"
#include "e2e/ProfileListFiles.h"
#include "e2e/SilentDevice.h"
#include "macro/MacroFiles.h"
#include "panels/KeySetControls.h"
#include "panels/ProfileControls.h"
#include "profile/ProfileKeys.h"

namespace {

using keyboard_e2e::Way;
namespace Names = ProfilePanelNames;

constexpr DWORD kProfileApplyDelayMs = 400;
constexpr int kMacroKey = 64;
const MacroListEntry kKeptMacro = {L"Kept", L"2026_01_02_03_04_05_009"};
constexpr wchar_t kWriteFailedMessage[] = L"message_text_7";

enum class Action { ProfilePick, KeyWrite, SettingsWrite };

struct SilentCase {
    const char* name;
    Action action;
    Way way;
};

std::ostream& operator<<(std::ostream& os, const SilentCase& c) { return os << c.name; }

class SilentKeyboard : public ::testing::TestWithParam<SilentCase>, public keyboard_e2e::KeyboardApp {
protected:
    const Way& way() const { return GetParam().way; }
    CHidCommandChannel& Channel() { return Keyboard()->GetCommandChannel(); }
    ::testing::AssertionResult ClickInPage(const std::wstring& name) {
        return e2e::ClickIn(Keyboard(), name.c_str());
    }
    ::testing::AssertionResult Pick(const wchar_t* combo, int item) {
        return e2e::PickIn(Keyboard(), combo, item);
    }

    // ---- Files ----
    std::wstring Folder() { return app.UserFile(L"keyboard\\"); }
    e2e::ProfileListFiles Files() { return e2e::ProfileListFiles(Folder()); }
    int FileAssignment(int n) {
        return keyboard_e2e::IntOf(DeviceEntry()[ProfileKey::KeyList][n][ProfileKey::Assignment]);
    }
    KeyInfo CurrentKey(int n) { return Keyboard()->GetKeyList().at(static_cast<size_t>(n)).Current; }

    // One macro of a few key events, kept from an earlier run, before the window starts.
    void KeepMacro() { ASSERT_TRUE(e2e::KeepMacro(Folder(), kKeptMacro, 4)); }

    // ---- The page made ready for the action, while the keyboard still answers ----
    void Prepare(Action action) {
        switch (action) {
            case Action::ProfilePick: {
                ASSERT_TRUE(ClickInPage(Names::MenuToggle));
                ASSERT_TRUE(app.PumpUntil([&] { return PageState(Names::NewButton).visible; }, 1000));
                ASSERT_TRUE(ClickInPage(Names::NewButton));
                app.Settle();
                m_target = PageState(Names::Combo).curSel == 0 ? 1 : 0;
                // The profile picked plays the kept macro on a key, so its keys go with a macro area.
                ASSERT_TRUE(e2e::SaveMacroKeyInFile(Files().ProfileFile(m_target), kMacroKey, &m_before));
                break;
            }
            case Action::KeyWrite:
                ASSERT_TRUE(ClickInPage(NotifyNames::KeyTab));
                ASSERT_TRUE(
                    app.PumpUntil([&] { return Keyboard()->GetFunctionPage() == FunctionPageKeys; }, 1000));
                ASSERT_TRUE(ClickInPage(keyboard_e2e::Indexed(L"key_", kMacroKey)));
                ASSERT_TRUE(Pick(KeySetPanelNames::Of(KeyCombo::Function), FuncMacro));
                ASSERT_TRUE(Pick(KeySetPanelNames::Of(KeyCombo::Macro), 0));
                ASSERT_TRUE(Pick(KeySetPanelNames::Of(KeyCombo::MacroOver), e2e::kFirstPlayMode));
                ASSERT_EQ(CurrentKey(kMacroKey).Type, KeyTypeMacro);
                ASSERT_FALSE(app.wnd.IsEditIdle());
                break;
            case Action::SettingsWrite:
                ASSERT_TRUE(OpenSystemTab());
                ASSERT_FALSE(app.State(kKeyboardWinLockOption).selected);
                break;
        }
    }

    void Act(Action action) {
        switch (action) {
            case Action::ProfilePick:
                ASSERT_TRUE(Pick(Names::Combo, m_target));
                ASSERT_TRUE(app.wnd.IsMainTimerArmed(CMainWnd::TIMER_MAIN_PROFILE_APPLY));
                app.AdvanceTimers(kProfileApplyDelayMs);
                ASSERT_FALSE(app.wnd.IsMainTimerArmed(CMainWnd::TIMER_MAIN_PROFILE_APPLY));
                break;
            case Action::KeyWrite:
                ASSERT_TRUE(ClickInPage(NotifyNames::KeyProSaveBtn));
                break;
            case Action::SettingsWrite:
                ASSERT_TRUE(app.SetChecked(kKeyboardWinLockOption));
                break;
        }
        app.Settle();
    }

    // What a failed write leaves: the change in the profile file, and for keys the edit still pending.
    void ExpectFilesAfter(Action action) {
        switch (action) {
            case Action::ProfilePick:
                EXPECT_EQ(Files().Selected(), m_target);
                EXPECT_EQ(Keyboard()->GetCurrentProfileName().str(), Files().IdAt(m_target));
                EXPECT_EQ(e2e::ReadJsonFile(Files().ProfileFile(m_target))[ProfileKey::Device], m_before);
                EXPECT_EQ(CurrentKey(kMacroKey).Type, KeyTypeMacro);
                break;
            case Action::KeyWrite:
                EXPECT_EQ(FileAssignment(kMacroKey), e2e::AssignmentWord(CurrentKey(kMacroKey)));
                EXPECT_EQ(CurrentKey(kMacroKey).Type, KeyTypeMacro);
                EXPECT_FALSE(app.wnd.IsEditIdle()) << "the write can be tried again";
                break;
            case Action::SettingsWrite:
                EXPECT_EQ(SystemStage(ProfileKey::WinFlag), 1);
                break;
        }
    }

    int m_target = -1;
    Json::Value m_before;
};

TEST_P(SilentKeyboard, TheActionWaitsOnceAndTellsTheFailureOnce) {
    const Action action = GetParam().action;
    ASSERT_NO_FATAL_FAILURE(KeepMacro());
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_NO_FATAL_FAILURE(Prepare(action));
    e2e::GoSilent(*Keyboard(), Sim()->device);
    app.boxes.Clear();
    const e2e::WaitCount count(Channel(), Firmware());

    ASSERT_NO_FATAL_FAILURE(Act(action));

    e2e::ExpectWaitedOnce(count, "frames the keyboard saw");
    ASSERT_NO_FATAL_FAILURE(e2e::ExpectOneBox(app.boxes, kWriteFailedMessage));
    ExpectFilesAfter(action);
}

const SilentCase kCases[] = {
    {"ProfilePickByCable", Action::ProfilePick, keyboard_e2e::kByCable},
    {"ProfilePickThroughReceiver", Action::ProfilePick, keyboard_e2e::kThroughReceiver},
    {"KeyWriteWithMacroByCable", Action::KeyWrite, keyboard_e2e::kByCable},
    {"KeyWriteWithMacroThroughReceiver", Action::KeyWrite, keyboard_e2e::kThroughReceiver},
    {"WindowsLockByCable", Action::SettingsWrite, keyboard_e2e::kByCable},
    {"WindowsLockThroughReceiver", Action::SettingsWrite, keyboard_e2e::kThroughReceiver},
};

INSTANTIATE_TEST_SUITE_P(Actions, SilentKeyboard, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SilentCase>& info) { return info.param.name; });

}  // namespace
