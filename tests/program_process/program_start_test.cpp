// The program started as a user starts it: its window comes up sized and centred, it tells other programs
// that it drives the device lights, a second start only brings the first to the front, and missing fonts
// or a missing skin index do not stop it. Every start ends with WM_CLOSE and exit code 0.
#include <gtest/gtest.h>
#include <windows.h>
#include <tlhelp32.h>

#include <string>
#include <vector>

#include "ProcessTestSupport.h"
#include "ScreenGrab.h"
#include "app/window/AppMessages.h"
#include "app/Startup.h"
#include "common/WindowShot.h"

using namespace process_test;

namespace {

constexpr int kLayoutWidth = 1000;
constexpr int kLayoutHeight = 640;

// The file names, in lower case, of the modules a process has loaded.
std::vector<std::wstring> LoadedModules(DWORD processId) {
    std::vector<std::wstring> names;
    HANDLE snapshot = ::CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, processId);
    if (snapshot == INVALID_HANDLE_VALUE) return names;
    MODULEENTRY32W entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = ::Module32FirstW(snapshot, &entry); more; more = ::Module32NextW(snapshot, &entry)) {
        std::wstring name = entry.szModule;
        for (auto& c : name) c = static_cast<wchar_t>(towlower(c));
        names.push_back(name);
    }
    ::CloseHandle(snapshot);
    return names;
}

bool Holds(const std::vector<std::wstring>& names, const wchar_t* name) {
    for (const auto& n : names) {
        if (n == name) return true;
    }
    return false;
}

class ProgramStartTest : public ::testing::Test {
protected:
    void TearDown() override {
        m_program.Kill();
        EXPECT_FALSE(CreateInstanceMutex().alreadyRunning) << "the single-instance mutex was left held";
    }

    HWND StartShown(const std::wstring& exe, const std::wstring& arguments = std::wstring()) {
        if (!m_program.Start(exe, arguments)) return nullptr;
        return WaitForShownMainWindow(m_program);
    }

    void CloseWithCodeZero(HWND window) {
        DWORD exitCode = 99;
        ASSERT_TRUE(CloseAndWait(window, m_program, exitCode));
        EXPECT_EQ(exitCode, 0u);
    }

    ChildProcess m_program;
};

TEST_F(ProgramStartTest, AStartShowsTheWindowAndWmCloseEndsItWithCodeZero) {
    for (const wchar_t* exe : {kProductProgram, kSimProgram}) {
        SCOPED_TRACE(testing::Message() << "exe " << std::string(exe, exe + wcslen(exe)));
        HWND window = StartShown(BinFolder() + exe);
        ASSERT_NE(window, nullptr);
        CloseWithCodeZero(window);
        EXPECT_FALSE(CreateInstanceMutex().alreadyRunning);
    }
}

// The placement rule: 1000 x 640 at 96 DPI, drawn at 144 DPI on a monitor wider than 1500 and taller than
// 960 pixels, centred.
TEST_F(ProgramStartTest, TheWindowIsSizedByTheDpiRuleAndCentred) {
    HWND window = StartShown(BinFolder() + kSimProgram);
    ASSERT_NE(window, nullptr);
    MONITORINFO monitor = {sizeof(monitor)};
    ASSERT_TRUE(::GetMonitorInfoW(::MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor));
    const int monitorWidth = monitor.rcMonitor.right - monitor.rcMonitor.left;
    const int monitorHeight = monitor.rcMonitor.bottom - monitor.rcMonitor.top;
    const int dpi = monitorWidth > 1500 && monitorHeight > 960 ? 144 : 96;
    const int wantWidth = MulDiv(kLayoutWidth, dpi, 96);
    const int wantHeight = MulDiv(kLayoutHeight, dpi, 96);
    RECT rc = {};
    auto placed = [&] {
        ::GetWindowRect(window, &rc);
        const int centreX = (rc.left + rc.right) / 2 - (monitor.rcWork.left + monitor.rcWork.right) / 2;
        const int centreY = (rc.top + rc.bottom) / 2 - (monitor.rcWork.top + monitor.rcWork.bottom) / 2;
        return rc.right - rc.left == wantWidth && rc.bottom - rc.top == wantHeight && centreX >= -2 &&
               centreX <= 2 && centreY >= -2 && centreY <= 2;
    };
    EXPECT_TRUE(WaitUntil(placed, kReplyDeadlineMs))
        << "window at " << rc.left << "," << rc.top << " size " << rc.right - rc.left << " x "
        << rc.bottom - rc.top << ", wanted " << wantWidth << " x " << wantHeight << " centred on a "
        << monitorWidth << " x " << monitorHeight << " monitor";
    CloseWithCodeZero(window);
}

// The common dialog library, and the printing libraries it brings, wait for the first file dialog.
TEST_F(ProgramStartTest, TheFileDialogLibraryWaitsForTheFirstDialog) {
    HWND window = StartShown(BinFolder() + kSimProgram);
    ASSERT_NE(window, nullptr);
    const std::vector<std::wstring> modules = LoadedModules(m_program.Id());
    ASSERT_TRUE(Holds(modules, L"user32.dll")) << "the module list of the program could not be read";
    EXPECT_FALSE(Holds(modules, L"comdlg32.dll"));
    CloseWithCodeZero(window);
}

TEST_F(ProgramStartTest, OtherProgramsHearThatItDrivesTheLights) {
    ProbeListener probe;
    ASSERT_TRUE(probe.Start());
    HWND window = StartShown(BinFolder() + kSimProgram);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(probe.WaitForLines("lightcontrol", 1));
    EXPECT_EQ(probe.LinesStartingWith("lightcontrol").front(), "lightcontrol 1 1");
    CloseWithCodeZero(window);
}

// The first instance was hidden in the tray; a second start shows it again and ends without a window.
TEST_F(ProgramStartTest, ASecondStartBringsTheFirstBackAndEnds) {
    HWND window = StartShown(BinFolder() + kSimProgram);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(HideUntilItStaysHidden(window, kShownSteadyMs));

    ChildProcess second;
    ASSERT_TRUE(second.Start(BinFolder() + kSimProgram));
    DWORD exitCode = 99;
    ASSERT_TRUE(second.WaitForExit(kExitDeadlineMs, exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(WaitUntil([&] { return ::IsWindowVisible(window) != FALSE; }, kReplyDeadlineMs));
    EXPECT_FALSE(::IsIconic(window));
    EXPECT_EQ(MainWindows().size(), 1u);
    CloseWithCodeZero(window);
}

// Fonts are a nicety: without them, or with files that hold nothing, the program starts all the same.
TEST_F(ProgramStartTest, StartsWithItsFontsMissingOrEmpty) {
    struct Case {
        const char* label;
        bool emptyFiles;
    };
    const Case cases[] = {{"fonts missing", false}, {"fonts empty", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        ProgramCopy copy(kSimProgram, false);
        if (c.emptyFiles) {
            ::CreateDirectoryW((copy.Folder() + L"Font").c_str(), nullptr);
            for (std::size_t i = 0; i < kProgramFontCount; ++i)
                testsupport::WriteBytes(copy.Folder() + kProgramFontFiles[i], std::string());
        }
        HWND window = StartShown(copy.Exe());
        ASSERT_NE(window, nullptr);
        CloseWithCodeZero(window);
    }
}

// Without the skin's index the window comes up empty, and closes like any other.
TEST_F(ProgramStartTest, StartsWithoutTheSkinIndex) {
    ProgramCopy copy(kSimProgram, true);
    ASSERT_TRUE(::DeleteFileW((copy.Folder() + L"skin\\res.xml").c_str()));
    HWND window = StartShown(copy.Exe());
    ASSERT_NE(window, nullptr);
    CloseWithCodeZero(window);
}

// Pictures of the window as a user meets it: nothing plugged in, and the simulated mouse.
TEST_F(ProgramStartTest, ScreenshotsWithoutADeviceAndWithTheMouse) {
    struct Case {
        const wchar_t* arguments;
        const wchar_t* picture;
    };
    const Case cases[] = {{L"--no-device", L"program_no_device.png"}, {L"", L"program_mouse.png"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << std::string(c.picture, c.picture + wcslen(c.picture)));
        testsupport::ParkPointer();
        HWND window = StartShown(BinFolder() + kSimProgram, c.arguments);
        ASSERT_NE(window, nullptr);
        SettledGrab(window, kTopBandHeight);  // the device entry and its power panel are in place
        ScreenGrab grab(window);
        ASSERT_FALSE(grab.IsEmpty());
        EXPECT_TRUE(grab.SavePng(c.picture));
        CloseWithCodeZero(window);
    }
}

}  // namespace
