// A mouse that stops answering, by cable and through its receiver, while the user acts on its page: a
// profile picked in the combo (its 400 ms timer), the keys written with a macro on a button (the write
// button), a polling rate picked. Each action waits for the device once: one transfer goes unanswered and
// every later one of the action gives up at once, so the window is held for one time-out, not one per
// write group. The user is told once, and the files are left as after any failed write: the profile file
// keeps the change.
#include <gtest/gtest.h>
#include <json/json.h>

#include <string>
#include <vector>

#include "MouseAppSupport.h"
#include "base/KeyInfo.h"
#include "e2e/KeptMacro.h"
#include "e2e/KeyPanel.h"
#include "e2e/ProfileListFiles.h"
#include "e2e/SilentDevice.h"
#include "e2e/UserInput.h"
#include "macro/MacroFiles.h"
#include "panels/KeySetControls.h"
#include "panels/ProfileControls.h"
#include "profile/ProfileKeys.h"

namespace {

using mouse_e2e::Way;
namespace Names = ProfilePanelNames;

constexpr DWORD kProfileApplyDelayMs = 400;
constexpr int kMacroButton = 4;
const MacroListEntry kKeptMacro = {L"Kept", L"2026_01_02_03_04_05_008"};
constexpr wchar_t kWriteFailedMessage[] = L"message_text_7";

enum class Action { ProfilePick, KeyWrite, SettingsWrite };

struct SilentCase {
    const char* name;
    Action action;
    Way way;
    bool silentInTheBox = false;  // the device goes silent while the command's message box waits
};

std::ostream& operator<<(std::ostream& os, const SilentCase& c) { return os << c.name; }

class SilentMouse : public ::testing::TestWithParam<SilentCase>, public mouse_e2e::MouseApp {
protected:
    const Way& way() const { return GetParam().way; }
    CHidCommandChannel& Channel() { return Mouse().GetCommandChannel(); }

    // ---- Files ----
    std::wstring Folder() { return app.UserFile(L"mouse\\"); }
    e2e::ProfileListFiles Files() { return e2e::ProfileListFiles(Folder()); }
    int FileAssignment(int n) {
        return mouse_e2e::IntOf(DeviceEntry()[ProfileKey::KeyList][n][ProfileKey::Assignment]);
    }
    KeyInfo CurrentKey(int n) { return Mouse().GetKeyList().at(static_cast<size_t>(n)).Current; }

    // One macro of a few key events, kept from an earlier run, before the window starts.
    void KeepMacro() { ASSERT_TRUE(e2e::KeepMacro(Folder(), kKeptMacro, 4)); }

    // ---- The page made ready for the action, while the mouse still answers ----
    void Prepare(Action action) {
        switch (action) {
            case Action::ProfilePick: {
                ASSERT_TRUE(app.Click(Names::MenuToggle));
                ASSERT_TRUE(app.WaitForControl(
                    Names::NewButton, [](const e2e::ControlState& s) { return s.visible; }, 1000));
                ASSERT_TRUE(app.Click(Names::NewButton));
                app.Settle();
                m_target = app.State(Names::Combo).curSel == 0 ? 1 : 0;
                // The profile picked plays the kept macro on a button, so its keys go with a macro area.
                ASSERT_TRUE(e2e::SaveMacroKeyInFile(Files().ProfileFile(m_target), kMacroButton, &m_before));
                break;
            }
            case Action::KeyWrite:
                ASSERT_TRUE(e2e::ClickIn(app.Mouse(), NotifyNames::KeyTab));
                ASSERT_TRUE(
                    app.PumpUntil([&] { return Mouse().GetFunctionPage() == FunctionPageKeys; }, 1000));
                ASSERT_TRUE(e2e::ClickIn(app.Mouse(), mouse_e2e::Indexed(L"key_", kMacroButton).c_str()));
                ASSERT_TRUE(e2e::PickIn(app.Mouse(), KeySetPanelNames::Of(KeyCombo::Function), FuncMacro));
                ASSERT_TRUE(e2e::PickIn(app.Mouse(), KeySetPanelNames::Of(KeyCombo::Macro), 0));
                ASSERT_TRUE(
                    e2e::PickIn(app.Mouse(), KeySetPanelNames::Of(KeyCombo::MacroOver), e2e::kFirstPlayMode));
                ASSERT_EQ(CurrentKey(kMacroButton).Type, KeyTypeMacro);
                ASSERT_FALSE(app.wnd.IsEditIdle());
                break;
            case Action::SettingsWrite:
                ASSERT_TRUE(OpenSystemTab());
                m_target = PollingRate() == 1 ? 3 : 1;
                break;
        }
    }

    void Act(Action action) {
        switch (action) {
            case Action::ProfilePick:
                ASSERT_TRUE(app.PickComboItem(Names::Combo, m_target));
                ASSERT_TRUE(app.wnd.IsMainTimerArmed(CMainWnd::TIMER_MAIN_PROFILE_APPLY));
                app.AdvanceTimers(kProfileApplyDelayMs);
                ASSERT_FALSE(app.wnd.IsMainTimerArmed(CMainWnd::TIMER_MAIN_PROFILE_APPLY));
                break;
            case Action::KeyWrite:
                ASSERT_TRUE(e2e::ClickIn(app.Mouse(), NotifyNames::KeyProSaveBtn));
                break;
            case Action::SettingsWrite:
                ASSERT_TRUE(app.SetChecked(mouse_e2e::Indexed(kPollingRateOptionPrefix, m_target).c_str()));
                break;
        }
        app.Settle();
    }

    // What a failed write leaves: the change in the profile file, and for keys the edit still pending.
    void ExpectFilesAfter(Action action) {
        switch (action) {
            case Action::ProfilePick:
                EXPECT_EQ(Files().Selected(), m_target);
                EXPECT_EQ(Mouse().GetCurrentProfileName().str(), Files().IdAt(m_target));
                EXPECT_EQ(e2e::ReadJsonFile(Files().ProfileFile(m_target))[ProfileKey::Device], m_before);
                EXPECT_EQ(CurrentKey(kMacroButton).Type, KeyTypeMacro);
                break;
            case Action::KeyWrite:
                EXPECT_EQ(FileAssignment(kMacroButton), e2e::AssignmentWord(CurrentKey(kMacroButton)));
                EXPECT_EQ(CurrentKey(kMacroButton).Type, KeyTypeMacro);
                EXPECT_FALSE(app.wnd.IsEditIdle()) << "the write can be tried again";
                break;
            case Action::SettingsWrite:
                EXPECT_EQ(PollingRate(), m_target);
                break;
        }
    }

    int m_target = -1;
    Json::Value m_before;
};

TEST_P(SilentMouse, TheActionWaitsOnceAndTellsTheFailureOnce) {
    const Action action = GetParam().action;
    ASSERT_NO_FATAL_FAILURE(KeepMacro());
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_NO_FATAL_FAILURE(Prepare(action));
    e2e::GoSilent(Mouse(), app.rig.mouse.device);
    app.boxes.Clear();
    const e2e::WaitCount count(Channel(), app.Firmware());

    ASSERT_NO_FATAL_FAILURE(Act(action));

    e2e::ExpectWaitedOnce(count, "frames the device saw");
    ASSERT_NO_FATAL_FAILURE(e2e::ExpectOneBox(app.boxes, kWriteFailedMessage));
    ExpectFilesAfter(action);
}

const SilentCase kCases[] = {
    {"ProfilePickByCable", Action::ProfilePick, mouse_e2e::kByCable},
    {"ProfilePickThroughReceiver", Action::ProfilePick, mouse_e2e::kThroughReceiver},
    {"KeyWriteWithMacroByCable", Action::KeyWrite, mouse_e2e::kByCable},
    {"KeyWriteWithMacroThroughReceiver", Action::KeyWrite, mouse_e2e::kThroughReceiver},
    {"PollingRateByCable", Action::SettingsWrite, mouse_e2e::kByCable},
    {"PollingRateThroughReceiver", Action::SettingsWrite, mouse_e2e::kThroughReceiver},
};

INSTANTIATE_TEST_SUITE_P(Actions, SilentMouse, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<SilentCase>& info) { return info.param.name; });

// While the command's message box waits, its modal loop runs the page's timers, and their periodic passes
// run inside the command. Here the macro area is refused (the device answers), the box comes, and the
// page's periodic work runs in it: answered, it leaves the command's key table to go out as usual; unheard,
// the device is known silent, and the key table gives up at once: one time-out in all.
class TimersInTheBox : public SilentMouse {};

TEST_P(TimersInTheBox, APeriodicPassInTheBoxStopsTheCommandOnlyWhenItHeardNothing) {
    const bool silent = GetParam().silentInTheBox;
    ASSERT_NO_FATAL_FAILURE(KeepMacro());
    ASSERT_TRUE(PlugAndConnect(way()));
    ASSERT_NO_FATAL_FAILURE(Prepare(Action::KeyWrite));
    e2e::CutReplyTimeouts(Channel());
    app.rig.mouse.device.ArmFault({sim::SimFaultKind::StatusFF, CMD_WRITE_MACROS, -1, 1});
    size_t framesInTheBox = 0;
    app.boxes.AnswerWith([&](const e2e::ShownBox&) {
        if (silent) app.rig.mouse.device.ArmFault(e2e::kNoReplies);
        e2e::FrameWatch inTheBox(app.Firmware());
        app.AdvanceTimers(kPowerPollPeriod);
        framesInTheBox = inTheBox.Frames().size();
        return 0;
    });
    const e2e::WaitCount count(Channel(), app.Firmware());

    ASSERT_NO_FATAL_FAILURE(Act(Action::KeyWrite));

    const std::vector<e2e::DeviceFrame> frames = count.Frames();
    SCOPED_TRACE(::testing::Message() << "frames: " << frames);
    EXPECT_GT(framesInTheBox, 0u) << "the page's periodic work ran while the box waited";
    ASSERT_NO_FATAL_FAILURE(e2e::ExpectOneBox(app.boxes, kWriteFailedMessage));
    EXPECT_FALSE(e2e::Only(frames, {CMD_WRITE_MACROS}).empty());
    if (silent) {
        EXPECT_EQ(count.Unanswered(), 1u) << "transfers that waited out their time-out";
        EXPECT_TRUE(e2e::Only(frames, {CMD_WRITE_KEY_TABLE}).empty());
    } else {
        EXPECT_EQ(count.Unanswered(), 0u);
        EXPECT_FALSE(e2e::Only(frames, {CMD_WRITE_KEY_TABLE}).empty()) << "the key table still went out";
    }
    ExpectFilesAfter(Action::KeyWrite);
}

const SilentCase kBoxCases[] = {
    {"AnsweredThroughReceiver", Action::KeyWrite, mouse_e2e::kThroughReceiver, false},
    {"SilentThroughReceiver", Action::KeyWrite, mouse_e2e::kThroughReceiver, true},
};

INSTANTIATE_TEST_SUITE_P(Passes, TimersInTheBox, ::testing::ValuesIn(kBoxCases),
                         [](const ::testing::TestParamInfo<SilentCase>& info) { return info.param.name; });

}  // namespace
