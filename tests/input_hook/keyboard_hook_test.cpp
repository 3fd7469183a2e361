// The keyboard hook through the system's own input: what each capture mode sends, what it swallows, and
// the state a refused or repeated installation leaves.
#include <gtest/gtest.h>

#include "HookTestSupport.h"
#include "e2e/UserInput.h"
#include "macro/DeviceHook.h"
#include "macro/HookMessages.h"

namespace hook_test {
namespace {

// Takes the place of the system's hook installing call and fails as that does, with a null handle
// and the last error set.
HHOOK WINAPI RefuseHook(int, HOOKPROC, HINSTANCE, DWORD) {
    ::SetLastError(ERROR_ACCESS_DENIED);
    return nullptr;
}

// Only WM_KEYDOWN is collected, so one press that gets through gives one entry and its release
// gives none.
std::vector<WPARAM> KeysReaching(const RecordingWindow& window) {
    std::vector<WPARAM> keys;
    for (const Heard& h : window.KeyMessages())
        if (h.message == WM_KEYDOWN) keys.push_back(h.key);
    return keys;
}

TEST_F(HookTest, UnhookedAKeyReachesTheFocusedWindow) {
    RecordingWindow window;
    ASSERT_TRUE(window.TakeFocus());
    ASSERT_TRUE(e2e::SystemKeyPress('A'));
    EXPECT_EQ(KeysReaching(window), std::vector<WPARAM>{'A'}) << "the test can see a key that is let through";
    EXPECT_TRUE(window.HookMessages().empty());
}

// Each mode has to yield two messages for one press, down and up, under the mode's own number, and
// leave the focused window without the key. Right Shift is pressed because its record is easy to
// tell from others: scan code 0x36 together with the extended flag.
TEST_F(HookTest, EachModeSendsItsMessageAndTheKeyReachesNoWindow) {
    struct Case {
        HookMode mode;
        int no;
    };
    const Case cases[] = {
        {HOOK_KEY_SINGLEKEY, HookKeySingleKey},       {HOOK_KEY_HITKEY, HookKeyHitKey},
        {HOOK_KEY_KBMACRO, HookKeyKbMacro},           {HOOK_KEY_KBMACROPREVIOUS, HookKeyKbMacroPrevious},
        {HOOK_KEY_KBMACROLATER, HookKeyKbMacroLater}, {HOOK_KEY_KBMACROSINGLE, HookKeyKbMacroSingle},
        {HOOK_MOU_SINGLEKEY, HookMouSingleKey},       {HOOK_MOU_HITKEY, HookMouHitKey},
        {HOOK_MOU_KBMACRO, HookMouKbMacro},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        RecordingWindow window;
        ASSERT_TRUE(window.TakeFocus());
        ASSERT_EQ(hook.SetHook(0, c.mode, window.Handle(), 1, 1), 1);
        ASSERT_TRUE(e2e::SystemKeyPress(VK_RSHIFT));
        hook.Unhook();
        const std::vector<Heard> heard = window.HookMessages();
        ASSERT_EQ(heard.size(), 2u);
        EXPECT_EQ(heard[0].no, c.no);
        EXPECT_EQ(heard[0].message, static_cast<UINT>(WM_KEYDOWN));
        EXPECT_EQ(heard[1].message, static_cast<UINT>(WM_KEYUP));
        EXPECT_TRUE(heard[0].admitted) << "sent on the window's own thread with the record in flight";
        EXPECT_FALSE(heard[0].sentByOtherThread);
        // The scan code and extended flag are what the input carried.
        EXPECT_EQ(heard[0].keyRecord.scanCode, 0x36u);
        EXPECT_EQ(heard[0].keyRecord.flags & LLKHF_EXTENDED, static_cast<DWORD>(LLKHF_EXTENDED));
        EXPECT_TRUE(KeysReaching(window).empty());
    }
}

// Lock keys are the exception to swallowing: the hook reports both events and still lets the key
// through, or the lock could not toggle during a capture.
TEST_F(HookTest, LockKeysAreSentAndStillWork) {
    for (WORD vk : {WORD(VK_CAPITAL), WORD(VK_NUMLOCK), WORD(VK_SCROLL)}) {
        SCOPED_TRACE(vk);
        RecordingWindow window;
        ASSERT_TRUE(window.TakeFocus());
        // The low bit of GetKeyState is the toggle state. With the lock off it goes 0, 1 after the
        // first press, and 0 again after the second.
        const SHORT before = ::GetKeyState(vk) & 1;
        ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 1);
        ASSERT_TRUE(e2e::SystemKeyPress(vk));
        // The count has to be checked before the second press, which goes through the same hook
        // and adds two more messages.
        EXPECT_EQ(window.HookMessages().size(), 2u);
        EXPECT_EQ(KeysReaching(window), std::vector<WPARAM>{vk});
        EXPECT_NE(::GetKeyState(vk) & 1, before) << "the lock toggled";
        // Back as it was, so no other test types with a lock on.
        ASSERT_TRUE(e2e::SystemKeyPress(vk));
        hook.Unhook();
    }
}

// Swallowing does not depend on a message being sent. For a mode value without a message number
// SetHook still returns 1, and the key reaches neither the hook's listener nor the focused window,
// so such a mode silences the keyboard until Unhook.
TEST_F(HookTest, AModeWithoutAMessageSendsNothingButStillSwallows) {
    for (int mode : {0, 3, 64, 128, 2048}) {
        SCOPED_TRACE(mode);
        RecordingWindow window;
        ASSERT_TRUE(window.TakeFocus());
        ASSERT_EQ(hook.SetHook(0, HookMode(mode), window.Handle(), 1, 1), 1);
        ASSERT_TRUE(e2e::SystemKeyPress('B'));
        hook.Unhook();
        EXPECT_TRUE(window.HookMessages().empty());
        EXPECT_TRUE(KeysReaching(window).empty());
    }
}

// The second SetHook takes the first installation down before it puts up its own, as the order of
// the library calls shows. The first SetHook, with nothing to replace, makes no uninstall call. If
// the old keyboard hook stayed, one press would give four messages instead of two.
TEST_F(HookTest, ASecondSetHookReplacesTheFirst) {
    RecordingWindow window;
    ASSERT_TRUE(window.TakeFocus());
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_SINGLEKEY, window.Handle(), 1, 1), 1);
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 1);
    EXPECT_EQ(StandIn::Calls(), (std::vector<int>{StandIn::Install, StandIn::UnInstall, StandIn::Install}));
    EXPECT_EQ(StandIn::LastMode(), HOOK_KEY_KBMACRO);
    EXPECT_EQ(InstalledHookMode(), HOOK_KEY_KBMACRO);
    ASSERT_TRUE(e2e::SystemKeyPress('C'));
    const std::vector<Heard> heard = window.HookMessages();
    ASSERT_EQ(heard.size(), 2u) << "one keyboard hook: one message per key event";
    EXPECT_EQ(heard[0].no, HookKeyKbMacro);
    EXPECT_EQ(heard[1].no, HookKeyKbMacro);
}

// The result of Unhook is 1 only when a keyboard hook was there to remove, so a second call gives
// 0. The call is harmless with nothing installed, and callers need not keep track.
TEST_F(HookTest, UnhookReturnsWhetherAHookWasRemoved) {
    EXPECT_EQ(hook.Unhook(), 0) << "nothing installed";
    EXPECT_EQ(StandIn::Calls(), std::vector<int>{StandIn::UnInstall}) << "the library is told all the same";
    RecordingWindow window;
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 1);
    EXPECT_TRUE(IsHookInstalled());
    EXPECT_TRUE(IsHookLibraryInstalled());
    EXPECT_EQ(hook.Unhook(), 1);
    EXPECT_FALSE(IsHookInstalled());
    EXPECT_FALSE(IsHookLibraryInstalled());
    EXPECT_FALSE(StandIn::Hooked());
    EXPECT_EQ(StandIn::LastTarget(), window.Handle());
    EXPECT_EQ(hook.Unhook(), 0);
}

// SetHook removes the old hook before it tries the new one, so a refusal does not fall back to the
// earlier capture: both parts end up uninstalled. The mode reported afterwards is still the
// earlier one, which is why IsHookInstalled, not InstalledHookMode, tells whether a capture is
// running.
TEST_F(HookTest, ARefusedHookLeavesTheUnhookedState) {
    RecordingWindow window;
    ASSERT_TRUE(window.TakeFocus());
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_SINGLEKEY, window.Handle(), 1, 1), 1);
    // Set only now, so that the first SetHook goes through the normal call and leaves a hook for
    // the second to remove.
    SetHookInstallFunction(&RefuseHook);
    EXPECT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 0);
    EXPECT_FALSE(IsHookInstalled());
    EXPECT_FALSE(IsHookLibraryInstalled());
    EXPECT_FALSE(StandIn::Hooked());
    EXPECT_EQ(InstalledHookMode(), HOOK_KEY_SINGLEKEY) << "target and mode stay as they were";
    // Input is neither captured nor swallowed.
    ASSERT_TRUE(e2e::SystemKeyPress('D'));
    EXPECT_TRUE(window.HookMessages().empty());
    EXPECT_EQ(KeysReaching(window), std::vector<WPARAM>{'D'});
    EXPECT_EQ(hook.Unhook(), 0);
}

// Both parts are asked for, yet SetHook reports 1 with the keyboard hook alone. A library that
// cannot be loaded must not stop key capture: the key is still heard, with its scan code, and
// still swallowed.
TEST_F(HookTest, WithoutTheLibraryKeysStillRecord) {
    LoadHookLibraryFrom(L"");
    RecordingWindow window;
    ASSERT_TRUE(window.TakeFocus());
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 1);
    ASSERT_TRUE(e2e::SystemKeyPress('E'));
    const std::vector<Heard> heard = window.HookMessages();
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_EQ(heard[0].no, HookKeyKbMacro);
    EXPECT_EQ(heard[0].keyRecord.scanCode, 0x12u);
    EXPECT_TRUE(KeysReaching(window).empty());
    EXPECT_EQ(hook.Unhook(), 1);
}

// The result of SetHook does not reveal that the library is absent; here too it is 1, so the test
// has to look at the module itself.
TEST_F(HookTest, AFolderWithoutTheLibraryLoadsNone) {
    wchar_t temp[MAX_PATH] = {};
    ::GetTempPathW(MAX_PATH, temp);
    LoadHookLibraryFrom(temp);
    RecordingWindow window;
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 1), 1);
    EXPECT_EQ(StandIn::Module(), nullptr) << "no library of that name is picked up from elsewhere";
    EXPECT_EQ(hook.Unhook(), 1);
}

}  // namespace
}  // namespace hook_test
