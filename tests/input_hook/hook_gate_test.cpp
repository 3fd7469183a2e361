// Which hook messages the window may act on: only those its own capture delivers. Any process can send or
// post the registered numbers with any lParam.
#include <gtest/gtest.h>

#include <thread>

#include "HookTestSupport.h"
#include "common/MessagePump.h"
#include "e2e/OutsideSender.h"
#include "e2e/UserInput.h"
#include "macro/DeviceHook.h"
#include "macro/HookGate.h"
#include "macro/HookMessages.h"

namespace hook_test {
namespace {

constexpr LPARAM kForgedRecord = 0x1234;

TEST_F(HookTest, CopiesFromOutsideOrWithoutTheRecordInFlightAreNotTheHooks) {
    RecordingWindow window;
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 1);
    const UINT keyMessage = HookMessageId(HookKeyKbMacro);
    const UINT mouseMessage = HookMessageId(HookKeyMsMacro);
    KBDLLHOOKSTRUCT record = {};
    record.vkCode = 'A';
    record.scanCode = 0x1E;
    e2e::SendFromOutside(window.Handle(), keyMessage, WM_KEYDOWN, reinterpret_cast<LPARAM>(&record));
    ::SendMessageW(window.Handle(), keyMessage, WM_KEYDOWN, reinterpret_cast<LPARAM>(&record));
    ::SendMessageW(window.Handle(), keyMessage, WM_KEYDOWN, 0);
    ::PostMessageW(window.Handle(), keyMessage, WM_KEYDOWN, kForgedRecord);
    ::PostMessageW(window.Handle(), mouseMessage, WM_LBUTTONDOWN, kForgedRecord);
    e2e::SendFromOutside(window.Handle(), mouseMessage, WM_LBUTTONDOWN, kForgedRecord);
    testsupport::PumpPending(3, 10);
    const std::vector<Heard> heard = window.HookMessages();
    ASSERT_EQ(heard.size(), 6u);
    for (const Heard& h : heard) EXPECT_FALSE(h.admitted) << "no. " << h.no << " wParam " << h.message;
    EXPECT_TRUE(heard[0].sentByOtherThread);
}

TEST_F(HookTest, AMessageCountsOnlyForTheModeInstalled) {
    RecordingWindow window;
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACROLATER, window.Handle(), 1, 1), 1);
    ASSERT_TRUE(e2e::SystemKeyPress('A'));
    const std::vector<Heard> heard = window.HookMessages();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].no, HookKeyKbMacroLater);
    EXPECT_TRUE(heard[0].admitted);
    // What the other numbers would have needed is not installed.
    for (int no : {HookKeySingleKey, HookKeyKbMacro, HookKeyKbMacroPrevious, HookKeyKbMacroSingle,
                   HookKeyMsMacro, HookKeyMsMacroPrevious, HookKeyMsMacroSingle, HookKeyMsMacroLater})
        EXPECT_FALSE(IsOwnHookMessage(no, kForgedRecord)) << no;
    hook.Unhook();
    EXPECT_FALSE(IsOwnHookMessage(HookKeyKbMacroLater, kForgedRecord));
}

TEST_F(HookTest, OnlyHookNumbersAreEverAdmitted) {
    RecordingWindow window;
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 1);
    for (int no : {-1, static_cast<int>(HookMouMsMacro), static_cast<int>(HookMouseMove),
                   static_cast<int>(GameStart), static_cast<int>(kHookMessageCount)})
        EXPECT_FALSE(IsOwnHookMessage(no, kForgedRecord)) << no;
}

}  // namespace
}  // namespace hook_test
