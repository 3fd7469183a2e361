// The loader of the hook library: by full path from the folder it is given, and nothing when the file
// there is missing or is not the library.
#include <gtest/gtest.h>

#include "HookTestSupport.h"
#include "common/TempDir.h"
#include "e2e/UserInput.h"
#include "macro/HookLibrary.h"

namespace hook_test {
namespace {

using testsupport::TempDir;

// The folder is given once as it is and once with a trailing backslash, since Load has to join
// folder and file name correctly in both forms. The copy in a fresh TempDir makes the folder
// given, not the program's own, the place to load from.
TEST(HookLibrary, LoadsTheLibraryOfTheFolderGiven) {
    TempDir dir;
    ASSERT_TRUE(::CopyFileW((ExeFolder() + CHookLibrary::kFileName).c_str(),
                            dir.File(CHookLibrary::kFileName).c_str(), FALSE));
    for (const std::wstring& folder : {dir.Path(), dir.Path() + L"\\"}) {
        CHookLibrary library;
        EXPECT_TRUE(library.Load(folder));
        EXPECT_TRUE(library.IsLoaded());
        EXPECT_EQ(library.UnInstallHook(nullptr), 0) << "the stand-in had no hook to remove";
    }
}

// A failed Load has to leave an object that can still be called: InstallHook and UnInstallHook
// return 0 instead of going through entry points that were never found.
TEST(HookLibrary, AMissingOrForeignLibraryLoadsNothing) {
    TempDir empty;
    TempDir foreign;
    // Another library under the name: it has neither entry point.
    ASSERT_TRUE(::CopyFileW((ExeFolder() + L"CommFunc.dll").c_str(),
                            foreign.File(CHookLibrary::kFileName).c_str(), FALSE));
    for (const std::wstring& folder : {std::wstring(), empty.Path(), foreign.Path()}) {
        CHookLibrary library;
        EXPECT_FALSE(library.Load(folder));
        EXPECT_FALSE(library.IsLoaded());
        EXPECT_EQ(library.InstallHook(nullptr, 4), 0);
        EXPECT_EQ(library.UnInstallHook(nullptr), 0);
    }
}

TEST_F(HookTest, TheKeyboardHookAloneLeavesTheLibraryOut) {
    RecordingWindow window;
    ASSERT_TRUE(window.TakeFocus());
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 1, 0), 1);
    EXPECT_TRUE(IsHookInstalled());
    EXPECT_FALSE(IsHookLibraryInstalled());
    EXPECT_TRUE(StandIn::Calls().empty());
    EXPECT_EQ(hook.Unhook(), 1);
}

// The mirror case, 0, 1: SetHook still reports 1, but Unhook returns 0 because its result speaks
// for the keyboard hook alone. The library is removed all the same.
TEST_F(HookTest, TheLibraryAloneCapturesNoKey) {
    RecordingWindow window;
    ASSERT_TRUE(window.TakeFocus());
    ASSERT_EQ(hook.SetHook(0, HOOK_KEY_KBMACRO, window.Handle(), 0, 1), 1);
    EXPECT_FALSE(IsHookInstalled());
    EXPECT_TRUE(IsHookLibraryInstalled());
    ASSERT_TRUE(e2e::SystemKeyPress('F'));
    EXPECT_TRUE(window.HookMessages().empty());
    EXPECT_EQ(hook.Unhook(), 0) << "no keyboard hook was removed";
    EXPECT_FALSE(IsHookLibraryInstalled());
    EXPECT_FALSE(StandIn::Hooked());
}

}  // namespace
}  // namespace hook_test
