// Closing while the device keeps the program waiting: the mouse never answers a command, so the window
// always has a transfer in flight and the listeners a read pending. WM_CLOSE still ends the program, with
// code 0, and frees its single-instance mutex.
#include <gtest/gtest.h>

#include "ProcessTestSupport.h"
#include "app/Startup.h"

using namespace process_test;

namespace {

// Long enough for the device entry's timers to be inside a transaction with the silent device.
constexpr DWORD kBusyMs = 1500;

TEST(ProgramCloseTest, WmCloseEndsWithCodeZeroWithADeviceTransferPending) {
    ChildProcess program;
    ASSERT_TRUE(program.Start(BinFolder() + kSimProgram, L"--silent-device"));
    HWND window = WaitForShownMainWindow(program);
    ASSERT_NE(window, nullptr);
    ::Sleep(kBusyMs);
    DWORD exitCode = 99;
    ASSERT_TRUE(CloseAndWait(window, program, exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_FALSE(CreateInstanceMutex().alreadyRunning);
}

}  // namespace
