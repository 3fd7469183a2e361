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
#include "macro/MouseHookRecord.h"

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

// Windows calls a low-level hook through a message the system sends to the hooking thread, so the window's
// handler of the hook's own send runs with InSendMessage() true. Wine calls the hook while the thread reads
// its queue, outside any send; this pins Windows's behaviour: another thread of the process sends the
// message inside which the hook is called, as the system does there. A key must count there, or capture
// swallows it unheard and the keyboard is dead.
TEST_F(HookTest, TheHooksOwnMessagesCountInsideASentMessage) {
    struct Case {
        const char* name;
        HookMode mode;
        int no;
        bool mouse;  // the hook library's button record instead of the keyboard hook's key
    };
    const Case cases[] = {
        {"key capture", HOOK_KEY_SINGLEKEY, HookKeySingleKey, false},
        {"recorded key", HOOK_KEY_KBMACRO, HookKeyKbMacro, false},
        {"recorded key, insert after", HOOK_KEY_KBMACROLATER, HookKeyKbMacroLater, false},
        {"recorded button", HOOK_KEY_KBMACRO, HookKeyMsMacro, true},
        {"recorded button, replace", HOOK_KEY_KBMACROSINGLE, HookKeyMsMacroSingle, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingWindow window;
        ASSERT_EQ(hook.SetHook(0, c.mode, window.Handle(), 1, 1), 1);
        LRESULT swallowed = 0;
        // The system's call, each record in the frame of the procedure that delivers it.
        const bool ran = CallInsideSentMessage([&] {
            if (c.mouse) {
                MouseHookRecord record = {};
                record.x = 12;
                record.y = 34;
                ::SendMessageW(window.Handle(), HookMessageId(c.no), WM_LBUTTONDOWN,
                               reinterpret_cast<LPARAM>(&record));
            } else {
                KBDLLHOOKSTRUCT record = {};
                record.vkCode = 'A';
                record.scanCode = 0x1E;
                swallowed = KeyboardHookProc(HC_ACTION, WM_KEYDOWN, reinterpret_cast<LPARAM>(&record));
            }
        });
        hook.Unhook();
        ASSERT_TRUE(ran);
        const std::vector<Heard> heard = window.HookMessages();
        ASSERT_EQ(heard.size(), 1u);
        EXPECT_EQ(heard[0].no, c.no);
        EXPECT_TRUE(heard[0].sentByOtherThread) << "the condition Windows gives the hook";
        EXPECT_TRUE(heard[0].admitted);
        if (c.mouse) {
            EXPECT_EQ(heard[0].message, static_cast<UINT>(WM_LBUTTONDOWN));
            EXPECT_EQ(heard[0].mouseRecord.x, 12);
            EXPECT_EQ(heard[0].mouseRecord.y, 34);
        } else {
            EXPECT_EQ(swallowed, 1) << "the key reaches no window";
            EXPECT_EQ(heard[0].message, static_cast<UINT>(WM_KEYDOWN));
            EXPECT_EQ(heard[0].keyRecord.vkCode, static_cast<DWORD>('A'));
            EXPECT_EQ(heard[0].keyRecord.scanCode, 0x1Eu);
        }
    }
}

// Another program's copies of the numbers, sent or posted with a made-up pointer while a capture runs, are
// not the hook's, whether or not they arrive inside a send.
TEST_F(HookTest, CopiesFromAnotherProgramAreRefused) {
    RecordingWindow window;
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 1);
    for (int no : {HookKeyKbMacro, HookKeyMsMacro}) {
        for (bool send : {true, false}) {
            SCOPED_TRACE(testing::Message() << "no. " << no << (send ? " sent" : " posted"));
            window.Log().clear();
            const UINT message = no == HookKeyMsMacro ? WM_LBUTTONDOWN : WM_KEYDOWN;
            ASSERT_EQ(ProbeToWindow(send, window.Handle(), HookMessageId(no), message, kForgedRecord), 0);
            testsupport::PumpPending(3, 10);
            const std::vector<Heard> heard = window.HookMessages();
            ASSERT_EQ(heard.size(), 1u);
            EXPECT_EQ(heard[0].no, no);
            EXPECT_EQ(heard[0].sentByOtherThread, send);
            EXPECT_FALSE(heard[0].admitted);
        }
    }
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
