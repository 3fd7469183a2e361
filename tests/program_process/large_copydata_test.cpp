// Any program can send the main window a WM_COPYDATA of any size. Under Wine one of 4 MiB or more makes the
// receiving thread's wait for messages fail; the program takes that as a passing error, not as its end: it
// keeps running, keeps its window and still answers the status query.
#include <gtest/gtest.h>

#include "ProcessTestSupport.h"

using namespace process_test;

namespace {

TEST(LargeCopyDataTest, LeavesTheProgramRunningAndAnswering) {
    ProbeListener probe;
    ASSERT_TRUE(probe.Start());
    ChildProcess program;
    ASSERT_TRUE(program.Start(BinFolder() + kSimProgram, L"--no-device"));
    HWND window = WaitForShownMainWindow(program);
    ASSERT_NE(window, nullptr);
    // Under Wine the sender of a message too large to carry waits out its time-out: that answer counts as
    // sent too; what matters is what the program does.
    for (const wchar_t* size : {L"65536", L"4194304", L"8388608"}) {
        SCOPED_TRACE(testing::Message() << "bytes " << std::string(size, size + wcslen(size)));
        const int sent = RunProbe(std::wstring(L"copydata ") + size + L" 77 --timeout 1000");
        EXPECT_TRUE(sent == 0 || sent == 2) << sent;
    }
    EXPECT_EQ(RunProbe(L"send status-query 0 0"), 0);
    EXPECT_TRUE(probe.WaitForLines("copydata", 1));
    EXPECT_TRUE(program.IsRunning());
    EXPECT_TRUE(::IsWindowVisible(window));
    DWORD exitCode = 99;
    ASSERT_TRUE(CloseAndWait(window, program, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
