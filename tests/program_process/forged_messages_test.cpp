// Any program can send the main window a number. The menu pick (0x479), the language change (0xC11),
// arrival and removal (0xC12, 0xC13) and the key-capture switch (0x41E) act only on what this program
// itself set up, so a forged one changes nothing: the program runs, its window shows what it showed
// (device row and title bar), and it still answers the status query.
#include <gtest/gtest.h>

#include "ProcessTestSupport.h"
#include "ScreenGrab.h"
#include "app/discovery/DeviceTables.h"
#include "common/WindowShot.h"

using namespace process_test;

namespace {

TEST(ForgedMessagesTest, ChangeNothing) {
    testsupport::ParkPointer();
    ProbeListener probe;
    ASSERT_TRUE(probe.Start());
    ChildProcess program;
    ASSERT_TRUE(program.Start(BinFolder() + kSimProgram));
    HWND window = WaitForShownMainWindow(program);
    ASSERT_NE(window, nullptr);
    const ScreenGrab before = SettledGrab(window, kTopBandHeight);
    ASSERT_FALSE(before.IsEmpty());

    struct Forged {
        const wchar_t* label;
        unsigned message;
        unsigned long long wParam;
    };
    std::vector<Forged> forged = {
        {L"menu pick", 0x479, 0},       {L"menu pick", 0x479, 1}, {L"menu pick", 0x479, 0x10000},
        {L"language", 0xC11, 0},        {L"language", 0xC11, 1},  {L"key capture on", 0x41E, 1},
        {L"key capture off", 0x41E, 0},
    };
    for (int slot = 0; slot < DeviceSlotTableCount; ++slot) {
        forged.push_back({L"arrival", 0xC12, static_cast<unsigned long long>(slot)});
        forged.push_back({L"removal", 0xC13, static_cast<unsigned long long>(slot)});
    }
    for (const Forged& f : forged) {
        const std::wstring arguments =
            L"send " + std::to_wstring(f.message) + L" " + std::to_wstring(f.wParam) + L" 0";
        SCOPED_TRACE(testing::Message() << std::string(f.label, f.label + wcslen(f.label)) << " 0x"
                                        << std::hex << f.message << " wParam " << f.wParam);
        EXPECT_EQ(RunProbe(arguments), 0);
    }
    const ScreenGrab after = SettledGrab(window, kTopBandHeight);
    EXPECT_TRUE(program.IsRunning());
    EXPECT_TRUE(::IsWindowVisible(window));
    EXPECT_EQ(after.CountDifferent(before), 0) << "the title bar or the device row changed";
    if (after.CountDifferent(before) != 0) {
        before.SavePng(L"forged_before.png");
        after.SavePng(L"forged_after.png");
    }
    EXPECT_EQ(RunProbe(L"send status-query 0 0"), 0);
    EXPECT_TRUE(probe.WaitForLines("copydata", 1));

    DWORD exitCode = 99;
    ASSERT_TRUE(CloseAndWait(window, program, exitCode));
    EXPECT_EQ(exitCode, 0u);
}

}  // namespace
