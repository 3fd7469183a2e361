// The main window's input hook: key capture ends with the window hidden or gone, leaving no hook, and hook
// messages another process sends during a recording are taken without being read.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "MainWindowBench.h"
#include "app/window/MainWndWindowNames.h"
#include "app/window/OwnSendRecord.h"
#include "common/ChildStart.h"
#include "e2e/UserInput.h"
#include "macro/DeviceHook.h"
#include "macro/HookMessages.h"
#include "macro/MacroControlUI.h"

namespace {

using mainwnd::Bench;

constexpr LPARAM kForgedRecord = 0x1234;
constexpr wchar_t kActionList[] = L"macro_action_list";

bool NoHookLeft() { return !IsHookInstalled() && !IsHookLibraryInstalled(); }

std::wstring ExeFolder() {
    wchar_t path[MAX_PATH] = {};
    ::GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.substr(0, folder.find_last_of(L"\\/") + 1);
}

// The sibling tool's probe, a process of its own, sends one message to the main window while this thread
// dispatches; its exit code (0: the window answered), or -1.
int ProbeSend(UINT message, WPARAM wParam, LPARAM lParam) {
    return testsupport::RunPumpingUntilExit(
        ExeFolder() + L"TrellanProbe.exe",
        L"send " + std::to_wstring(message) + L" " + std::to_wstring(wParam) + L" " + std::to_wstring(lParam),
        20000);
}

class InputHookWindow : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NO_FATAL_FAILURE(b.Start());
        ASSERT_TRUE(NoHookLeft());
    }
    void TearDown() override { ASSERT_TRUE(NoHookLeft()); }

    void StartCapture() {
        SendOwnMessage(b.hwnd, WM_KEYHOOK_SWITCH_MSG, 1, 0);
        ASSERT_TRUE(b.wnd.IsKeyCaptureOn());
        ASSERT_TRUE(IsHookInstalled());
        ASSERT_EQ(InstalledHookMode(), HOOK_KEY_SINGLEKEY);
        ASSERT_EQ(HookTarget(), b.hwnd);
    }

    Bench b;
};

TEST_F(InputHookWindow, KeyCaptureEndsWheneverTheWindowIsHidden) {
    struct Way {
        const char* name;
        std::function<void(Bench&)> hide;
    };
    const Way ways[] = {
        {"close button",
         [](Bench& b) { ASSERT_TRUE(e2e::Click(*b.wnd.GetPaintManager(), MainWndWindowNames::CloseBtn)); }},
        {"close button clicked through the system's input",
         [](Bench& b) {
             ASSERT_TRUE(e2e::SystemClick(*b.wnd.GetPaintManager(), MainWndWindowNames::CloseBtn));
         }},
        {"tray click", [](Bench& b) { b.Send(WM_TRAYICON_MSG, 1, WM_LBUTTONUP); }},
        {"hidden by the system", [](Bench& b) { ::ShowWindow(b.hwnd, SW_HIDE); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        if (!b.Visible()) b.wnd.BringToFront();
        ASSERT_TRUE(b.Visible());
        ASSERT_NO_FATAL_FAILURE(StartCapture());
        ASSERT_NO_FATAL_FAILURE(way.hide(b));
        testsupport::PumpPending(2, 10);
        EXPECT_FALSE(b.Visible());
        EXPECT_FALSE(b.wnd.IsKeyCaptureOn());
        EXPECT_TRUE(NoHookLeft());
    }
}

TEST_F(InputHookWindow, KeyCaptureSwallowsKeysUntilItEnds) {
    ASSERT_NO_FATAL_FAILURE(StartCapture());
    ASSERT_TRUE(e2e::SystemKeyPress('A'));
    EXPECT_TRUE(b.wnd.IsKeyCaptureOn()) << "a captured key leaves the capture on";
    SendOwnMessage(b.hwnd, WM_KEYHOOK_SWITCH_MSG, 0, 0);
    EXPECT_FALSE(b.wnd.IsKeyCaptureOn());
    EXPECT_TRUE(NoHookLeft());
}

TEST_F(InputHookWindow, TheWindowGoingLeavesNoHook) {
    ASSERT_NO_FATAL_FAILURE(StartCapture());
    b.Stop();
    EXPECT_TRUE(NoHookLeft());

    // A recording's hook too.
    ASSERT_NO_FATAL_FAILURE(b.Start());
    CDeviceHook recording;
    ASSERT_EQ(recording.SetHook(0, HOOK_KEY_KBMACRO, b.hwnd, 1, 1), 1);
    b.Stop();
    EXPECT_TRUE(NoHookLeft());
}

// During a recording the hooks are the ones of the recording's mode; another program's copies of the
// numbers are taken unread: no crash, nothing recorded.
TEST_F(InputHookWindow, ForgedHookMessagesDuringARecordingAreIgnored) {
    ASSERT_TRUE(b.PlugMouse()) << "a device whose macro panel the messages would reach";
    CMacroControlUI* panel = b.wnd.CurrentMacroPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_FALSE(panel->AddMacro().IsEmpty());
    panel->LoadSelectedMacro();
    b.wnd.StartMacroRecording(DELAY_IGNORE_TIME, HOOK_KEY_KBMACRO);
    ASSERT_TRUE(IsHookInstalled());
    auto rows = [&] {
        auto* list = static_cast<DuiLib::CContainerUI*>(
            b.wnd.GetPaintManager()->FindControl(kActionList)->GetInterface(L"Container"));
        return list->GetCount();
    };
    for (int no : {HookKeySingleKey, HookKeyKbMacro, HookKeyMsMacro}) {
        SCOPED_TRACE(no);
        EXPECT_EQ(ProbeSend(HookMessageId(no), WM_KEYDOWN, kForgedRecord), 0) << "the window answered";
        ::PostMessageW(b.hwnd, HookMessageId(no), WM_LBUTTONDOWN, kForgedRecord);
        testsupport::PumpPending(2, 10);
        EXPECT_TRUE(::IsWindow(b.hwnd));
    }
    EXPECT_EQ(rows(), 0) << "nothing recorded from another program's copies";
    // The recording's own keys still arrive and are recorded.
    ASSERT_TRUE(e2e::SystemKeyPress('A'));
    EXPECT_EQ(rows(), 2);
    b.wnd.StopMacroRecording();
    EXPECT_TRUE(NoHookLeft());
}

}  // namespace
